#pragma once
// What the UI state asks of the adventure manager, which lives further down the folder order and
// implements this: the events now running on the map. Found as a service; while there is none, no
// event runs.

#include "core/adventure_area.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace virir {

class IRunningEvents {
 public:
  using Events = std::vector<std::pair<std::string, AdventureArea>>;

  virtual ~IRunningEvents() = default;
  /// Event id and area of each running story event, in the map's order.
  virtual Events RunningScenarioEvents() const = 0;
  virtual Events RunningSubEvents() const = 0;
  /// The one event that may not run at this place at this time of day.
  virtual bool IsCantRunningGreenFlash(std::string_view id, AdventureArea area) const = 0;
};

}  // namespace virir
