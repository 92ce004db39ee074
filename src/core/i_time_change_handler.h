#pragma once
// Hears each change of the time of day, broadcast down the node tree.

#include "core/time_zone.h"

namespace virir {

class ITimeChangeHandler {
 public:
  virtual ~ITimeChangeHandler() = default;
  virtual void TimeChange(TimeZone zone) = 0;
};

}  // namespace virir
