/*
 * Fits the logical screen into the drawable once, in the constructor, and bases the conversions on
 * the stored viewport. Points pass through real pixels both ways: the window step scales by
 * density and flips y, the viewport step removes the bars and the fit.
 */
#include "platform/letterbox.h"

#include <algorithm>
#include <cmath>

namespace virir {

Letterbox::Letterbox(Vec2 logical, Vec2 window, Vec2 pixels)
    : logical_(logical), window_(window), pixels_(pixels) {
  // The tighter axis sets the scale. A 1080 x 1920 screen in 1080 x 960 pixels gets min(1, 0.5),
  // so a 540 x 960 viewport with x = 270.
  float scale = std::min(pixels.x / logical.x, pixels.y / logical.y);
  float w = std::round(logical.x * scale), h = std::round(logical.y * scale);
  viewport_ = {std::floor((pixels.x - w) / 2), std::floor((pixels.y - h) / 2), w, h};
}

Vec2 Letterbox::LogicalSizeFor(Vec2 pixels) {
  if (pixels.x <= 0 || pixels.y <= 0) return {kLogicalWidth, kMinLogicalHeight};
  // 1080 x 2400 pixels give a height of 2400; 1920 x 1080 give 608, which is raised to 1920.
  float height = std::round(kLogicalWidth * pixels.y / pixels.x);
  return {kLogicalWidth, std::max(kMinLogicalHeight, height)};
}

Vec2 Letterbox::InitialWindowSize(Vec2 usable_desktop) {
  // Room for the title bar and frame, which the usable area does not subtract.
  constexpr float kFrame = 48;
  float room_h = usable_desktop.y - kFrame, room_w = usable_desktop.x;
  if (room_h >= 960 && room_w >= 540) return {540, 960};
  // Whole multiples of 9 x 16, so the window is exactly the logical screen's shape.
  float steps = std::floor(std::min(room_h / 16, room_w / 9));
  // Ten steps keep the window at 90 x 160 or more, even when the room is zero or negative.
  steps = std::max(steps, 10.0f);
  return {steps * 9, steps * 16};
}

Vec2 Letterbox::WindowToLogical(Vec2 p) const {
  Vec2 px{p.x * pixels_.x / window_.x, pixels_.y - p.y * pixels_.y / window_.y};
  return {(px.x - viewport_.x) * logical_.x / viewport_.w,
          (px.y - viewport_.y) * logical_.y / viewport_.h};
}

Vec2 Letterbox::LogicalToWindow(Vec2 l) const {
  Vec2 px{viewport_.x + l.x * viewport_.w / logical_.x,
          viewport_.y + l.y * viewport_.h / logical_.y};
  return {px.x * window_.x / pixels_.x, (pixels_.y - px.y) * window_.y / pixels_.y};
}

Rect Letterbox::LogicalToWindow(const Rect& r) const {
  // Logical y grows upward, so the top edge is y + h; starting from r.y would make the height
  // negative.
  Vec2 top_left = LogicalToWindow(Vec2{r.x, r.y + r.h});
  Vec2 bottom_right = LogicalToWindow(Vec2{r.x + r.w, r.y});
  return {top_left.x, top_left.y, bottom_right.x - top_left.x, bottom_right.y - top_left.y};
}

}  // namespace virir
