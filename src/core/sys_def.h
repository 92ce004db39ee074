#pragma once
// The story's fixed scenario ids and markers, the date format, the save version, and the
// enumerations that steer a game's start and the story's waiting.

#include "engine/scene/field_traits.h"

#include <string_view>

namespace virir {

class SysDef {
 public:
  SysDef() = delete;

  static constexpr int VERSION = 1;
  static constexpr std::string_view DefaultScenarioIDZududi = "ev1_0000";
  static constexpr std::string_view TutorialEndScenarioIDZududi = "ev1_0101";
  static constexpr std::string_view TutorialSaveEndScenarioIDZududi = "ev1_0023";
  static constexpr std::string_view EndlessScenarioIDZududi = "ev1_0695";
  static constexpr std::string_view DefaultUnderwearItemID_Zududi = "item1_ID_2010";
  static constexpr std::string_view TutorialSaveEndScenarioIDDuv = "ev2_0023";
  static constexpr std::string_view EndlessScenarioIDDuv = "ev2_0695";
  static constexpr std::string_view WaitID = "90";
  static constexpr std::string_view EndLessID = "95";
  static constexpr std::string_view DefaultScenarioIDDuv = "ev2_0000";
  static constexpr std::string_view DateFormat = "yyyy/MM/dd HH:mm:ss";

  /// Kept in the Scenario save record.
  enum class ScenarioState : int { NORMAL = 0, WAIT = 1, ENDLESS = 2 };
  /// Passed with a scene change: a plain change, fresh save records, or the current character's.
  enum class InGameStartState : int { NONE = 0, NEW_GAME = 1, CONTINUE = 2 };

  /// The id holds "90" anywhere (a plain substring test).
  static bool IsWaitMode(std::string_view id) { return id.find(WaitID) != std::string_view::npos; }
  /// The id holds "95" anywhere.
  static bool IsEndlessMode(std::string_view id) {
    return id.find(EndLessID) != std::string_view::npos;
  }
};

template <>
struct EnumNames<SysDef::ScenarioState> {
  static constexpr std::string_view names[] = {"NORMAL", "WAIT", "ENDLESS"};
};
template <>
struct EnumNames<SysDef::InGameStartState> {
  static constexpr std::string_view names[] = {"NONE", "NEW_GAME", "CONTINUE"};
};

}  // namespace virir
