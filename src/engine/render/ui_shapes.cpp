/*
 * Builds images out of quads in two steps: a shape is laid out in 0..1 of its rectangle, then
 * Mapper turns each point into a screen position and a texture coordinate. The fills use one point
 * for both, so a partial fill cuts the picture instead of squeezing it. The nine-slice passes
 * separate points for position and texture, which keeps its borders from stretching. The quads go
 * through UiDrawList::Add, so the clip and masks open on the list apply to them.
 */
#include "engine/render/ui_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace virir {

namespace {

// A point inside the rectangle in 0..1 (t up), with its place on screen and in the texture.
struct Mapper {
  // Held by reference, so a Mapper may live only as long as the arguments of the function that
  // builds it.
  const Rect& rect;
  const UiSprite& sprite;
  const UiTransform& transform;

  Vec2 Pos(Vec2 st) const {
    return transform.Apply({rect.x + st.x * rect.w, rect.y + st.y * rect.h});
  }
  Vec2 Uv(Vec2 st) const {
    // t runs up while the picture's rows run down, hence 1 - t: t = 1 gives uv.y, the top row.
    return {sprite.uv.x + st.x * sprite.uv.w, sprite.uv.y + (1 - st.y) * sprite.uv.h};
  }
};

// Takes texture coordinates corner by corner, where UiQuad::FromCorners would put the whole sprite
// on the quad.
UiQuad MakeQuad(const UiSprite& sprite, const Vec2 (&pos)[4], const Vec2 (&uv)[4]) {
  UiQuad q;
  for (int i = 0; i < 4; ++i) {
    q.pos[i] = pos[i];
    q.uv[i] = uv[i];
  }
  q.color = sprite.color;
  q.texture = sprite.texture;
  q.flags = sprite.flags;
  return q;
}

// The part s0..s1 x t0..t1 of the rectangle, as one upright quad.
void AddPart(UiDrawList& list, const Mapper& m, Vec2 st0, Vec2 st1) {
  const Vec2 st[4] = {st0, {st1.x, st0.y}, st1, {st0.x, st1.y}};
  const Vec2 pos[4] = {m.Pos(st[0]), m.Pos(st[1]), m.Pos(st[2]), m.Pos(st[3])};
  const Vec2 uv[4] = {m.Uv(st[0]), m.Uv(st[1]), m.Uv(st[2]), m.Uv(st[3])};
  list.Add(MakeQuad(m.sprite, pos, uv));
}

}  // namespace

void AddImage(UiDrawList& list, const Rect& rect, const UiSprite& sprite,
              const UiTransform& transform) {
  AddPart(list, {rect, sprite, transform}, {0, 0}, {1, 1});
}

void AddNineSlice(UiDrawList& list, const Rect& rect, const UiSprite& sprite,
                  const NineSlice& slice, const UiTransform& transform) {
  // Borders are compared with the size without its sign. Mapper still gets the signed rectangle,
  // so a negative width mirrors the panel.
  const float w = std::abs(rect.w), h = std::abs(rect.h);
  if (w <= 0 || h <= 0) return;
  float l = std::max(slice.border.x, 0.0f), b = std::max(slice.border.y, 0.0f);
  float r = std::max(slice.border.z, 0.0f), t = std::max(slice.border.w, 0.0f);
  // Too small for its corners: they shrink together, as the picture would at a smaller size.
  if (l + r > w) {
    // One factor for both sides keeps their ratio: borders of 30 and 10 in a width of 20 give k =
    // 0.5, so 15 and 5, and the middle column vanishes. Height is handled on its own.
    const float k = w / (l + r);
    l *= k;
    r *= k;
  }
  if (b + t > h) {
    const float k = h / (b + t);
    b *= k;
    t *= k;
  }
  // Edges in 0..1 of the rectangle, and the matching texture coordinates in 0..1 of the sprite.
  const float xs[4] = {0, l / w, 1 - r / w, 1};
  const float ys[4] = {0, b / h, 1 - t / h, 1};
  const Vec4 ub = slice.uv_border;
  const float uw = sprite.uv.w, vh = sprite.uv.h;
  // uv_border is in fractions of the texture but Mapper wants fractions of the sprite: 0.1 in a
  // region 0.5 wide becomes 0.2. A region without width gets no border, which avoids a division by
  // zero.
  const float us[4] = {0, uw != 0 ? ub.x / uw : 0, uw != 0 ? 1 - ub.z / uw : 1, 1};
  const float vs[4] = {0, vh != 0 ? ub.y / vh : 0, vh != 0 ? 1 - ub.w / vh : 1, 1};

  const Mapper m{rect, sprite, transform};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !slice.fill_center) continue;
      // Rows and columns without extent are dropped, so a filled panel with only left and right
      // borders takes three quads.
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      const Vec2 st[4] = {{xs[col], ys[row]},
                          {xs[col + 1], ys[row]},
                          {xs[col + 1], ys[row + 1]},
                          {xs[col], ys[row + 1]}};
      const Vec2 tex[4] = {{us[col], vs[row]},
                           {us[col + 1], vs[row]},
                           {us[col + 1], vs[row + 1]},
                           {us[col], vs[row + 1]}};
      Vec2 pos[4], uv[4];
      for (int i = 0; i < 4; ++i) {
        pos[i] = m.Pos(st[i]);
        uv[i] = m.Uv(tex[i]);
      }
      list.Add(MakeQuad(sprite, pos, uv));
    }
  }
}

void AddLinearFill(UiDrawList& list, const Rect& rect, const UiSprite& sprite,
                   FillDirection direction, float amount, const UiTransform& transform) {
  const float a = std::clamp(amount, 0.0f, 1.0f);
  if (a <= 0) return;
  const Mapper m{rect, sprite, transform};
  switch (direction) {
    case FillDirection::LeftToRight:
      AddPart(list, m, {0, 0}, {a, 1});
      break;
    case FillDirection::RightToLeft:
      // Starting at 1 - a leaves the visible part where it is in the full image: an amount of 0.25
      // draws s from 0.75 to 1.
      AddPart(list, m, {1 - a, 0}, {1, 1});
      break;
    case FillDirection::BottomToTop:
      AddPart(list, m, {0, 0}, {1, a});
      break;
    case FillDirection::TopToBottom:
      AddPart(list, m, {0, 1 - a}, {1, 1});
      break;
  }
}

void AddRadialFill(UiDrawList& list, const Rect& rect, const UiSprite& sprite, float amount,
                   FillOrigin origin, bool clockwise, const UiTransform& transform) {
  const float a = std::clamp(amount, 0.0f, 1.0f);
  if (a <= 0) return;
  const Mapper m{rect, sprite, transform};
  // A full turn is the whole rectangle, so one quad does. Below here the slice is a real part of a
  // turn.
  if (a >= 1) {
    AddPart(list, m, {0, 0}, {1, 1});
    return;
  }
  constexpr float kTurn = 360.0f;
  // Degrees counter-clockwise from the right, with t up.
  float start = 0;
  switch (origin) {
    case FillOrigin::Bottom:
      start = 270;
      break;
    case FillOrigin::Right:
      start = 0;
      break;
    case FillOrigin::Top:
      start = 90;
      break;
    case FillOrigin::Left:
      start = 180;
      break;
  }
  const float sweep = a * kTurn;
  const float dir = clockwise ? -1.0f : 1.0f;
  const Vec2 c(0.5f, 0.5f);
  // Where a ray from the centre leaves the unit square.
  auto edge = [&](float degrees) {
    const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    const Vec2 d(std::cos(rad), std::sin(rad));
    // Scaling by the larger component puts the point on the square's edge: 0 degrees gives (1,
    // 0.5), 45 degrees the corner (1, 1).
    return c + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
  };
  // The outline of the slice: where it starts, the corners it passes, where it ends.
  std::vector<std::pair<float, Vec2>> along;
  const std::pair<float, Vec2> corners[4] = {
      {45, {1, 1}}, {135, {0, 1}}, {225, {0, 0}}, {315, {1, 0}}};
  for (const auto& [angle, p] : corners) {
    // How far the corner lies from the start in the direction of travel. The two added turns keep
    // the input of fmod positive. Clockwise from the top (90), the corner at 45 is 45 degrees away
    // and the one at 135 is 315.
    const float off = std::fmod(dir * (angle - start) + 2 * kTurn, kTurn);
    // A corner exactly where the slice ends is left out, as edge() supplies that point.
    if (off > 0 && off < sweep) along.push_back({off, p});
  }
  // The corners are listed counter-clockwise from 45 degrees; the outline needs them in the order
  // the sweep meets them.
  std::sort(along.begin(), along.end(),
            [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<Vec2> pts;
  pts.push_back(edge(start));
  for (const auto& e : along) pts.push_back(e.second);
  pts.push_back(edge(start + dir * sweep));

  // A fan from the centre; each quad (centre, p[i], p[i+1], p[i+2]) draws two of its triangles.
  for (size_t i = 0; i + 1 < pts.size(); i += 2) {
    // With an odd number of triangles the last quad repeats its end point and its second triangle
    // is empty. Half a turn clockwise from the top has the points (0.5, 1), (1, 1), (1, 0), (0.5,
    // 0): three triangles in two quads.
    const Vec2 p2 = i + 2 < pts.size() ? pts[i + 2] : pts[i + 1];
    const Vec2 st[4] = {c, pts[i], pts[i + 1], p2};
    const Vec2 pos[4] = {m.Pos(st[0]), m.Pos(st[1]), m.Pos(st[2]), m.Pos(st[3])};
    const Vec2 uv[4] = {m.Uv(st[0]), m.Uv(st[1]), m.Uv(st[2]), m.Uv(st[3])};
    list.Add(MakeQuad(sprite, pos, uv));
  }
}

}  // namespace virir
