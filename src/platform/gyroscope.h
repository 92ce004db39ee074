#pragma once
// The phone's attitude, for the scenes that tilt with it. It may be absent, and the game then
// stays level.

#include "engine/math.h"

#include <optional>

namespace virir {

class Gyroscope {
 public:
  virtual ~Gyroscope() = default;
  /// Degrees about x, y and z; none without a sensor.
  virtual std::optional<Vec3> Attitude() const = 0;
};

}  // namespace virir
