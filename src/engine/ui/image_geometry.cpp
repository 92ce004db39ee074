#include "engine/ui/image_geometry.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace virir {

namespace {

// A point given as a fraction of the rectangle, with the matching texture coordinate; the frame
// counts v from the top row.
struct Mapper {
  const Rect& rect;
  const Paint& paint;
  Vec2 Pos(Vec2 f) const { return rect.Min() + f * rect.Size(); }
  Vec2 Uv(Vec2 f) const {
    const Vec2 up = paint.uv.Min() + f * paint.uv.Size();
    return {up.x, 1 - up.y};
  }
};

UiFrame::Quad MakeQuad(const Paint& paint) {
  UiFrame::Quad q;
  q.color = paint.color;
  q.texture = paint.texture;
  q.flags = paint.flags;
  return q;
}

// The corners of the sub-rectangle [pos0, pos1] x [uv0, uv1], in the frame's order.
void AddBox(QuadList& out, const Paint& paint, Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1) {
  UiFrame::Quad q = MakeQuad(paint);
  q.pos[0] = {p0.x, p0.y}, q.pos[1] = {p1.x, p0.y}, q.pos[2] = {p1.x, p1.y},
  q.pos[3] = {p0.x, p1.y};
  q.uv[0] = {uv0.x, 1 - uv0.y}, q.uv[1] = {uv1.x, 1 - uv0.y};
  q.uv[2] = {uv1.x, 1 - uv1.y}, q.uv[3] = {uv0.x, 1 - uv1.y};
  out.push_back(q);
}

}  // namespace

void AddRectPart(QuadList& out, const Rect& rect, const Paint& paint, Vec2 from, Vec2 to) {
  const Mapper m{rect, paint};
  const Vec2 uv0 = paint.uv.Min() + from * paint.uv.Size();
  const Vec2 uv1 = paint.uv.Min() + to * paint.uv.Size();
  AddBox(out, paint, m.Pos(from), m.Pos(to), uv0, uv1);
}

void AddSlicedQuads(QuadList& out, const Rect& rect, const Paint& paint, Vec4 border,
                    Vec4 uv_border) {
  // Stops along each axis, in the rectangle's signed direction, so that mirrored panels work.
  float xs[4], ys[4], us[4], vs[4];
  auto stops = [](float start, float size, float lo, float hi, float(&out)[4]) {
    const float length = std::abs(size), sign = size < 0 ? -1.0f : 1.0f;
    if (lo + hi > length && lo + hi > 0) {
      const float k = length / (lo + hi);
      lo *= k, hi *= k;
    }
    out[0] = start, out[1] = start + sign * lo, out[2] = start + size - sign * hi;
    out[3] = start + size;
  };
  stops(rect.x, rect.w, border.x, border.z, xs);
  stops(rect.y, rect.h, border.y, border.w, ys);
  const Rect& uv = paint.uv;
  us[0] = uv.x, us[1] = uv.x + uv_border.x, us[2] = uv.x + uv.w - uv_border.z, us[3] = uv.x + uv.w;
  vs[0] = uv.y, vs[1] = uv.y + uv_border.y, vs[2] = uv.y + uv.h - uv_border.w, vs[3] = uv.y + uv.h;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (xs[i] == xs[i + 1] || ys[j] == ys[j + 1]) continue;
      AddBox(out, paint, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]},
             {us[i + 1], vs[j + 1]});
    }
}

void AddLinearFillQuads(QuadList& out, const Rect& rect, const Paint& paint, int axis,
                        bool from_high, float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0) return;
  Vec2 from(0), to(1);
  if (from_high)
    from[axis] = 1 - amount;
  else
    to[axis] = amount;
  AddRectPart(out, rect, paint, from, to);
}

void AddRadialFillQuads(QuadList& out, const Rect& rect, const Paint& paint, Vec2 centre,
                        float start_degrees, float sweep_degrees, float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  const float total = sweep_degrees * amount;
  if (amount <= 0 || total == 0) return;
  const float dir = total < 0 ? -1.0f : 1.0f, extent = std::abs(total);

  // Where a ray from the centre leaves the unit square.
  auto exit = [&](float degrees) {
    const Vec2 d(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    float t = 1e9f;
    for (int a = 0; a < 2; ++a) {
      if (d[a] > 1e-7f) t = std::min(t, (1 - centre[a]) / d[a]);
      if (d[a] < -1e-7f) t = std::min(t, -centre[a] / d[a]);
    }
    return centre + d * t;
  };
  // The wedge's outline: the start ray, the square's corners inside the wedge, the end ray.
  struct Point {
    float offset;
    Vec2 f;
  };
  std::vector<Point> outline{{0, exit(start_degrees)}};
  for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 d = corner - centre;
    if (glm::length(d) < 1e-6f) continue;
    float offset = dir * (glm::degrees(std::atan2(d.y, d.x)) - start_degrees);
    offset = std::fmod(std::fmod(offset, 360.0f) + 360.0f, 360.0f);
    if (offset > 1e-4f && offset < extent - 1e-4f) outline.push_back({offset, corner});
  }
  std::sort(outline.begin() + 1, outline.end(),
            [](const Point& a, const Point& b) { return a.offset < b.offset; });
  outline.push_back({extent, exit(start_degrees + total)});

  // A fan around the centre, two triangles to a quad (0-1-2 and 0-2-3 share corner 0).
  const Mapper m{rect, paint};
  for (size_t i = 0; i + 1 < outline.size(); i += 2) {
    const Vec2 a = outline[i].f, b = outline[i + 1].f;
    const Vec2 c = i + 2 < outline.size() ? outline[i + 2].f : b;
    UiFrame::Quad q = MakeQuad(paint);
    const Vec2 f[4] = {centre, a, b, c};
    for (int k = 0; k < 4; ++k) q.pos[k] = m.Pos(f[k]), q.uv[k] = m.Uv(f[k]);
    out.push_back(q);
  }
}

}  // namespace virir
