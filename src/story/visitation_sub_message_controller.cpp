/*
 * Types one line by rewriting its label with a longer prefix of the stored text each frame.
 * SetText restarts the count and OnUpdate advances it at the main window's TextSpeed, until
 * ReqViewOff stops the updates and hides the line.
 */
#include "story/visitation_sub_message_controller.h"

#include "engine/ui/text.h"
#include "story/typed_text.h"
#include "story/visitation_message_controller.h"

#include <algorithm>

namespace virir {

void VisitationSubMessageController::Describe(Fields<VisitationSubMessageController>&) {}

void VisitationSubMessageController::OnStart() {
  TextObject.Reset(GetDeepChildObject("RootPanel/pre_txt_sub"));
  if (Node* top = TextObject.Get()) Text.Reset(top->GetInChildren<virir::Text>(true));
}

void VisitationSubMessageController::SetText(const std::string& text) {
  // An empty text changes nothing; a line already showing stays.
  if (text.empty()) return;
  TextCount_ = 0;
  IsActive_ = true;
  Text_ = text;
  if (TextObject) TextObject->SetActive(true);
  if (Text) Text->SetText("");
}

void VisitationSubMessageController::OnUpdate() {
  if (!IsActive_) return;
  // Here tags count as characters, as the line is plain text.
  const int length = int(Utf16Length(Text_));
  // Capped at the length, so a finished line keeps its full prefix: 7.8 + 0.5 with 8 units gives
  // 8.
  TextCount_ = std::min(
      TextCount_ + VisitationMessageController::TextSpeed * GetNode().GetWorld().GetTime().delta,
      float(length));
  if (Text) Text->SetText(Utf16Prefix(Text_, int(TextCount_)));
}

void VisitationSubMessageController::ReqViewOff() {
  IsActive_ = false;
  if (TextObject) TextObject->SetActive(false);
}

}  // namespace virir
