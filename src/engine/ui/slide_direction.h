#pragma once
// Which way a slider or a scroll bar grows as its value rises.

#include "engine/scene/field_traits.h"

#include <cstdint>
#include <string_view>

namespace virir {

enum class SlideDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

template <>
struct EnumNames<SlideDirection> {
  static constexpr std::string_view names[] = {"LeftToRight", "RightToLeft", "BottomToTop",
                                               "TopToBottom"};
};

inline int SlideAxis(SlideDirection d) {
  return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft ? 0 : 1;
}
inline bool SlideReversed(SlideDirection d) {
  return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}

}  // namespace virir
