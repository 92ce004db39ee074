/*
 * Types an event text out in a box with fixed screen margins. SetText restarts the count of shown
 * UTF-16 units, OnUpdate advances it with time, and Draw passes visibility, placement and the
 * visible prefix to the nodes. Draw does nothing until OnStart has found the box, so a text set
 * earlier first appears from there.
 */
#include "story/visitation_event_controller.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "story/typed_text.h"

#include <algorithm>

namespace virir {

namespace {

// The box's placement, in logical screen units: 10 from the sides, 150 from top and bottom.
constexpr float kMarginX = 10;
constexpr float kMarginY = 150;

}  // namespace

void VisitationEventController::Describe(Fields<VisitationEventController>&) {}

void VisitationEventController::OnStart() {
  Box_.Reset(GetDeepChildObject("Box"));
  Label_.Reset(GetSafeDeepChildComponent<virir::Text>("Box/Text"));
  Draw();
}

void VisitationEventController::SetText(const std::string& text) {
  // An empty text changes nothing: one already showing stays and goes on typing.
  if (text.empty()) return;
  TextCount_ = 0;
  IsDraw_ = true;
  Text_ = text;
  Draw();
}

void VisitationEventController::OnUpdate() {
  // The count is a float, so fractions of a unit add up across frames.
  if (IsDraw_)
    TextCount_ = std::min(TextCount_ + TextSpeed * GetNode().GetWorld().GetTime().delta,
                          float(int(Utf16Length(Text_))));
  Draw();
}

int VisitationEventController::ShownCount() const { return int(TextCount_); }

bool VisitationEventController::IsFinished() const {
  return int(TextCount_) >= int(Utf16Length(Text_));
}

void VisitationEventController::ForceFinished() {
  TextCount_ = float(int(Utf16Length(Text_)));
  Draw();
}

void VisitationEventController::ReqViewOff() {
  IsDraw_ = false;
  Draw();
}

// The box keeps its place in screen units whatever the canvas's scale, as an overlay would.
void VisitationEventController::Draw() {
  Node* box = Box_.Get();
  if (!box) return;
  box->SetActive(IsDraw_);
  if (!IsDraw_) return;
  const Canvas* canvas = GetNode().GetInParent<Canvas>();
  const float scale = canvas ? std::max(canvas->RootCanvas().ScaleFactor(), 1e-6f) : 1.f;
  if (auto* rect = box->Get<UiRect>()) {
    rect->SetAnchors({0, 0}, {1, 1});
    // Offsets are in canvas units, which the scale multiplies on screen: at scale 2, 150 becomes
    // 75 and again covers 150.
    rect->SetOffsetMin({kMarginX / scale, kMarginY / scale});
    rect->SetOffsetMax({-kMarginX / scale, -kMarginY / scale});
  }
  if (Label_) {
    Label_->SetText(Utf16Prefix(Text_, int(TextCount_)));
  }
}

}  // namespace virir
