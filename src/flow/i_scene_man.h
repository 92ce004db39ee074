#pragma once
// What the game-wide state tells the scene manager: each change of the time of day, which it
// passes on to its registered scene controllers. Found with FindService; while no scene manager
// exists the call is skipped.

#include "core/time_zone.h"

namespace virir {

class ISceneMan {
 public:
  virtual ~ISceneMan() = default;
  virtual void TimeChange(TimeZone zone) = 0;
};

}  // namespace virir
