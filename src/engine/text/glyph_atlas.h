#pragma once
// Square pages of 8-bit coverage that glyph bitmaps are packed into, shelf by shelf. Each page
// remembers the region changed since a renderer last uploaded it.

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
  explicit GlyphAtlas(int page_size = 1024);

  struct Slot {
    int page = 0;
    PixelRect rect;
  };
  /// Copies a w x h bitmap (rows of w bytes) into the first page with room, opening a new page when
  /// none has; none if it is larger than a page.
  std::optional<Slot> Insert(int w, int h, const uint8_t* pixels);

  int PageSize() const { return page_size_; }
  int PageCount() const { return int(pages_.size()); }
  const AtlasPage& Page(int index) const { return pages_[size_t(index)].page; }
  /// The region of a page changed since the last call, which clears it.
  std::optional<PixelRect> TakeDirty(int index);
  /// Forgets every glyph; the pages stay, blank and wholly dirty.
  void Clear();

 private:
  struct Shelf {
    int y, height, used;
  };
  struct PageState {
    AtlasPage page;
    std::vector<Shelf> shelves;
  };
  std::optional<PixelRect> Place(PageState& p, int w, int h);

  int page_size_;
  std::vector<PageState> pages_;
};

}  // namespace virir
