/*
 * Checks by worked numbers how a portrait picture is fitted into a window and how points travel
 * between the two. Window coordinates run down from the top left and logical ones up from the
 * bottom left, while the viewport is in pixels, which a dense screen has more of than window
 * points. The last tests cover the logical size for a screen and the first window for a desktop.
 */
#include "platform/letterbox.h"

#include <gtest/gtest.h>

namespace virir {
namespace {

struct FitCase {
  const char* name;
  Vec2 window, pixels;
  Rect viewport;
  Vec2 window_point, logical_point;  // one point worked out by hand, both ways
};

TEST(Letterbox, MapsWindowPointsToLogicalUnitsForEachShape) {
  const Vec2 logical{1080, 1920};
  // For the wide window the scale is min(1280/1080, 960/1920) = 0.5, so the picture is 540 wide
  // with a bar of (1280 - 540) / 2 = 370. The point (100, 480) lies in that bar and maps to x =
  // (100 - 370) / 0.5 = -540: points outside are not clamped.
  const FitCase cases[] = {
      {"half size", {540, 960}, {540, 960}, {0, 0, 540, 960}, {0, 0}, {0, 1920}},
      {"half size, centre", {540, 960}, {540, 960}, {0, 0, 540, 960}, {270, 480}, {540, 960}},
      {"full size", {1080, 1920}, {1080, 1920}, {0, 0, 1080, 1920}, {100, 100}, {100, 1820}},
      {"wide: bars left and right",
       {1280, 960},
       {1280, 960},
       {370, 0, 540, 960},
       {370, 0},
       {0, 1920}},
      {"wide, in the bar", {1280, 960}, {1280, 960}, {370, 0, 540, 960}, {100, 480}, {-540, 960}},
      {"tall: bars above and below",
       {540, 1200},
       {540, 1200},
       {0, 120, 540, 960},
       {0, 120},
       {0, 1920}},
      {"tall, bottom right", {540, 1200}, {540, 1200}, {0, 120, 540, 960}, {540, 1080}, {1080, 0}},
      {"dense screen", {540, 960}, {1080, 1920}, {0, 0, 1080, 1920}, {135, 240}, {270, 1440}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Letterbox fit(logical, c.window, c.pixels);
    EXPECT_EQ(fit.Viewport(), c.viewport);
    Vec2 l = fit.WindowToLogical(c.window_point);
    EXPECT_NEAR(l.x, c.logical_point.x, 1e-3);
    EXPECT_NEAR(l.y, c.logical_point.y, 1e-3);
    Vec2 w = fit.LogicalToWindow(c.logical_point);
    EXPECT_NEAR(w.x, c.window_point.x, 1e-3);
    EXPECT_NEAR(w.y, c.window_point.y, 1e-3);
  }
}

TEST(Letterbox, FieldRectangleLandsAtTheFieldInWindowPoints) {
  // A field along the bottom of the logical screen, 100 units high, on a dense half-size window.
  Letterbox fit({1080, 1920}, {540, 960}, {1080, 1920});
  // The y of a rectangle changes edge: logical y is its bottom, window y its top, here (1920 -
  // 100) * 0.5 = 910.
  EXPECT_EQ(fit.LogicalToWindow(Rect{0, 0, 1080, 100}), (Rect{0, 910, 540, 50}));
  EXPECT_FLOAT_EQ(fit.PixelsPerUnit(), 1.0f);
  // The same on a wide window: shifted right past the bar.
  Letterbox wide({1080, 1920}, {1280, 960}, {1280, 960});
  EXPECT_EQ(wide.LogicalToWindow(Rect{540, 960, 200, 100}), (Rect{640, 430, 100, 50}));
  EXPECT_FLOAT_EQ(wide.PixelsPerUnit(), 0.5f);
}

TEST(Letterbox, LogicalSizeGrowsTallerOnlyOnATallerScreen) {
  // Width stays 1080 and height is 1080 * h / w, but at least 1920: 1440x3200 gives 2400, while
  // 1200x1600 would give 1440 and is held at 1920. A zero size falls back to 1080x1920.
  const std::pair<Vec2, Vec2> cases[] = {
      {{1080, 1920}, {1080, 1920}}, {{540, 960}, {1080, 1920}},   {{1080, 2400}, {1080, 2400}},
      {{1440, 3200}, {1080, 2400}}, {{1200, 1600}, {1080, 1920}}, {{1920, 1080}, {1080, 1920}},
      {{0, 0}, {1080, 1920}},
  };
  for (auto [pixels, logical] : cases)
    EXPECT_EQ(Letterbox::LogicalSizeFor(pixels), logical) << pixels.x << "x" << pixels.y;
}

TEST(Letterbox, FirstWindowIsPortraitAndFitsTheDesktop) {
  // The results are whole multiples of 9x16, at most 540x960: a desktop 500 wide allows 55 * 9 =
  // 495, and so 55 * 16 = 880.
  const std::pair<Vec2, Vec2> cases[] = {
      {{1280, 1024}, {540, 960}}, {{2560, 1400}, {540, 960}}, {{1366, 728}, {378, 672}},
      {{1280, 800}, {423, 752}},  {{500, 2000}, {495, 880}},
  };
  for (auto [desktop, window] : cases)
    EXPECT_EQ(Letterbox::InitialWindowSize(desktop), window) << desktop.x << "x" << desktop.y;
}

}  // namespace
}  // namespace virir
