/*
 * Combines the authored colour with tint and fade for drawing, and tests hits against the node's
 * rectangle; without a UiRect nothing is hit.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"

namespace virir {

void Graphic::Describe(Fields<Graphic>& f) {
  f.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycast_target_);
  f.Handler("SetRaycastTarget", &Graphic::SetRaycastTarget);
}

// Fade scales the opacity only, while the tint multiplies the whole colour.
Color Graphic::DrawColor() const {
  Color c = color_ * tint_;
  c.a *= fade_;
  return c;
}

UiRect* Graphic::GetRect() const { return GetNode().Get<UiRect>(); }

bool Graphic::HitsLocalPoint(Vec2 local) const {
  const UiRect* rect = GetRect();
  return rect && rect->LocalRect().Contains(local);
}

}  // namespace virir
