#pragma once
// The phone's gyroscope as the scenes that tilt ask for it: is there one, and on or off. The app
// adds it to the world at boot; without it there is no gyroscope.

#include "engine/scene/world.h"
#include "platform/gyroscope.h"

namespace virir {

class GyroscopeSwitch final : public WorldSystem {
 public:
  explicit GyroscopeSwitch(Gyroscope& gyroscope) : gyroscope_(gyroscope) {}

  static bool IsPresent() {
    GyroscopeSwitch* s = Find();
    return s && s->gyroscope_.IsPresent();
  }
  /// Does nothing without a sensor.
  static void SetEnabled(bool on) {
    GyroscopeSwitch* s = Find();
    if (s && s->gyroscope_.IsPresent()) s->gyroscope_.SetEnabled(on);
  }

 private:
  static GyroscopeSwitch* Find() {
    World* w = World::Current();
    return w ? w->FindSystem<GyroscopeSwitch>() : nullptr;
  }

  Gyroscope& gyroscope_;
};

}  // namespace virir
