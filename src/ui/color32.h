#pragma once
/// A colour with 8-bit channels, as the colour table stores it.

#include "engine/math.h"

#include <cstdint>

namespace virir {

struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;

  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Color32&) const = default;
};

}  // namespace virir
