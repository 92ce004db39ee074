#pragma once
// Loaded content, shared and immutable: pictures, sprites and the rest. A field that refers to an
// asset holds std::shared_ptr<const T>; what nothing holds any more is freed between scenes.

#include "engine/math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace virir {

/// A picture in memory: RGBA8 with straight alpha, or one byte of coverage a pixel (a glyph page).
/// A picture read from a file keeps the file's bytes and can decode its pixels again: the
/// presenter drops them once it has uploaded them, since the device's copy is the one drawn.
struct Texture : std::enable_shared_from_this<Texture> {
  Texture();
  Texture(const Texture& other);
  Texture& operator=(const Texture& other);

  /// Unique for the life of the process: the presenter keys its uploads by it, never by address.
  uint64_t Serial() const { return serial_; }
  /// The pixels, decoded again if they were dropped; empty when they cannot be had.
  std::vector<uint8_t> Pixels() const;
  /// Frees the pixels of a picture that can decode them again; others keep theirs. Pixels on
  /// their way from DecodeAhead go too.
  void DropPixels() const;
  /// For a picture about to be shown: starts decoding its pixels again on another thread, `post`
  /// handing it the job, so that the next Pixels() takes them rather than decoding them itself.
  /// That call waits for a job under way, but decodes by itself in place of one not yet begun (a
  /// queue may hold others before it). Does nothing for a picture that has its pixels, cannot
  /// decode them or is already on it.
  void DecodeAhead(const std::function<void(std::function<void()>)>& post) const;
  /// Whether pixels decoded ahead have arrived, so that Pixels() would not wait.
  bool DecodedAhead() const;

  std::string name;
  int width = 0, height = 0;
  bool coverage = false;  // one byte a pixel
  // width * height * (coverage ? 1 : 4), rows from the top; empty once dropped. Mutable because
  // dropping them and decoding them again change no pixel that anyone sees.
  mutable std::vector<uint8_t> pixels;
  mutable uint64_t version = 1;  // bumped when the pixels change, so they are uploaded again
  /// Makes the pixels again from the file's bytes; null for a picture made in memory. A function
  /// of those bytes alone, which DecodeAhead runs on another thread.
  std::function<std::vector<uint8_t>()> decode;

 private:
  uint64_t serial_;
  struct Ahead;
  mutable std::shared_ptr<Ahead> ahead_;  // a copy of the picture starts without it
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
