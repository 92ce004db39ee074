#pragma once
// What the game-wide state asks of the story engine, which lives further down the folder order and
// implements this. Found with FindService; while no story engine exists no row is in progress, no
// id counts as reached, and the checks are skipped.

#include <string>
#include <string_view>

namespace virir {

class IScenarioMan {
 public:
  virtual ~IScenarioMan() = default;
  /// The scenario row in progress ("ev1_0561"); empty before the story has started.
  virtual std::string InProgressID() const = 0;
  /// Whether the row in progress is `id` or later (compared on the digits from position 5).
  virtual bool IsMoreProgressID(std::string_view id) const = 0;
  /// Lets a running monitoring event go on only where its terms allow the current time of day.
  virtual void CheckMonitorEvent() = 0;
  /// Starts the scenario events whose terms now hold.
  virtual void CheckRunningTerm(bool isAfterAdv, bool isEndTopic) = 0;
};

}  // namespace virir
