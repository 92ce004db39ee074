#pragma once
// The easing curves that the template tweens name, and how each bends a linear 0..1.

#include "engine/scene/field_traits.h"

#include <string_view>

namespace virir {

enum class TweenEaseType : int {
  easeOutCirc = 0,
  easeInCirc = 1,
  linear = 2,
  easeOutBack = 3,
  easeOutElastic = 4
};

template <>
struct EnumNames<TweenEaseType> {
  static constexpr std::string_view names[] = {"easeOutCirc", "easeInCirc", "linear", "easeOutBack",
                                               "easeOutElastic"};
};

/// The eased fraction for a linear `t` of 0..1.
float EaseTween(TweenEaseType ease, float t);

}  // namespace virir
