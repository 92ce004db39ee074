#pragma once
// Square pages of 8-bit coverage that glyph bitmaps are packed into, shelf by shelf. Each page
// remembers the region changed since a renderer last uploaded it.
//
// The pages are few: when they are full, the one used least recently is emptied for the next
// glyph, and its glyphs are rasterised again when they are next wanted. A page used in the frame
// under way is never emptied, so that text already built for the frame keeps its pictures; when
// every page is, another opens.

#include "engine/math.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace virir {

struct AtlasPage {
  int size = 0;                 // width and height
  std::vector<uint8_t> pixels;  // size * size, first row first
  std::optional<PixelRect> dirty;
};

class GlyphAtlas {
 public:
  explicit GlyphAtlas(int page_size = 1024, int max_pages = 4);

  struct Slot {
    int page = 0;
    PixelRect rect;
    bool emptied = false;  // the page was emptied for it: what was placed there before is gone
  };
  /// Copies a w x h bitmap (rows of w bytes) into the first page with room; when none has, into a
  /// new page or the least recently used one, emptied. None if it is larger than a page.
  std::optional<Slot> Insert(int w, int h, const uint8_t* pixels);
  /// Marks a page as used in the frame under way, as Insert does its own.
  void Use(int index) { pages_[size_t(index)].used = frame_; }
  /// Begins the next frame: pages that only earlier frames used may be emptied.
  void NextFrame() { ++frame_; }
  /// Counts the times a page was emptied: a glyph placed under another count is gone.
  uint32_t Epoch(int index) const { return pages_[size_t(index)].epoch; }

  int PageSize() const { return page_size_; }
  int PageCount() const { return int(pages_.size()); }
  const AtlasPage& Page(int index) const { return pages_[size_t(index)].page; }
  /// The region of a page changed since the last call, which clears it.
  std::optional<PixelRect> TakeDirty(int index);
  /// Forgets every glyph; the pages stay, blank and wholly dirty.
  void Clear();
  int MaxPages() const { return max_pages_; }

 private:
  struct Shelf {
    int y, height, used;
  };
  struct PageState {
    AtlasPage page;
    std::vector<Shelf> shelves;
    uint64_t used = 0;  // the frame that last used it
    uint32_t epoch = 0;
  };
  std::optional<PixelRect> Place(PageState& p, int w, int h);
  // The page to empty for a glyph when every page is full, or none.
  PageState* LeastRecentlyUsed();
  void Empty(PageState& p);

  int page_size_;
  int max_pages_;
  uint64_t frame_ = 0;
  std::vector<PageState> pages_;
};

}  // namespace virir
