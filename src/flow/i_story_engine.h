#pragma once
// What the scene manager asks of the story engine, which lives further down the folder order and
// implements this. Found as a service; while there is none, no change is taken over and a
// continued game starts from the main menu.

#include <string>

namespace virir {

class IStoryEngine {
 public:
  virtual ~IStoryEngine() = default;
  /// Moves a waiting scenario on (and requests its own change); true when it did.
  virtual bool CheckNextScenarioInWaitMode() = 0;
  /// Runs the scenario command of the row in progress; true when the story handled the moment.
  virtual bool CheckCommandProc(bool isManual) = 0;
  /// Starts a reserved automatic event (requesting its own change); true when it did.
  virtual bool CheckReserveAutoEvent() = 0;
  /// A visit request is set.
  virtual bool IsNowRequestVisit() const = 0;
  /// The id of the scenario row in progress; may be empty.
  virtual std::string InProgressID() const = 0;
  /// Restores the story's progress for a continued game.
  virtual void ProgressScenario(const std::string& id) = 0;
  /// A next-episode trailer is due.
  virtual bool IsReserveTrailer() const = 0;
};

}  // namespace virir
