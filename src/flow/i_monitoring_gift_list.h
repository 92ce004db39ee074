#pragma once
// What the game-wide state asks of the monitoring gift list, which lives further down the folder
// order and implements this. Found with FindService; while none exists the call is skipped.

#include "core/time_zone.h"

namespace virir {

class IMonitoringGiftList {
 public:
  virtual ~IMonitoringGiftList() = default;
  /// Hands over a pending gift once the day has moved past the morning.
  virtual void ExecuteTimeChange(TimeZone zone) = 0;
};

}  // namespace virir
