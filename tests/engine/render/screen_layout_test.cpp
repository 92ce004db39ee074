#include "engine/render/screen_layout.h"

#include <gtest/gtest.h>

namespace virir {
namespace {

TEST(ScreenLayout, FitsTheLogicalScreenAndLetterboxes) {
  struct Case {
    int start_w, start_h;  // the window when the game starts: decides the logical size
    int now_w, now_h;      // the window now
    Vec2 logical;
    float scale;
    PixelRect viewport;
  };
  const Case cases[] = {
      {1080, 1920, 1080, 1920, {1080, 1920}, 1, {0, 0, 1080, 1920}},
      {540, 960, 540, 960, {1080, 1920}, 0.5f, {0, 0, 540, 960}},
      {1080, 2400, 1080, 2400, {1080, 2400}, 1, {0, 0, 1080, 2400}},         // a taller phone
      {720, 1600, 720, 1600, {1080, 2400}, 2.0f / 3, {0, 0, 720, 1600}},     // the same, smaller
      {1920, 1080, 1920, 1080, {1080, 1920}, 0.5625f, {656, 0, 608, 1080}},  // bars at the sides
      {1080, 1920, 1000, 2000, {1080, 1920}, 1000.0f / 1080, {0, 111, 1000, 1778}},  // resized
  };
  for (const Case& c : cases) {
    const Vec2 logical = ScreenLayout::LogicalSizeFor(c.start_w, c.start_h);
    EXPECT_EQ(logical, c.logical) << c.start_w << "x" << c.start_h;
    const ScreenLayout layout(logical, c.now_w, c.now_h);
    EXPECT_NEAR(layout.Scale(), c.scale, 1e-5f) << c.now_w << "x" << c.now_h;
    EXPECT_EQ(layout.Viewport(), c.viewport) << c.now_w << "x" << c.now_h;
  }
}

TEST(ScreenLayout, MapsWindowPixelsToLogicalUnits) {
  const ScreenLayout layout({1080, 1920}, 1920, 1080);  // bars of 656 pixels at the left
  // The window's top left counts from the top; the logical origin is the lower left.
  const Vec2 top_left = layout.WindowToLogical({656, 0});
  EXPECT_NEAR(top_left.x, 0, 1e-3f);
  EXPECT_NEAR(top_left.y, 1920, 1e-3f);
  const Vec2 middle = layout.WindowToLogical({960, 540});
  EXPECT_NEAR(middle.x, 540, 1);
  EXPECT_NEAR(middle.y, 960, 1e-3f);
  const PixelRect r = layout.LogicalToPixels(Rect{0, 0, 540, 960});
  EXPECT_EQ(r, (PixelRect{656, 0, 304, 540}));
}

}  // namespace
}  // namespace virir
