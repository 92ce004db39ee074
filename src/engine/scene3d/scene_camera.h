#pragma once
// A perspective camera. It looks along its node's -Z with +Y up and draws on a rectangle of the
// logical screen (fractions of it, origin lower left); WorldToScreen and ScreenToRay use that
// rectangle, so a tap maps to what the camera shows there. Cameras draw in order of depth, lowest
// first, each seeing the layers in its culling mask.

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene3d/ray.h"
#include "engine/ui/canvas_camera.h"

#include <optional>

namespace virir {

class SceneCamera : public Component, public CanvasCamera {
 public:
  float fov = 60;           // vertical field of view, degrees
  float near_plane = 0.1f;  // metres
  float far_plane = 100;
  Rect viewport{0, 0, 1, 1};
  bool clear_color = true;  // fill the viewport with `background` first
  Color background = Color::Black();
  bool clear_depth = true;
  float depth = 0;        // cameras draw from the lowest depth up
  int culling_mask = -1;  // bit n set: nodes of layer n are drawn

  static void Describe(Fields<SceneCamera>& f);

  /// The viewport in logical screen units (the screen is Input::screen_size).
  Rect ScreenRect() const;
  /// World to the camera's space: the inverse of its node's position and rotation (not scale).
  Mat4 View() const;
  /// The projection it draws with, for the aspect of its screen rectangle (OpenGL clip space).
  Mat4 Projection() const;
  /// A world point to logical screen units (x, y), with its distance in front of the camera in
  /// metres (z); none when the point is not in front of it.
  std::optional<Vec3> WorldToScreen(Vec3 world) const;
  /// The ray from the camera through a point of the logical screen.
  Ray ScreenToRay(Vec2 screen) const;
  /// Whether nodes on this layer (0..31) are drawn.
  bool Sees(int layer) const;
  /// Whether the last picture built showed this camera's, rather than finding it hidden whole
  /// under the UI; true until a picture is built (headless, none is).
  bool Shown() const { return shown_; }

  // What a canvas in this camera's space draws with.
  Mat4 ViewMatrix() const override { return View(); }
  Mat4 ProjectionMatrix() const override { return Projection(); }
  Rect Viewport() const override { return ScreenRect(); }
  float Depth() const override { return depth; }

 private:
  friend class SceneDrawSystem;
  Vec2 ScreenSize() const;
  bool shown_ = true;
};

}  // namespace virir
