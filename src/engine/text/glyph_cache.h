#pragma once
// Glyphs rasterised at the size they take on the screen, packed into atlas pages for a renderer to
// upload. Layout works in logical pixels (the 1080-wide screen); `scale` is screen pixels per
// logical pixel, so text stays sharp in a window of any size.
//
// To draw a PositionedGlyph at logical `origin` (the box's top left, y down):
//   pen  = round((origin + glyph.position) * scale)          screen pixels
//   quad = pen.x + left .. + rect.w,  pen.y - top .. + rect.h
// sampled from `uv_min` to `uv_max` of page `page`. The glyph stays there until the atlas empties
// the page (its epoch moves on), which it does only in a later frame than one that used the glyph.

#include "engine/math.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

#include <cstdint>
#include <unordered_map>

namespace virir {

struct CachedGlyph {
  int page = -1;       // -1: nothing to draw (a space, or too big for a page)
  uint32_t epoch = 0;  // the page's when the glyph was placed
  PixelRect rect;
  Vec2 uv_min{0}, uv_max{0};  // v grows with the page's rows
  int left = 0, top = 0;      // from the pen to the bitmap's top left, in screen pixels, y up
};

class GlyphCache {
 public:
  explicit GlyphCache(int page_size = 1024, int max_pages = 4) : atlas_(page_size, max_pages) {}

  /// The glyph at `glyph.size * scale` pixels, rasterised on first use and again after its page
  /// was emptied; its page counts as used in this frame.
  const CachedGlyph& Get(const PositionedGlyph& glyph, float scale);
  const CachedGlyph& Get(const FontFace& face, uint32_t glyph, float pixel_size, bool embolden,
                         bool italic);

  const GlyphAtlas& Atlas() const { return atlas_; }
  /// See GlyphAtlas::TakeDirty.
  std::optional<PixelRect> TakeDirty(int page) { return atlas_.TakeDirty(page); }
  /// See GlyphAtlas::Use, NextFrame and Epoch.
  void Use(int page) { atlas_.Use(page); }
  void NextFrame() { atlas_.NextFrame(); }
  uint32_t Epoch(int page) const { return atlas_.Epoch(page); }
  /// Forgets every glyph, say when the scale changes; pages are reused.
  void Clear();
  size_t GlyphCount() const { return glyphs_.size(); }

 private:
  struct Key {
    uint32_t face, glyph;
    int32_t size;  // 1/64 pixel
    uint8_t flags;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };

  GlyphAtlas atlas_;
  std::unordered_map<Key, CachedGlyph, KeyHash> glyphs_;
};

}  // namespace virir
