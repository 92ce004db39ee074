#pragma once
// A box of `size` around `center`, its sides along its node's axes.

#include "engine/scene3d/collider.h"

namespace virir {

class BoxCollider : public Collider {
 public:
  Vec3 size{1};

  static void Describe(Fields<BoxCollider>& f);

 protected:
  std::optional<LocalHit> IntersectLocal(Vec3 origin, Vec3 direction) const override;
};

}  // namespace virir
