#include "engine/scene3d/box_collider.h"

#include <cmath>
#include <limits>

namespace virir {

void BoxCollider::Describe(Fields<BoxCollider>& f) { f.Field("size", &BoxCollider::size); }

std::optional<Collider::LocalHit> BoxCollider::IntersectLocal(Vec3 origin, Vec3 direction) const {
  const Vec3 half = glm::abs(size) * 0.5f;
  const Vec3 lo = center - half, hi = center + half;
  // Slabs: the ray is in the box between the last entry and the first exit of the three.
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  int enter_axis = -1;
  for (int k = 0; k < 3; ++k) {
    if (std::abs(direction[k]) < 1e-12f) {
      if (origin[k] < lo[k] || origin[k] > hi[k]) return std::nullopt;
      continue;
    }
    float t0 = (lo[k] - origin[k]) / direction[k];
    float t1 = (hi[k] - origin[k]) / direction[k];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      enter_axis = k;
    }
    exit = std::min(exit, t1);
  }
  if (enter_axis < 0 || enter > exit || enter < 0) return std::nullopt;  // missed, or inside
  Vec3 normal(0);
  normal[enter_axis] = direction[enter_axis] > 0 ? -1.0f : 1.0f;
  return LocalHit{enter, normal};
}

}  // namespace virir
