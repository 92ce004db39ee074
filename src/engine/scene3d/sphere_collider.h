#pragma once
// A ball around `center`, in its node's space.

#include "engine/scene3d/collider.h"

namespace virir {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  static void Describe(Fields<SphereCollider>& f);

 protected:
  std::optional<LocalHit> IntersectLocal(Vec3 origin, Vec3 direction) const override;
};

}  // namespace virir
