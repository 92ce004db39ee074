#pragma once
// Ray casts against the colliders of the world: the nearest hit, or all of them by distance. Only
// colliders that are enabled on active nodes, on a layer in `layers`, take part.

#include "engine/scene3d/ray.h"
#include "engine/scene3d/raycast_hit.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace virir {

class World;

class Physics {
 public:
  static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

  /// The nearest hit within `max_distance` metres; of two at the same distance, the first in tree
  /// order.
  static std::optional<RaycastHit> Raycast(const World& world, const Ray& ray,
                                           float max_distance = kNoLimit, uint32_t layers = ~0u);
  /// Every collider the ray enters, nearest first (ties in tree order).
  static std::vector<RaycastHit> RaycastAll(const World& world, const Ray& ray,
                                            float max_distance = kNoLimit, uint32_t layers = ~0u);
};

}  // namespace virir
