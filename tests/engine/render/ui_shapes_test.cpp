#include "engine/render/ui_shapes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace virir {
namespace {

float TriangleArea(Vec2 a, Vec2 b, Vec2 c) {
  return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

// Area drawn by a list, as the GPU triangulates each quad: 0-1-2 and 0-2-3.
float DrawnArea(const UiDrawList& list) {
  float area = 0;
  for (const UiQuad& q : list.Quads())
    area += TriangleArea(q.pos[0], q.pos[1], q.pos[2]) + TriangleArea(q.pos[0], q.pos[2], q.pos[3]);
  return area;
}

// The texture coordinate a point of the rectangle should show, for a sprite region.
Vec2 ExpectedUv(const Rect& r, const Rect& uv, Vec2 p) {
  const float s = (p.x - r.x) / r.w, t = (p.y - r.y) / r.h;
  return {uv.x + s * uv.w, uv.y + (1 - t) * uv.h};
}

const Rect kRect{100, 200, 400, 300};
const UiSprite kSprite{TextureHandle{1}, {0.5f, 0.25f, 0.25f, 0.5f}, Color::White(), 0};

void ExpectUvsFollowPositions(const UiDrawList& list) {
  for (const UiQuad& q : list.Quads()) {
    for (int i = 0; i < 4; ++i) {
      const Vec2 want = ExpectedUv(kRect, kSprite.uv, q.pos[i]);
      EXPECT_NEAR(q.uv[i].x, want.x, 1e-5f);
      EXPECT_NEAR(q.uv[i].y, want.y, 1e-5f);
    }
  }
}

TEST(UiShapes, NineSliceKeepsCornersAndShrinksThemToFit) {
  // Texture borders of a quarter of the sprite region on each side.
  const NineSlice slice{{40, 30, 40, 30}, {0.0625f, 0.125f, 0.0625f, 0.125f}, true};
  UiDrawList list;
  AddNineSlice(list, kRect, kSprite, slice);
  ASSERT_EQ(list.Quads().size(), 9u);
  const UiQuad& lower_left = list.Quads()[0];
  EXPECT_EQ(lower_left.pos[0], Vec2(100, 200));
  EXPECT_EQ(lower_left.pos[2], Vec2(140, 230));
  EXPECT_NEAR(lower_left.uv[0].x, 0.5f, 1e-6f);     // left of the region
  EXPECT_NEAR(lower_left.uv[0].y, 0.75f, 1e-6f);    // bottom of the region (v down)
  EXPECT_NEAR(lower_left.uv[2].x, 0.5625f, 1e-6f);  // a quarter in
  EXPECT_NEAR(lower_left.uv[2].y, 0.625f, 1e-6f);
  const UiQuad& upper_right = list.Quads()[8];
  EXPECT_EQ(upper_right.pos[0], Vec2(460, 470));
  EXPECT_EQ(upper_right.pos[2], Vec2(500, 500));
  EXPECT_NEAR(upper_right.uv[2].x, 0.75f, 1e-6f);
  EXPECT_NEAR(upper_right.uv[2].y, 0.25f, 1e-6f);

  UiDrawList hollow;
  AddNineSlice(hollow, kRect, kSprite, {slice.border, slice.uv_border, false});
  EXPECT_EQ(hollow.Quads().size(), 8u);

  // 60 wide for 80 of borders: the corners shrink to 30 each and the middle column goes.
  UiDrawList narrow;
  AddNineSlice(narrow, {0, 0, 60, 300}, kSprite, slice);
  ASSERT_EQ(narrow.Quads().size(), 6u);
  EXPECT_EQ(narrow.Quads()[0].pos[2], Vec2(30, 30));
  EXPECT_NEAR(DrawnArea(narrow), 60 * 300, 1e-2f);
}

TEST(UiShapes, RadialFillCoversItsShareOfTheRectangle) {
  const FillOrigin origins[] = {FillOrigin::Bottom, FillOrigin::Right, FillOrigin::Top,
                                FillOrigin::Left};
  for (FillOrigin origin : origins) {
    for (bool clockwise : {true, false}) {
      for (float amount : {0.1f, 0.25f, 0.5f, 0.6f, 0.875f, 0.99f}) {
        UiDrawList list;
        AddRadialFill(list, kRect, kSprite, amount, origin, clockwise);
        // A ray sweeps equal angles, not equal areas, on a rectangle; quarter turns are exact by
        // symmetry, and anything between lies between its two quarters.
        const float area = DrawnArea(list), full = kRect.w * kRect.h;
        const float below = std::floor(amount * 4) / 4, above = std::ceil(amount * 4) / 4;
        if (below == above) {
          EXPECT_NEAR(area, amount * full, 1.0f) << int(origin) << clockwise << amount;
        } else {
          EXPECT_GT(area, below * full) << int(origin) << clockwise << amount;
          EXPECT_LT(area, above * full) << int(origin) << clockwise << amount;
        }
        ExpectUvsFollowPositions(list);
      }
    }
  }
  UiDrawList none, full;
  AddRadialFill(none, kRect, kSprite, 0, FillOrigin::Top, true);
  AddRadialFill(full, kRect, kSprite, 1, FillOrigin::Top, true);
  EXPECT_TRUE(none.Empty());
  EXPECT_NEAR(DrawnArea(full), kRect.w * kRect.h, 1e-2f);
}

TEST(UiShapes, RadialQuarterFromTopIsTheQuadrantItTurnsInto) {
  const Vec2 c = kRect.Center();
  for (bool clockwise : {true, false}) {
    UiDrawList list;
    AddRadialFill(list, kRect, kSprite, 0.25f, FillOrigin::Top, clockwise);
    for (const UiQuad& q : list.Quads()) {
      for (const Vec2& p : q.pos) {
        EXPECT_GE(p.y, c.y - 1e-3f);
        if (clockwise) {
          EXPECT_GE(p.x, c.x - 1e-3f);  // the upper right
        } else {
          EXPECT_LE(p.x, c.x + 1e-3f);  // the upper left
        }
      }
    }
  }
}

TEST(UiShapes, LinearFillShowsTheShareFromItsEdge) {
  struct Case {
    FillDirection direction;
    Rect shown;
  };
  const Case cases[] = {
      {FillDirection::LeftToRight, {100, 200, 100, 300}},
      {FillDirection::RightToLeft, {400, 200, 100, 300}},
      {FillDirection::BottomToTop, {100, 200, 400, 75}},
      {FillDirection::TopToBottom, {100, 425, 400, 75}},
  };
  for (const Case& c : cases) {
    UiDrawList list;
    AddLinearFill(list, kRect, kSprite, c.direction, 0.25f);
    ASSERT_EQ(list.Quads().size(), 1u);
    const UiQuad& q = list.Quads()[0];
    EXPECT_EQ(q.pos[0], c.shown.Min()) << int(c.direction);
    EXPECT_EQ(q.pos[2], c.shown.Max()) << int(c.direction);
    ExpectUvsFollowPositions(list);
  }
}

TEST(UiShapes, TransformRotatesAndMirrors) {
  // A quarter turn to the left about the origin, then moved: (x, y) -> (10 - y, 20 + x).
  const UiTransform turn{{0, 1}, {-1, 0}, {10, 20}};
  UiDrawList list;
  AddImage(list, {0, 0, 4, 2}, kSprite, turn);
  const UiQuad& q = list.Quads()[0];
  EXPECT_EQ(q.pos[0], Vec2(10, 20));
  EXPECT_EQ(q.pos[1], Vec2(10, 24));
  EXPECT_EQ(q.pos[2], Vec2(8, 24));
  // A negative width mirrors: the left edge of the texture lands on the right.
  const UiQuad m = UiQuad::FromRect({100, 0, -50, 10}, kSprite);
  EXPECT_EQ(m.pos[0].x, 100);
  EXPECT_EQ(m.uv[0].x, kSprite.uv.x);
}

}  // namespace
}  // namespace virir
