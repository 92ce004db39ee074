/*
 * Fits an element to the root canvas by moving its two offset corners apart by half the missing
 * size each, then placing it in world space and shifting it for uneven margins. Fill leaves early
 * while no initialized root is found or both sizes equal those of the last fit, which lets it run
 * on every update.
 */
#include "ui/ui_ignore_safe_area.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"
#include "ui/ui_root_canvas_initializer.h"

namespace virir::GUIUtil {

void UIIgnoreSafeArea::Describe(Fields<UIIgnoreSafeArea>& f) {
  f.Field("_Margin", &UIIgnoreSafeArea::Margin_)
      .Field("_AdjustMode", &UIIgnoreSafeArea::AdjustMode_)
      .Field("_IsAdjustPosition", &UIIgnoreSafeArea::IsAdjustPosition_)
      .Field("_IsAdjustPositionY", &UIIgnoreSafeArea::IsAdjustPositionY_);
}

// The root canvas counts only once it has chosen its reference resolution; from then on it is
// kept.
UiRect* UIIgnoreSafeArea::FindRoot() {
  if (!Root_) {
    auto* root = GetNode().GetInParent<UIRootCanvasInitializer>();
    if (root && root->IsInitialized()) Root_.Reset(root->GetNode().Get<UiRect>());
  }
  return Root_.Get();
}

bool UIIgnoreSafeArea::Fill() {
  UiRect* root = FindRoot();
  UiRect* self = GetNode().Get<UiRect>();
  if (!root || !self) return false;
  const Vec2 root_size = root->Size();
  if (root_size == LatestRootSize_ && self->Size() == LatestSelfSize_) return false;
  LatestRootSize_ = root_size;

  // For a canvas 1000 wide, margins of 20 left and 10 right and an element 800 wide, d.x is 170:
  // each side moves out by 85, giving 970.
  Vec2 d = root_size - Margin_.size() - self->Size();
  if (AdjustMode_ == AdjustMode::Vertical) d.x = 0;
  if (AdjustMode_ == AdjustMode::Horizontal) d.y = 0;
  self->SetOffsetMin(self->OffsetMin() - d * 0.5f);
  self->SetOffsetMax(self->OffsetMax() + d * 0.5f);

  const Vec3 own = self->WorldPosition(), canvas = root->WorldPosition();
  if (IsAdjustPosition_)
    self->SetWorldPosition({canvas.x, canvas.y, own.z});
  else
    self->SetWorldPosition({own.x, IsAdjustPositionY_ ? canvas.y : own.y, own.z});
  // Comes after SetWorldPosition, which would overwrite the shift. Left 20 and right 10 move the
  // element by +5 in x.
  self->SetAnchoredPosition(self->AnchoredPosition() + Vec2((Margin_.left - Margin_.right) / 2,
                                                            (Margin_.bottom - Margin_.top) / 2));
  // Read after the resize, so that the fit's own change does not trigger another.
  LatestSelfSize_ = self->Size();
  return true;
}

}  // namespace virir::GUIUtil
