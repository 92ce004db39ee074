#pragma once
// The phone shell's states: one per app, and two that leave the home scene's screens. Also the
// type of the messenger's back target.

#include "engine/scene/field_traits.h"

#include <string_view>

namespace virir {

enum class VIRIR_OS_State : int {
  Init = 0,
  MainMenu,
  AdvMap,
  Messenger,
  GiftChoose,
  Gallery,
  Setting,
  Monitoring,
  Visitation,
  Dream,
};

template <>
struct EnumNames<VIRIR_OS_State> {
  static constexpr std::string_view names[] = {"Init",       "MainMenu", "AdvMap",  "Messenger",
                                               "GiftChoose", "Gallery",  "Setting", "Monitoring",
                                               "Visitation", "Dream"};
};

}  // namespace virir
