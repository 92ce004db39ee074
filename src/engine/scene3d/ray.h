#pragma once
// A half line in world space, in metres: from a camera through a point of the screen, for one.

#include "engine/math.h"

namespace virir {

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, -1};  // of length 1
  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace virir
