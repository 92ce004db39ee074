/*
 * Enlarges an element by one factor on both axes until it covers the root canvas, then centres its
 * work on the canvas position. Fill runs every frame, and the remembered canvas size keeps it from
 * scaling again while nothing changed.
 */
#include "ui/set_native_resolution.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"
#include "ui/ui_root_canvas_initializer.h"

#include <algorithm>
#include <limits>

namespace virir::app {

namespace {

// Resizes around the pivot: the lower offsets take the pivot's share of the change.
void ResizeAroundPivot(UiRect& r, Vec2 size) {
  // With pivot x 0.25 and a width going from 100 to 200, the left offset moves by -25 and the
  // right by +75, so the pivot point stays put.
  const Vec2 d = size - r.Size(), p = r.Pivot();
  r.SetOffsetMin(r.OffsetMin() - p * d);
  r.SetOffsetMax(r.OffsetMax() + (Vec2(1) - p) * d);
}

}  // namespace

void SetNativeResolution::Describe(Fields<SetNativeResolution>& f) {
  f.Field("_ForceFill", &SetNativeResolution::ForceFill_)
      .Field("_AffectsToChildren", &SetNativeResolution::AffectsToChildren_);
}

void SetNativeResolution::Fill() {
  if (!ForceFill_) return;
  if (!RootCanvasT_)
    if (auto* root = GetNode().GetInParent<GUIUtil::UIRootCanvasInitializer>())
      RootCanvasT_.Reset(root->GetNode().Get<UiRect>());
  UiRect* root = RootCanvasT_.Get();
  UiRect* self = GetNode().Get<UiRect>();
  if (!root || !self) return;
  const Vec2 r = root->Size();
  const Vec2 diff = r - LatestRootSize_;
  // The remembered size starts at -1, -1, so the first real canvas size counts as a change.
  if (glm::dot(diff, diff) <= std::numeric_limits<float>::denorm_min()) return;
  LatestRootSize_ = r;
  if (r.x <= 0 || r.y <= 0) return;

  const Vec2 e = self->Size();
  // The tighter axis decides: 800x600 on a 1000x1200 canvas gives min(0.8, 0.5) = 0.5, hence
  // 1600x1200. A rate of 1 or more means the canvas is already covered.
  const float rate = std::min(e.x / r.x, e.y / r.y);
  if (!(rate > 0 && rate < 1)) return;
  ResizeAroundPivot(*self, e / rate);
  self->SetAnchoredPosition({0, 0});
  self->SetWorldPosition(root->WorldPosition());
  if (!AffectsToChildren_) return;
  Node& node = GetNode();
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    if (UiRect* child = node.Child(i)->Get<UiRect>()) {
      ResizeAroundPivot(*child, child->Size() / rate);
      child->SetAnchoredPosition(child->AnchoredPosition() / rate);
    }
  }
}

}  // namespace virir::app
