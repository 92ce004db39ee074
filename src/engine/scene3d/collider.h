#pragma once
// The base of the shapes that rays from the screen can hit. A shape lives in its node's space: it
// follows the node (a collider under a joint follows the joint) and takes on its scale, with the
// scale of every ancestor, so a non-uniform scale stretches it. Only an active, enabled collider
// can be hit; a ray that starts inside a shape does not hit it.

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene3d/ray.h"
#include "engine/scene3d/raycast_hit.h"

#include <optional>

namespace virir {

class Collider : public Component {
 public:
  Vec3 center{0};  // in the node's space

  static void Describe(Fields<Collider>& f);

  /// Where `ray` (world space, direction of length 1) first enters the shape, no further than
  /// `max_distance`; none when it misses. Ignores the enabled flag and the node's activity.
  std::optional<RaycastHit> Intersect(const Ray& ray, float max_distance) const;

 protected:
  struct LocalHit {
    float t;      // origin + t * direction reaches the surface
    Vec3 normal;  // in the node's space, any length
  };
  /// The same question in the node's space, where `direction` need not have length 1.
  virtual std::optional<LocalHit> IntersectLocal(Vec3 origin, Vec3 direction) const = 0;

  /// The entry of origin + t * direction into a sphere, with t >= 0; none when it misses or the
  /// origin lies inside.
  static std::optional<float> EnterSphere(Vec3 origin, Vec3 direction, Vec3 center, float radius);
};

}  // namespace virir
