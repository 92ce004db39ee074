/*
 * Fits a logical screen into real pixels and converts points and rectangles between the two. The
 * constructor settles scale_ and viewport_ once; the conversions use the viewport's whole-pixel
 * size, not scale_, so the edges of the logical screen land on those of the viewport.
 */
#include "engine/render/screen_layout.h"

#include <algorithm>
#include <cmath>

namespace virir {

Vec2 ScreenLayout::LogicalSizeFor(int pixel_width, int pixel_height) {
  if (pixel_width <= 0 || pixel_height <= 0) return {kLogicalWidth, kMinLogicalHeight};
  // 1080 x 2400 pixels give 2400 units; 2000 x 1000 give 540, raised to 1920.
  const float tall = std::round(kLogicalWidth * float(pixel_height) / float(pixel_width));
  return {kLogicalWidth, std::max(kMinLogicalHeight, tall)};
}

ScreenLayout::ScreenLayout(Vec2 logical_size, int pixel_width, int pixel_height)
    : logical_(logical_size),
      pixel_w_(std::max(pixel_width, 1)),
      pixel_h_(std::max(pixel_height, 1)) {
  if (logical_.x <= 0 || logical_.y <= 0) logical_ = {kLogicalWidth, kMinLogicalHeight};
  // The smaller ratio makes both sides fit: 1080 x 1920 units on 1920 x 1080 pixels scale by
  // 0.5625, giving a viewport 608 wide at x = 656.
  scale_ = std::min(float(pixel_w_) / logical_.x, float(pixel_h_) / logical_.y);
  const int w = std::clamp(int(std::lround(logical_.x * scale_)), 1, pixel_w_);
  const int h = std::clamp(int(std::lround(logical_.y * scale_)), 1, pixel_h_);
  viewport_ = {(pixel_w_ - w) / 2, (pixel_h_ - h) / 2, w, h};
}

Vec2 ScreenLayout::WindowToLogical(Vec2 window_pixels) const {
  const float y_up = float(pixel_h_) - window_pixels.y;
  return {(window_pixels.x - float(viewport_.x)) * logical_.x / float(viewport_.w),
          (y_up - float(viewport_.y)) * logical_.y / float(viewport_.h)};
}

Vec2 ScreenLayout::LogicalToPixels(Vec2 logical) const {
  return {float(viewport_.x) + logical.x * float(viewport_.w) / logical_.x,
          float(viewport_.y) + logical.y * float(viewport_.h) / logical_.y};
}

PixelRect ScreenLayout::LogicalToPixels(const Rect& logical) const {
  const Vec2 a = LogicalToPixels(logical.Min()), b = LogicalToPixels(logical.Max());
  // Edges are rounded, not sizes, so neighbours keep their shared edge: 0 to 1.5 and 1.5 to 3
  // become 0 to 2 and 2 to 3.
  const int x0 = int(std::lround(std::min(a.x, b.x))), x1 = int(std::lround(std::max(a.x, b.x)));
  const int y0 = int(std::lround(std::min(a.y, b.y))), y1 = int(std::lround(std::max(a.y, b.y)));
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace virir
