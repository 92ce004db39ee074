#include "ui/text_animation.h"

#include "core/platform_log.h"
#include "engine/ui/text.h"

namespace virir {

void TextAnimation::OnCreate() {
  Label_.Reset(GetNode().Get<Text>());
  if (!Label_) {
    PlatformLogError("TextAnimation on " + GetNode().Name() + ": Textコンポーネントが無いよ");
    SetEnabled(false);
    return;
  }
  Show();
}

void TextAnimation::OnUpdate() {
  if (!Label_ || stringList.empty()) return;
  Time_ += GetNode().GetWorld().GetTime().delta;
  // One step per frame at most: a long frame moves on by one text.
  if (Time_ > Interval) {
    Time_ -= Interval;
    Index_ = (Index_ + 1) % int(stringList.size());
    Show();
  }
}

void TextAnimation::Show() {
  if (!stringList.empty()) Label_->SetText(stringList[size_t(Index_)]);
}

}  // namespace virir
