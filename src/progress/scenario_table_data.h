#pragma once
// One step of a character's story as its scenario table gives it, and the enumerations of the
// table's words. The story engine names these ScenarioMan::Type, ScenarioMan::Command,
// ScenarioMan::SheetName, ScenarioMan::FlagProgress and ScenarioMan::ScenarioTableData.

#include "core/adventure_area.h"
#include "engine/scene/field_traits.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

enum class ScenarioType : int { Auto, Advent, Visit, Monitor, NextNotice, NONE };
enum class ScenarioCommand : int {
  AutoOccurs,
  ManualOccurs,
  AutoRequest,
  Ending,
  SPAreaDelete,
  Num
};
/// Must holds the main line, walked row after row; Option the adventure events that Must rows make
/// available. Num is no sheet.
enum class ScenarioSheet : int { Must, Option, Num };
enum class FlagProgress : int { NotRun, Running, Completed, Num };

struct ScenarioTableData {
  std::string ID;
  ScenarioType Type = ScenarioType::Auto;
  bool IsMustIcon = false;  // Option rows: carries the normal mark
  std::string DeleteMustID;
  AdventureArea EventArea = AdventureArea::Park;
  bool EventIsMyRoom = false;  // an Auto row played in the character's own room
  std::string EventID;
  std::string VisitID;
  ScenarioCommand Command = ScenarioCommand::AutoOccurs;
  float TermIntimacy = 0;
  std::array<bool, 3> TermTimeZone{};  // Morning, Afternoon, Night
  std::string TermTopicID;
  std::string GetTopicID;
  std::string GetItemID;
  std::array<AdventureArea, 3> OpenArea{AdventureArea::Num, AdventureArea::Num, AdventureArea::Num};
  std::string GetStillID;
  std::string AppearRangeID;                // on a range's first row: the end of the next range
  std::vector<std::string> AppearOptionID;  // ten cells, empty ones kept

  /// The empty record answered for an id that no row has.
  bool IsEmpty() const { return ID.empty(); }
};

template <>
struct EnumNames<ScenarioType> {
  static constexpr std::string_view names[] = {"Auto",    "Advent",     "Visit",
                                               "Monitor", "NextNotice", "NONE"};
};
template <>
struct EnumNames<ScenarioCommand> {
  static constexpr std::string_view names[] = {"AutoOccurs", "ManualOccurs", "AutoRequest",
                                               "Ending",     "SPAreaDelete", "Num"};
};
template <>
struct EnumNames<ScenarioSheet> {
  static constexpr std::string_view names[] = {"Must", "Option", "Num"};
};
template <>
struct EnumNames<FlagProgress> {
  static constexpr std::string_view names[] = {"NotRun", "Running", "Completed", "Num"};
};

}  // namespace virir
