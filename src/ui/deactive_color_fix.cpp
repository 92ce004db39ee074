/*
 * Compares the button's enabled flag with the last one seen and recolours the image only when it
 * changes.
 */
#include "ui/deactive_color_fix.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"

namespace virir {

bool DeactiveColorFix::Find() {
  if (!MyButton_) MyButton_.Reset(GetNode().Get<Button>());
  if (!MyImage_) MyImage_.Reset(GetNode().Get<UiImage>());
  return MyButton_ && MyImage_;
}

void DeactiveColorFix::OnStart() {
  if (!Find()) return;
  // The colour at start is the one that returns, whatever other code has set on the image since.
  InitColor_ = MyImage_->GetColor();
  CachedEnableFlag_ = MyButton_->Enabled();
}

void DeactiveColorFix::OnUpdate() {
  if (!Find() || MyButton_->Enabled() == CachedEnableFlag_) return;
  CachedEnableFlag_ = MyButton_->Enabled();
  MyImage_->SetColor(CachedEnableFlag_ ? InitColor_ : MyButton_->NormalColor());
}

}  // namespace virir
