/*
 * Describes the radius as a field and intersects rays with the ball in local space.
 */
#include "engine/scene3d/sphere_collider.h"

namespace virir {

void SphereCollider::Describe(Fields<SphereCollider>& f) {
  f.Field("radius", &SphereCollider::radius);
}

std::optional<Collider::LocalHit> SphereCollider::IntersectLocal(Vec3 origin,
                                                                 Vec3 direction) const {
  const std::optional<float> t = EnterSphere(origin, direction, center, radius);
  if (!t) return std::nullopt;
  // The second value points from the centre to the hit and is not normalised.
  return LocalHit{*t, origin + direction * *t - center};
}

}  // namespace virir
