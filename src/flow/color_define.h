#pragma once
// The named entries of the colour table ("Data/CDB_Resource"), by position: entry k is the colour
// of value k. Declared here, where the fades first need it, for the colour manager further down
// the folder order.

#include "engine/scene/field_traits.h"

#include <string_view>

namespace virir {

namespace ColorDefine {

enum class Define : int {
  test = 0,
  fadeblack = 1,
  fadewhite = 2,
  npc_00 = 3,
  npc_01 = 4,
  npc_02 = 5,
  npc_03 = 6,
  npc_04 = 7,
  npc_05 = 8,
  npc_06 = 9,
  npc_07 = 10,
  npc_08 = 11,
  npc_09 = 12,
  npc_10 = 13,
  npc_11 = 14,
  npc_12 = 15,
  npc_13 = 16,
  npc_14 = 17,
  npc_15 = 18,
  UI_Dream_00 = 19,
  UI_Dream_01 = 20,
  UI_Dream_02 = 21,
  UI_Text_00 = 22,
  UI_Window_00 = 23,
  UI_Window_01 = 24,
  UI_Dialog_00 = 25,
  UI_Dialog_01 = 26,
  UI_Dialog_02 = 27,
  UI_Dialog_03 = 28,
};

/// The number of entries the colour table must hold.
inline constexpr int kCount = 29;

}  // namespace ColorDefine

template <>
struct EnumNames<ColorDefine::Define> {
  static constexpr std::string_view names[] = {
      "test",         "fadeblack",    "fadewhite",    "npc_00",       "npc_01",      "npc_02",
      "npc_03",       "npc_04",       "npc_05",       "npc_06",       "npc_07",      "npc_08",
      "npc_09",       "npc_10",       "npc_11",       "npc_12",       "npc_13",      "npc_14",
      "npc_15",       "UI_Dream_00",  "UI_Dream_01",  "UI_Dream_02",  "UI_Text_00",  "UI_Window_00",
      "UI_Window_01", "UI_Dialog_00", "UI_Dialog_01", "UI_Dialog_02", "UI_Dialog_03"};
};

}  // namespace virir
