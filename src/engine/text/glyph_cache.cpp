/*
 * Maps a face, glyph, size and style to a place in the atlas, rasterising on a miss. A hit marks
 * the page as used in this frame; a miss renders, inserts, drops the entries of a page that was
 * emptied to make room, and stores the new entry.
 */
#include "engine/text/glyph_cache.h"

#include <cmath>

namespace virir {

size_t GlyphCache::KeyHash::operator()(const Key& k) const {
  uint64_t h = (uint64_t(k.face) << 32) ^ k.glyph;
  h ^= (uint64_t(uint32_t(k.size)) << 8 | k.flags) * 0x9E3779B97F4A7C15ull;
  h ^= h >> 29;
  return size_t(h * 0xBF58476D1CE4E5B9ull);
}

const CachedGlyph& GlyphCache::Get(const PositionedGlyph& glyph, float scale) {
  return Get(*glyph.face, glyph.glyph, glyph.size * scale, glyph.embolden, glyph.italic);
}

const CachedGlyph& GlyphCache::Get(const FontFace& face, uint32_t glyph, float pixel_size,
                                   bool embolden, bool italic) {
  // Sizes that differ by less than 1/64 pixel share their bitmaps, as FreeType cannot tell them
  // apart.
  const Key key{face.Id(), glyph, int32_t(std::lround(pixel_size * 64)),
                uint8_t((embolden ? 1 : 0) | (italic ? 2 : 0))};
  const auto found = glyphs_.find(key);
  if (found != glyphs_.end()) {
    // Entries without a bitmap have page -1, which must not be used as an index.
    if (found->second.page >= 0) atlas_.Use(found->second.page);
    return found->second;
  }

  CachedGlyph out;
  // Rendering at the rounded size makes the bitmap independent of which request came first: 20.005
  // becomes 1280 / 64 = 20.
  const GlyphBitmap bitmap = face.Render(glyph, float(key.size) / 64.0f, embolden, italic);
  if (const auto slot = atlas_.Insert(bitmap.width, bitmap.height, bitmap.pixels.data())) {
    // This must precede the emplace below, or the new glyph would be erased with the old ones.
    if (slot->emptied)
      std::erase_if(glyphs_, [&](const auto& entry) { return entry.second.page == slot->page; });
    const float inv = 1.0f / float(atlas_.PageSize());
    out.page = slot->page;
    out.epoch = atlas_.Epoch(slot->page);
    out.rect = slot->rect;
    out.uv_min = {float(slot->rect.x) * inv, float(slot->rect.y) * inv};
    out.uv_max = {float(slot->rect.x + slot->rect.w) * inv,
                  float(slot->rect.y + slot->rect.h) * inv};
    out.left = bitmap.left;
    out.top = bitmap.top;
  }
  // Glyphs that got no slot are stored as well, so they are not rendered again at each request.
  return glyphs_.emplace(key, out).first->second;
}

void GlyphCache::Clear() {
  glyphs_.clear();
  atlas_.Clear();
}

}  // namespace virir
