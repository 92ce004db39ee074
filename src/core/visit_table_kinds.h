#pragma once
// The kinds and trends of the visit table's rows. The visit table manager names these
// VisitTableMan::Type and VisitTableMan::Trend; they stand here because the shared converters need
// them.

#include "engine/scene/field_traits.h"

#include <string_view>

namespace virir {

enum class VisitTableType : int { Scenario = 0, Ending = 1, Monitor = 2, DL = 3, Num = 4 };
enum class VisitTableTrend : int { Pure = 0, Funny = 1, Num = 2 };

template <>
struct EnumNames<VisitTableType> {
  static constexpr std::string_view names[] = {"Scenario", "Ending", "Monitor", "DL", "Num"};
};
template <>
struct EnumNames<VisitTableTrend> {
  static constexpr std::string_view names[] = {"Pure", "Funny", "Num"};
};

}  // namespace virir
