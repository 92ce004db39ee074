#pragma once
// The shapes an image can take, as quads in the element's own space: a plain rectangle, a
// nine-slice panel, and linear and radial fills. A rectangle with a negative width or height comes
// out mirrored, with no special case.

#include "engine/math.h"
#include "engine/ui/ui_frame.h"

#include <vector>

namespace virir {

struct Texture;

/// What the quads show: a region of a texture (0..1, v up from the bottom row, as sprite rects
/// are measured), or with no texture a solid colour.
struct Paint {
  const Texture* texture = nullptr;
  Rect uv{0, 0, 1, 1};
  Color color = Color::White();
  uint32_t flags = 0;
};

using QuadList = std::vector<UiFrame::Quad>;

/// The part of `rect` from fraction `from` to fraction `to` (both 0..1 of it, per axis), showing
/// the same part of the paint's region.
void AddRectPart(QuadList& out, const Rect& rect, const Paint& paint, Vec2 from, Vec2 to);
inline void AddRectQuad(QuadList& out, const Rect& rect, const Paint& paint) {
  AddRectPart(out, rect, paint, Vec2(0), Vec2(1));
}
/// Corners keep their size, edges and centre stretch. `border` is in the rectangle's units and
/// shrinks to fit a small rectangle; `uv_border` is the same edges as fractions of the texture.
/// Both are left, bottom, right, top.
void AddSlicedQuads(QuadList& out, const Rect& rect, const Paint& paint, Vec4 border,
                    Vec4 uv_border);
/// The part `amount` (0..1) of the image along an axis (0: x, 1: y), from its low or high end.
void AddLinearFillQuads(QuadList& out, const Rect& rect, const Paint& paint, int axis,
                        bool from_high, float amount);
/// A pie slice around `centre` (a fraction of the rectangle): from `start_degrees` (0 is +x,
/// counter-clockwise positive) through `amount` of `sweep_degrees` (negative: clockwise).
void AddRadialFillQuads(QuadList& out, const Rect& rect, const Paint& paint, Vec2 centre,
                        float start_degrees, float sweep_degrees, float amount);

}  // namespace virir
