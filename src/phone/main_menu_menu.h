#pragma once
// The home screen's menu buttons, in the order of the button list.

#include "engine/scene/field_traits.h"

#include <string_view>

namespace virir {

enum class MainMenuMenu : int {
  Setting = 0,
  Gallery,
  Messenger,
  AdventureMap,
  Monitoring,
  Dream,
  Visitation,
  TimeWarp,
  Num,
  _Invalid = -1,
};

}  // namespace virir
