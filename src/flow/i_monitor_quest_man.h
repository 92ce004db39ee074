#pragma once
// What the game-wide state and the adventure manager ask of the monitor quests, which live further
// down the folder order and implement this. Found with FindService; while none exist the call is
// skipped and no step is complete.

#include <string>

namespace virir {

class IMonitorQuestMan {
 public:
  virtual ~IMonitorQuestMan() = default;
  /// Counts one day for the waiting quests and advances those whose turn has come.
  virtual void AdvanceTime() = 0;
  /// The quest step is completed.
  virtual bool IsComplete(const std::string& stepID) const = 0;
};

}  // namespace virir
