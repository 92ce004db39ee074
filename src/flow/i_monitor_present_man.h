#pragma once
// What the game-wide state asks of the monitoring presents, which live further down the folder
// order and implement this. Found with FindService; while none exist the call is skipped.

namespace virir {

class IMonitorPresentMan {
 public:
  virtual ~IMonitorPresentMan() = default;
  /// Releases the presents whose terms now hold.
  virtual void CheckRunningTerm() = 0;
};

}  // namespace virir
