#pragma once
// Where something sits inside a box: one of nine places, shared by text and by layout groups.

#include "engine/math.h"
#include "engine/scene/field_traits.h"

#include <cstdint>
#include <string_view>

namespace virir {

enum class Alignment : uint8_t {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};

template <>
struct EnumNames<Alignment> {
  static constexpr std::string_view names[] = {"TopLeft",    "Top",    "TopRight",
                                               "Left",       "Center", "Right",
                                               "BottomLeft", "Bottom", "BottomRight"};
};

/// The place as fractions of the box: x from the left, y from the bottom (0, 0.5 or 1).
inline Vec2 AlignmentFraction(Alignment a) {
  const int i = int(a);
  return {float(i % 3) * 0.5f, 1.0f - float(i / 3) * 0.5f};
}

}  // namespace virir
