/*
 * Maps world points to the logical screen through matrices built anew from the fields on each
 * call.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace virir {

Rect Camera::ViewportIn(Vec2 logical_size) const {
  return {viewport.x * logical_size.x, viewport.y * logical_size.y, viewport.w * logical_size.x,
          viewport.h * logical_size.y};
}

Mat4 Camera::Projection(float aspect) const {
  return glm::perspective(glm::radians(fov_y_degrees), aspect > 0 ? aspect : 1.0f, near_plane,
                          far_plane);
}

Mat4 Camera::ViewProjection(Vec2 logical_size) const {
  const Rect vp = ViewportIn(logical_size);
  // The aspect is the viewport's, not the screen's: the lower half of 1080 x 1920 gives 1080/960 =
  // 1.125.
  return Projection(vp.h != 0 ? vp.w / vp.h : 1.0f) * view;
}

std::optional<Vec3> Camera::WorldToScreen(Vec3 world, Vec2 logical_size) const {
  const Vec4 clip = ViewProjection(logical_size) * Vec4(world, 1);
  // Dividing by a negative w would mirror a point behind the camera onto the screen.
  if (clip.w <= 0) return std::nullopt;
  const Vec3 ndc = Vec3(clip) / clip.w;
  const Rect vp = ViewportIn(logical_size);
  return Vec3(vp.x + (ndc.x * 0.5f + 0.5f) * vp.w, vp.y + (ndc.y * 0.5f + 0.5f) * vp.h,
              ndc.z * 0.5f + 0.5f);
}

Vec3 Camera::Position() const { return Vec3(glm::inverse(view)[3]); }

}  // namespace virir
