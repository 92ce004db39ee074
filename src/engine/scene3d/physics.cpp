/*
 * Tests the ray against each collider that takes part and sorts the hits by distance. Raycast
 * takes the front of that full list, so it does the same work as RaycastAll.
 */
#include "engine/scene3d/physics.h"

#include "engine/scene/world.h"
#include "engine/scene3d/collider.h"

#include <algorithm>

namespace virir {

std::vector<RaycastHit> Physics::RaycastAll(const World& world, const Ray& in, float max_distance,
                                            uint32_t layers) {
  std::vector<RaycastHit> hits;
  // A zero direction cannot be normalized, so it hits nothing; other lengths are brought to 1.
  if (glm::length(in.direction) <= 0) return hits;
  const Ray ray{in.origin, glm::normalize(in.direction)};
  std::vector<Collider*> colliders;
  world.FindAll<Collider>(colliders, false);
  for (Collider* c : colliders) {
    const int layer = c->GetNode().Layer();
    // The range check comes before the shift, which is undefined outside 0 to 31.
    if (!c->IsActiveAndEnabled() || layer < 0 || layer > 31 || !((layers >> layer) & 1u)) continue;
    if (std::optional<RaycastHit> hit = c->Intersect(ray, max_distance)) hits.push_back(*hit);
  }
  // Stable, so ties keep the order FindAll gave.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(const World& world, const Ray& ray, float max_distance,
                                           uint32_t layers) {
  std::vector<RaycastHit> hits = RaycastAll(world, ray, max_distance, layers);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

}  // namespace virir
