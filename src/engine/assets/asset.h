#pragma once
// Loaded content, shared and immutable: pictures, sprites and the rest. A field that refers to an
// asset holds std::shared_ptr<const T>; what nothing holds any more is freed between scenes.

#include "engine/math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace virir {

/// A picture in memory: RGBA8 with straight alpha, or one byte of coverage a pixel (a glyph page).
/// A large picture may drop its pixels once the presenter has uploaded them.
struct Texture {
  Texture();
  Texture(const Texture& other);
  Texture& operator=(const Texture& other);

  /// Unique for the life of the process: the presenter keys its uploads by it, never by address.
  uint64_t Serial() const { return serial_; }

  std::string name;
  int width = 0, height = 0;
  bool coverage = false;         // one byte a pixel
  std::vector<uint8_t> pixels;   // width * height * (coverage ? 1 : 4), rows from the top
  mutable uint64_t version = 1;  // bumped when the pixels change, so they are uploaded again

 private:
  uint64_t serial_;
};

/// A named region of a texture; one texture can hold many sprites.
struct Sprite {
  std::string name;
  std::shared_ptr<const Texture> texture;
  Rect rect;  // in texture pixels, x and y from the top left corner, as a picture is read
  Vec2 pivot{0.5f, 0.5f};     // fraction of the rect
  Vec4 border{0};             // 9-slice borders in pixels: left, bottom, right, top
  float pixels_per_unit = 1;  // UI units per pixel (the design is 1080 wide)
};

}  // namespace virir
