#pragma once
// Images that are more than one quad: nine-slice panels and linear and radial fills. Each helper
// lays its shape out in a rectangle of the element's own space and maps it to the screen through
// a transform, so rotated and mirrored elements use the same code.

#include "engine/math.h"
#include "engine/render/ui_draw_list.h"

namespace virir {

/// Maps an element's own space to logical screen units: origin + x * x_axis + y * y_axis.
struct UiTransform {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin{0, 0};
  Vec2 Apply(Vec2 p) const { return origin + x_axis * p.x + y_axis * p.y; }
};

/// Borders in the order left, bottom, right, top.
struct NineSlice {
  Vec4 border{0};     // on screen, in the rectangle's units; shrunk to fit a small rectangle
  Vec4 uv_border{0};  // the same edges as fractions of the texture, 0..1
  bool fill_center = true;
};

enum class FillDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
/// Where a radial fill starts, seen from the centre.
enum class FillOrigin : uint8_t { Bottom, Right, Top, Left };

void AddImage(UiDrawList& list, const Rect& rect, const UiSprite& sprite,
              const UiTransform& transform = {});
/// Keeps the corners at their size and stretches the edges and centre: up to nine quads.
void AddNineSlice(UiDrawList& list, const Rect& rect, const UiSprite& sprite,
                  const NineSlice& slice, const UiTransform& transform = {});
/// Shows the part amount (0..1) of the image, from the given edge.
void AddLinearFill(UiDrawList& list, const Rect& rect, const UiSprite& sprite,
                   FillDirection direction, float amount, const UiTransform& transform = {});
/// Shows a pie slice of the image around its centre: amount (0..1) of a full turn from the origin,
/// clockwise or not.
void AddRadialFill(UiDrawList& list, const Rect& rect, const UiSprite& sprite, float amount,
                   FillOrigin origin, bool clockwise, const UiTransform& transform = {});

}  // namespace virir
