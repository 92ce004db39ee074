/*
 * Packs glyph bitmaps into square pages and tracks which pixels changed. Insert offers the bitmap
 * to each page in turn through Place; when none takes it, a stale page is emptied or a new one
 * appended, and Place runs again there. The copied rows then widen the page's dirty rectangle,
 * which TakeDirty hands over and resets. Reuse depends on the frame counter: pages become
 * candidates for emptying only once NextFrame has moved past the frame stamped on them.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace virir {

namespace {

// Blank pixels between glyphs, so that filtering one never samples its neighbour.
constexpr int kPadding = 1;

// The result is one bounding box, so it may cover untouched pixels: {0,0,10,10} with {20,0,5,5}
// gives {0,0,25,10}.
void Grow(std::optional<PixelRect>& dirty, const PixelRect& r) {
  if (!dirty) {
    dirty = r;
    return;
  }
  const int x0 = std::min(dirty->x, r.x), y0 = std::min(dirty->y, r.y);
  const int x1 = std::max(dirty->x + dirty->w, r.x + r.w);
  const int y1 = std::max(dirty->y + dirty->h, r.y + r.h);
  dirty = PixelRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

GlyphAtlas::GlyphAtlas(int page_size, int max_pages)
    : page_size_(std::max(page_size, 16)), max_pages_(std::max(max_pages, 1)) {}

std::optional<PixelRect> GlyphAtlas::Place(PageState& p, int w, int h) {
  const int pw = w + kPadding, ph = h + kPadding;
  // The lowest shelf that is tall enough but not much taller, so small glyphs do not waste big
  // ones.
  Shelf* best = nullptr;
  for (Shelf& s : p.shelves) {
    // With ph = 21, shelves 21 to 33 high qualify.
    if (s.height >= ph && s.height <= ph + ph / 2 + 2 && page_size_ - s.used >= pw) {
      if (!best || s.height < best->height) best = &s;
    }
  }
  if (!best) {
    const int top = p.shelves.empty() ? 0 : p.shelves.back().y + p.shelves.back().height;
    // Refusing before the push leaves the page unchanged. Width needs no test here, since Insert
    // has already checked it against an empty shelf.
    if (top + ph > page_size_) return std::nullopt;
    p.shelves.push_back({top, ph, 0});
    best = &p.shelves.back();
  }
  const PixelRect r{best->used, best->y, w, h};
  best->used += pw;
  return r;
}

GlyphAtlas::PageState* GlyphAtlas::LeastRecentlyUsed() {
  // Null here makes Insert open another page while the limit allows it, before any glyph is thrown
  // away.
  if (int(pages_.size()) < max_pages_) return nullptr;
  PageState* oldest = nullptr;
  for (PageState& p : pages_)
    if (p.used < frame_ && (!oldest || p.used < oldest->used)) oldest = &p;
  return oldest;
}

void GlyphAtlas::Empty(PageState& p) {
  std::fill(p.page.pixels.begin(), p.page.pixels.end(), uint8_t(0));
  p.shelves.clear();
  p.page.dirty = PixelRect{0, 0, page_size_, page_size_};
  ++p.epoch;
}

std::optional<GlyphAtlas::Slot> GlyphAtlas::Insert(int w, int h, const uint8_t* pixels) {
  // These bounds guarantee that the second Place, on a blank page, succeeds, so `rect` can be
  // dereferenced below.
  if (w <= 0 || h <= 0 || w + kPadding > page_size_ || h + kPadding > page_size_) {
    return std::nullopt;
  }
  std::optional<PixelRect> rect;
  size_t index = 0;
  for (size_t i = 0; i < pages_.size() && !rect; ++i) {
    rect = Place(pages_[i], w, h);
    index = i;
  }
  bool emptied = false;
  if (!rect) {
    if (PageState* oldest = LeastRecentlyUsed()) {
      Empty(*oldest);
      emptied = true;
      index = size_t(oldest - pages_.data());
    } else {
      PageState fresh;
      fresh.page.size = page_size_;
      fresh.page.pixels.assign(size_t(page_size_) * size_t(page_size_), 0);
      pages_.push_back(std::move(fresh));
      index = pages_.size() - 1;
    }
    rect = Place(pages_[index], w, h);
  }
  PageState& state = pages_[index];
  state.used = frame_;
  AtlasPage& page = state.page;
  for (int row = 0; row < h; ++row) {
    std::memcpy(page.pixels.data() + size_t(rect->y + row) * size_t(page_size_) + size_t(rect->x),
                pixels + size_t(row) * size_t(w), size_t(w));
  }
  Grow(page.dirty, *rect);
  return Slot{int(index), *rect, emptied};
}

std::optional<PixelRect> GlyphAtlas::TakeDirty(int index) {
  return std::exchange(pages_[size_t(index)].page.dirty, std::nullopt);
}

void GlyphAtlas::Clear() {
  // Unlike eviction, this also empties pages used in the current frame; their epochs move on too.
  for (PageState& p : pages_) Empty(p);
}

}  // namespace virir
