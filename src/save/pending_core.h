#pragma once
// Shared enumerations that the core framework owns and has not published yet; the save records
// store them. Same names and values as core's; this file goes when core's headers land.

#include "engine/scene/field_traits.h"

#include <string_view>

namespace virir {

namespace UIDef {
enum class Chara { Zududi = 0, Duv = 1, Dravel = 2, Num = 3 };
enum class Episode { EP0 = 0, EP1, EP2, EP3, EP4, EP5, EP6, None };
}  // namespace UIDef

namespace SysDef {
enum class ScenarioState { NORMAL = 0, WAIT = 1, ENDLESS = 2 };
}  // namespace SysDef

namespace saved::AdventureMan {
enum class Area {
  Park = 0,
  Cafe,
  Farm,
  Library,
  Beach,
  WoodedArea,
  Landfills,
  LoadMaster,
  GeneralShop,
  Cafeteria,
  WindCape,
  Num
};
}  // namespace saved::AdventureMan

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
struct EnumNames<saved::AdventureMan::Area> {
  static constexpr std::string_view names[] = {
      "Park",      "Cafe",       "Farm",        "Library",   "Beach",    "WoodedArea",
      "Landfills", "LoadMaster", "GeneralShop", "Cafeteria", "WindCape", "Num"};
};

}  // namespace virir
