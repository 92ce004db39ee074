/*
 * Works out how many screen units a canvas unit covers, from the ratios of screen to reference
 * size. The setters store a value and then have the rectangle sync its nodes.
 */
#include "engine/ui/scale_to_screen.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"

#include <algorithm>
#include <cmath>

namespace virir {

void ScaleToScreen::Describe(Fields<ScaleToScreen>& f) {
  f.Field("referenceResolution", &ScaleToScreen::reference_)
      .Field("match", &ScaleToScreen::match_)
      .Field("mode", &ScaleToScreen::mode_);
  f.Handler("SetReferenceHeight", &ScaleToScreen::SetReferenceHeight);
}

void ScaleToScreen::SetReferenceResolution(Vec2 r) {
  reference_ = r;
  Changed();
}

void ScaleToScreen::SetMatch(float m) {
  match_ = m;
  Changed();
}

void ScaleToScreen::SetMode(ScreenMatch m) {
  mode_ = m;
  Changed();
}

void ScaleToScreen::Changed() const {
  if (const UiRect* r = GetNode().Get<UiRect>()) r->SyncNodes();
}

float ScaleToScreen::ScaleFor(Vec2 screen) const {
  // A size of zero or less has no usable ratio or logarithm, so the canvas stays unscaled.
  if (reference_.x <= 0 || reference_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  const float sx = screen.x / reference_.x, sy = screen.y / reference_.y;
  switch (mode_) {
    case ScreenMatch::Expand:
      // For ratios of 1 across and 1.25 up, Expand gives 1 and Shrink 1.25.
      return std::min(sx, sy);
    case ScreenMatch::Shrink:
      return std::max(sx, sy);
    case ScreenMatch::WidthOrHeight:
      break;
  }
  // Blend in log space, so that halfway between a 2x and a 0.5x fit is 1x.
  const float m = std::clamp(match_, 0.0f, 1.0f);
  // Ratios of 4 and 1 with a match of 0.5 give 2, not 2.5.
  return std::exp2(std::log2(sx) * (1 - m) + std::log2(sy) * m);
}

}  // namespace virir
