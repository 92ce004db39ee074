#pragma once
// Where the game's logical screen sits in a window, and the way between window points and logical
// units. The logical screen keeps its aspect: it is scaled to fit and centred, with bars on the
// sides of a wide window or above and below a tall one.
//
// Three kinds of coordinate meet here:
//   logical  the game's units, 1080 wide, origin lower left
//   window   what the window system calls a point (mouse events), origin top left
//   pixels   the drawable's real pixels (GL), origin lower left; more than points on a dense screen

#include "engine/math.h"

namespace virir {

class Letterbox {
 public:
  static constexpr float kLogicalWidth = 1080;
  static constexpr float kMinLogicalHeight = 1920;

  Letterbox() : Letterbox({kLogicalWidth, kMinLogicalHeight}, {540, 960}, {540, 960}) {}
  Letterbox(Vec2 logical, Vec2 window, Vec2 pixels);

  /// The logical size for a screen of this many pixels: 1080 x 1920, or taller on a taller screen.
  static Vec2 LogicalSizeFor(Vec2 pixels);
  /// A portrait 9:16 window: 540 x 960 where the desktop has the room, else as large as fits.
  static Vec2 InitialWindowSize(Vec2 usable_desktop);

  Vec2 Logical() const { return logical_; }
  Vec2 Window() const { return window_; }
  Vec2 Pixels() const { return pixels_; }

  /// The rectangle of the drawable that shows the logical screen, in whole pixels, for glViewport.
  Rect Viewport() const { return viewport_; }
  /// Real pixels per logical unit, so that text can be rasterised at the size it is shown.
  float PixelsPerUnit() const { return viewport_.w / logical_.x; }

  Vec2 WindowToLogical(Vec2 window_point) const;
  Vec2 LogicalToWindow(Vec2 logical_point) const;
  /// A logical rectangle in window points; the result's x, y is its top left corner.
  Rect LogicalToWindow(const Rect& logical) const;

 private:
  Vec2 logical_, window_, pixels_;
  Rect viewport_;
};

}  // namespace virir
