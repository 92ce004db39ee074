#pragma once
// What the game-wide state asks of the monitor quests, which live further down the folder order
// and implement this. Found with FindService; while none exist the call is skipped.

namespace virir {

class IMonitorQuestMan {
 public:
  virtual ~IMonitorQuestMan() = default;
  /// Counts one day for the waiting quests and advances those whose turn has come.
  virtual void AdvanceTime() = 0;
};

}  // namespace virir
