/*
 * Converts between world space and the logical screen for one camera. ScreenRect scales the
 * fractional viewport by the current screen size, and the projection, WorldToScreen and
 * ScreenToRay all start from it, so they follow a resize at once.
 */
#include "engine/scene3d/scene_camera.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace virir {

void SceneCamera::Describe(Fields<SceneCamera>& f) {
  f.Field("fieldOfView", &SceneCamera::fov)
      .Field("nearClip", &SceneCamera::near_plane)
      .Field("farClip", &SceneCamera::far_plane)
      .Field("viewport", &SceneCamera::viewport)
      .Field("clearColor", &SceneCamera::clear_color)
      .Field("background", &SceneCamera::background)
      .Field("clearDepth", &SceneCamera::clear_depth)
      .Field("depth", &SceneCamera::depth)
      .Field("cullingMask", &SceneCamera::culling_mask);
}

Vec2 SceneCamera::ScreenSize() const { return GetNode().GetWorld().GetInput().screen_size; }

Rect SceneCamera::ScreenRect() const {
  const Vec2 s = ScreenSize();
  // On an 800 by 600 screen, a viewport of {0.5, 0, 0.5, 1} gives {400, 0, 400, 600}.
  return {viewport.x * s.x, viewport.y * s.y, viewport.w * s.x, viewport.h * s.y};
}

Mat4 SceneCamera::View() const {
  const Node& n = GetNode();
  // Scale is left out so that a scaled node does not stretch the picture.
  const Mat4 camera_to_world =
      glm::translate(Mat4(1), n.WorldPosition()) * glm::mat4_cast(n.WorldRotation());
  return glm::inverse(camera_to_world);
}

Mat4 SceneCamera::Projection() const {
  const Rect r = ScreenRect();
  // An empty rectangle falls back to an aspect of 1, avoiding a division by zero.
  const float aspect = r.h != 0 && r.w != 0 ? r.w / r.h : 1.0f;
  return glm::perspective(glm::radians(fov), aspect, near_plane, far_plane);
}

std::optional<Vec3> SceneCamera::WorldToScreen(Vec3 world) const {
  const Vec4 eye = View() * Vec4(world, 1);
  // The camera looks along -Z, so points ahead have negative z; this also keeps `clip.w` above
  // zero for the divide. Points outside the viewport or the clip planes still get a result.
  if (eye.z >= 0) return std::nullopt;  // behind, or level with, the eye
  const Vec4 clip = Projection() * eye;
  const Vec2 ndc = Vec2(clip) / clip.w;
  const Rect r = ScreenRect();
  return Vec3(r.x + (ndc.x * 0.5f + 0.5f) * r.w, r.y + (ndc.y * 0.5f + 0.5f) * r.h, -eye.z);
}

Ray SceneCamera::ScreenToRay(Vec2 screen) const {
  const Rect r = ScreenRect();
  const Vec2 ndc(r.w != 0 ? (screen.x - r.x) / r.w * 2 - 1 : 0,
                 r.h != 0 ? (screen.y - r.y) / r.h * 2 - 1 : 0);
  // Undoes the projection by hand: with a field of view of 90, t is 1, so the top edge (ndc.y of
  // 1) lies 45 degrees up.
  const float t = std::tan(glm::radians(fov) * 0.5f);
  const float aspect = r.h != 0 && r.w != 0 ? r.w / r.h : 1.0f;
  const Vec3 in_camera = glm::normalize(Vec3(ndc.x * t * aspect, ndc.y * t, -1));
  const Node& n = GetNode();
  return {n.WorldPosition(), glm::normalize(n.WorldRotation() * in_camera)};
}

bool SceneCamera::Sees(int layer) const {
  return layer >= 0 && layer < 32 && (uint32_t(culling_mask) >> layer) & 1u;
}

}  // namespace virir
