#pragma once
// The phone's attitude, for the scenes that tilt with it. It may be absent, and the game then
// stays level. A scene that tilts switches the sensor on while it needs it, and off after.

#include "engine/math.h"

#include <optional>

namespace virir {

class Gyroscope {
 public:
  virtual ~Gyroscope() = default;
  /// Degrees about x, y and z; none without a sensor.
  virtual std::optional<Vec3> Attitude() const = 0;
  /// Whether the device has a sensor at all.
  virtual bool IsPresent() const = 0;
  /// Switches the sensor on or off; a sensor left on drains the battery.
  virtual void SetEnabled(bool on) = 0;
  virtual bool IsEnabled() const = 0;
};

}  // namespace virir
