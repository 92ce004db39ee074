#pragma once
// Where the logical screen sits in the real pixels of a window or an offscreen target. The logical
// screen is 1080 units wide and at least 1920 tall (taller on a taller device), origin lower left;
// it is scaled uniformly to fit and centred, and the rest is bars. Text is rasterised at the real
// size, so the scale is exposed.

#include "engine/math.h"
#include "engine/render/render_types.h"

namespace virir {

class ScreenLayout {
 public:
  static constexpr float kLogicalWidth = 1080;
  static constexpr float kMinLogicalHeight = 1920;

  /// The logical size for a device of this many pixels: chosen once at start, then fixed.
  static Vec2 LogicalSizeFor(int pixel_width, int pixel_height);

  /// 1080 x 1920 units on as many pixels.
  ScreenLayout() = default;
  ScreenLayout(Vec2 logical_size, int pixel_width, int pixel_height);

  Vec2 LogicalSize() const { return logical_; }
  int PixelWidth() const { return pixel_w_; }
  int PixelHeight() const { return pixel_h_; }
  /// Real pixels per logical unit.
  float Scale() const { return scale_; }
  /// The logical screen in pixels, origin lower left; outside it are the bars.
  PixelRect Viewport() const { return viewport_; }

  /// A point in window pixels as the platform reports them (origin top left) to logical units.
  Vec2 WindowToLogical(Vec2 window_pixels) const;
  /// A logical point to pixels, origin lower left.
  Vec2 LogicalToPixels(Vec2 logical) const;
  /// A rectangle in logical units to whole pixels, origin lower left.
  PixelRect LogicalToPixels(const Rect& logical) const;

  bool operator==(const ScreenLayout&) const = default;

 private:
  Vec2 logical_{kLogicalWidth, kMinLogicalHeight};
  int pixel_w_ = 1080, pixel_h_ = 1920;
  float scale_ = 1;
  PixelRect viewport_{0, 0, 1080, 1920};
};

}  // namespace virir
