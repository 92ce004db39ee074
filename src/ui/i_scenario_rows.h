#pragma once
// What the UI state asks of the story engine, which lives further down the folder order and
// implements this. Found as a service; while there is none, no event has a row and the endless
// mode is off.

#include <optional>
#include <string_view>

namespace virir {

class IScenarioRows {
 public:
  virtual ~IScenarioRows() = default;
  /// `IsMustIcon` of the first scenario row, over the sheets in order, whose event id is `id`;
  /// none when no row has it.
  virtual std::optional<bool> IsMustIconOfEvent(std::string_view id) const = 0;
  /// The story has reached its endless mode.
  virtual bool IsEndlessMode() const = 0;
};

}  // namespace virir
