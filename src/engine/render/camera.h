#pragma once
// A perspective camera as the renderer uses it, with the projection it draws with, so that code
// which maps world points to the screen (or taps to rays) agrees with the picture to the pixel.

#include "engine/math.h"

#include <optional>

namespace virir {

struct Camera {
  Mat4 view{1};  // world to camera: the inverse of the camera node's world transform
  float fov_y_degrees = 60;
  float near_plane = 0.1f;  // metres
  float far_plane = 100;
  /// The part of the logical screen it draws on, in fractions of it, origin lower left.
  Rect viewport{0, 0, 1, 1};

  /// The viewport in logical units for a screen of this size.
  Rect ViewportIn(Vec2 logical_size) const;
  Mat4 Projection(float aspect) const;
  Mat4 ViewProjection(Vec2 logical_size) const;
  /// A world point to logical screen units (x, y) and depth in 0..1 (z); none behind the camera.
  std::optional<Vec3> WorldToScreen(Vec3 world, Vec2 logical_size) const;
  Vec3 Position() const;
};

}  // namespace virir
