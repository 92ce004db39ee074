#pragma once
// The time of day of the game-wide state; the game-wide state names it as MainSystem::TimeZone.
// Num and Both stand in term tables for any daytime zone.

#include "engine/scene/field_traits.h"

#include <string_view>

namespace virir {

enum class TimeZone : int { Morning = 0, Afternoon = 1, Night = 2, Num = 3, Both = 4 };

template <>
struct EnumNames<TimeZone> {
  static constexpr std::string_view names[] = {"Morning", "Afternoon", "Night", "Num", "Both"};
};

}  // namespace virir
