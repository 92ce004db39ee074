#pragma once
// Pixels read back from a render target, and writing them as a PNG file for screenshots.

#include "engine/math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace virir {

/// RGBA8, rows from the top of the picture down.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;

  /// x from the left, y from the top; clear outside the picture.
  Color At(int x, int y) const;
};

/// Writes an 8-bit RGBA PNG. On failure returns false and says why in error (naming the file).
bool WritePng(const Image& image, const std::string& path, std::string* error = nullptr);

}  // namespace virir
