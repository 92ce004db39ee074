#pragma once
// What the story engine and the visit table ask of the adventure manager, which is built after
// them and implements this. Found with FindService; while none exists the calls are skipped.

#include "core/adventure_area.h"

#include <string>

namespace virir {

class IStoryAdventure {
 public:
  virtual ~IStoryAdventure() = default;
  /// A story event waits in `area` until it is played (stored).
  virtual void AddScenarioEvent(const std::string& eventID, AdventureArea area) = 0;
  /// Forgets every waiting story event (stored).
  virtual void ResetScenarioEvent() = 0;
  /// Counts a visit to the area, which opens it on the map; Num is ignored.
  virtual void AddAreaVisitNum(AdventureArea area) = 0;
  /// Locks the area again; Num is ignored.
  virtual void ResetAreaVisitNum(AdventureArea area) = 0;
  /// The event that the next adventure scene plays; empty for none.
  virtual void SetLoadEventID(const std::string& eventID) = 0;
};

}  // namespace virir
