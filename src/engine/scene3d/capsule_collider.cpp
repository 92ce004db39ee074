#include "engine/scene3d/capsule_collider.h"

#include <algorithm>
#include <cmath>

namespace virir {

void CapsuleCollider::Describe(Fields<CapsuleCollider>& f) {
  f.Field("axis", &CapsuleCollider::axis)
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height);
}

std::optional<Collider::LocalHit> CapsuleCollider::IntersectLocal(Vec3 origin,
                                                                  Vec3 direction) const {
  Vec3 a(0);
  a[int(axis)] = 1;
  const float half = std::max(0.0f, height * 0.5f - radius);  // half the straight part
  const Vec3 p0 = center - a * half;
  const Vec3 p1 = center + a * half;
  // Inside when the origin is within the radius of the axis segment.
  const Vec3 w = origin - p0;
  const float s0 = std::clamp(glm::dot(w, a), 0.0f, 2 * half);
  if (glm::length(w - a * s0) <= radius) return std::nullopt;

  std::optional<LocalHit> best;
  auto take = [&](float t, Vec3 normal) {
    if (t >= 0 && (!best || t < best->t)) best = LocalHit{t, normal};
  };
  // The side: the infinite cylinder, where the hit lies between the two ends.
  const Vec3 dp = direction - a * glm::dot(direction, a);
  const Vec3 wp = w - a * glm::dot(w, a);
  const float qa = glm::dot(dp, dp);
  if (qa > 1e-12f) {
    const float qb = glm::dot(wp, dp);
    const float qc = glm::dot(wp, wp) - radius * radius;
    const float disc = qb * qb - qa * qc;
    if (disc >= 0) {
      const float t = (-qb - std::sqrt(disc)) / qa;
      const float s = glm::dot(w + direction * t, a);
      if (s >= 0 && s <= 2 * half) take(t, wp + dp * t);
    }
  }
  // The round ends.
  for (const Vec3& end : {p0, p1})
    if (const std::optional<float> t = EnterSphere(origin, direction, end, radius))
      take(*t, origin + direction * *t - end);
  return best;
}

}  // namespace virir
