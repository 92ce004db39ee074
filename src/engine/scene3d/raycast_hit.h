#pragma once
// Where a ray met a collider.

#include "engine/math.h"
#include "engine/scene/handle.h"

namespace virir {

class Collider;

struct RaycastHit {
  Handle<Collider> collider;
  Vec3 point{0};       // world
  Vec3 normal{0};      // world, of length 1, pointing out of the shape
  float distance = 0;  // metres from the ray's origin
};

}  // namespace virir
