/*
 * Connects a button to the visit's pause and switches its images on and off together. A press goes
 * to VisitationPauseControll, looked up at that moment, and does nothing if there is none.
 */
#include "story/visitation_pause_button.h"

#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "story/visitation_pause_controll.h"

namespace virir {

void VisitationPauseButton::Describe(Fields<VisitationPauseButton>& f) {
  f.Field("Button", &VisitationPauseButton::Button);
  f.Handler("setDisp", &VisitationPauseButton::setDisp);
}

void VisitationPauseButton::OnStart() {
  // A button already set through the field is kept; the node's own is only the fallback.
  if (!Button) Button.Reset(GetNode().Get<virir::Button>());
  // Added beside what else the button does (its click sound, say), not in its place.
  if (virir::Button* button = Button.Get())
    button->on_click.Add([this] { OnTapPauseButton(); }, this);
}

void VisitationPauseButton::OnTapPauseButton() {
  if (VisitationPauseControll* pause = VisitationPauseControll::Ins()) pause->Pause();
}

void VisitationPauseButton::setDisp(bool value) {
  // The images are collected once, on the first call, so images added below the node later are not
  // switched.
  if (!HasImages_) {
    std::vector<UiImage*> found;
    GetNode().GetAllInChildren(found, true);
    for (UiImage* i : found) Images.emplace_back(i);
    HasImages_ = true;
  }
  for (const Handle<UiImage>& i : Images)
    if (i) i->SetEnabled(value);
}

}  // namespace virir
