#pragma once
// The core framework's shared enumerations that the save records store, exactly as core declares
// them (core/ui_def.h, core/sys_def.h, core/adventure_area.h, core/time_zone.h). They stand here
// only until core's headers reach this branch; then this file becomes those four includes.

#include "engine/scene/field_traits.h"

#include <string_view>

namespace virir {

class UIDef {
 public:
  UIDef() = delete;
  enum class Chara : int { Zududi = 0, Duv = 1, Dravel = 2, Num = 3 };
  enum class Episode : int { EP0 = 0, EP1, EP2, EP3, EP4, EP5, EP6, None };
};

class SysDef {
 public:
  SysDef() = delete;
  /// Kept in the Scenario save record.
  enum class ScenarioState : int { NORMAL = 0, WAIT = 1, ENDLESS = 2 };
};

/// The map's areas; the adventure manager names this type AdventureMan::Area.
enum class AdventureArea : int {
  Park = 0,
  Cafe = 1,
  Farm = 2,
  Library = 3,
  Beach = 4,
  WoodedArea = 5,
  Landfills = 6,
  LoadMaster = 7,
  GeneralShop = 8,
  Cafeteria = 9,
  WindCape = 10,
  Num = 11,
};

/// The time of day; the game-wide state names it MainSystem::TimeZone.
enum class TimeZone : int { Morning = 0, Afternoon = 1, Night = 2, Num = 3, Both = 4 };

template <>
struct EnumNames<UIDef::Chara> {
  static constexpr std::string_view names[] = {"Zududi", "Duv", "Dravel", "Num"};
};
template <>
struct EnumNames<UIDef::Episode> {
  static constexpr std::string_view names[] = {"EP0", "EP1", "EP2", "EP3",
                                               "EP4", "EP5", "EP6", "None"};
};
template <>
struct EnumNames<SysDef::ScenarioState> {
  static constexpr std::string_view names[] = {"NORMAL", "WAIT", "ENDLESS"};
};
template <>
struct EnumNames<AdventureArea> {
  static constexpr std::string_view names[] = {
      "Park",      "Cafe",       "Farm",        "Library",   "Beach",    "WoodedArea",
      "Landfills", "LoadMaster", "GeneralShop", "Cafeteria", "WindCape", "Num"};
};
template <>
struct EnumNames<TimeZone> {
  static constexpr std::string_view names[] = {"Morning", "Afternoon", "Night", "Num", "Both"};
};

}  // namespace virir
