#pragma once
// What a canvas in camera space needs of a camera: its matrices and where it draws on the logical
// screen. The 3D camera component implements it; the UI knows no more of 3D than this.

#include "engine/math.h"

namespace virir {

class CanvasCamera {
 public:
  virtual ~CanvasCamera() = default;
  /// World to camera space (the camera looks down its -Z).
  virtual Mat4 ViewMatrix() const = 0;
  /// Camera space to clip space, OpenGL conventions (depth -1..1).
  virtual Mat4 ProjectionMatrix() const = 0;
  /// The part of the logical screen it draws to, origin lower left.
  virtual Rect Viewport() const = 0;
  /// Cameras draw in order of depth; a camera's canvases right after its scene.
  virtual float Depth() const = 0;
};

}  // namespace virir
