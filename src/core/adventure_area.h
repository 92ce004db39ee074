#pragma once
// The map's areas, stored in saves as their numbers. The adventure manager names this type
// AdventureMan::Area; it stands here because the shared converters need it.

#include "engine/scene/field_traits.h"

#include <string_view>

namespace virir {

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

template <>
struct EnumNames<AdventureArea> {
  static constexpr std::string_view names[] = {
      "Park",      "Cafe",       "Farm",        "Library",   "Beach",    "WoodedArea",
      "Landfills", "LoadMaster", "GeneralShop", "Cafeteria", "WindCape", "Num"};
};

}  // namespace virir
