/*
 * Lays text out with the font and turns each glyph into a textured box on an atlas page of the
 * glyph cache. Measure and Build share the same layout settings, so the measured size matches what
 * is built. Built glyphs carry the epoch of their page, by which Keep tells whether they can still
 * be shown.
 */
#include "engine/ui/font_text_engine.h"

#include "engine/assets/asset.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"

#include <cmath>

namespace virir {

namespace {
LayoutSettings ToLayout(const TextSettings& s) {
  LayoutSettings l;
  l.size = s.size;
  l.color = s.color;
  l.width = s.width;
  l.height = s.height;
  // The alignment counts row by row, three to a row: 5 gives horizontal 5 % 3 = 2 and vertical 5 /
  // 3 = 1.
  const int a = int(s.alignment);
  l.h_align = static_cast<HAlign>(a % 3);
  l.v_align = static_cast<VAlign>(a / 3);
  l.line_spacing = s.line_spacing;
  l.wrap = s.wrap;
  l.truncate = s.truncate;
  return l;
}
}  // namespace

FontTextEngine::FontTextEngine(std::shared_ptr<const Font> font, int page_size, int max_pages)
    : font_(std::move(font)), cache_(std::make_unique<GlyphCache>(page_size, max_pages)) {}

// Defined here because the header only declares GlyphCache and Texture, and unique_ptr needs the
// full types to delete them.
FontTextEngine::~FontTextEngine() = default;

TextMetrics FontTextEngine::Measure(std::string_view rich, const TextSettings& settings) {
  const TextLayout layout = LayOutText(*font_, rich, ToLayout(settings));
  return {layout.size, layout.overflows};
}

void FontTextEngine::Build(std::string_view rich, const TextSettings& settings,
                           float pixels_per_unit, std::vector<TextGlyph>& out) {
  const float scale = pixels_per_unit > 0 ? pixels_per_unit : 1;
  const TextLayout layout = LayOutText(*font_, rich, ToLayout(settings));
  // The caller's list may already hold glyphs; only those from here on get their atlas set below.
  const size_t first = out.size();
  std::vector<int> pages;
  for (const PositionedGlyph& g : layout.glyphs) {
    const CachedGlyph& c = cache_->Get(g, scale);
    if (c.page < 0) continue;
    // Pens on whole pixels keep the glyphs sharp; the bitmap hangs from the pen.
    const Vec2 pen(std::round(g.position.x * scale), std::round(g.position.y * scale));
    TextGlyph t;
    // Rounded in pixels, then divided back into units: at scale 2, x = 10.3 gives a pen at 21, and
    // a left offset of 1 puts the box at 11.
    t.box = {(pen.x + float(c.left)) / scale, (pen.y - float(c.top)) / scale,
             float(c.rect.w) / scale, float(c.rect.h) / scale};
    t.uv = {c.uv_min.x, c.uv_min.y, c.uv_max.x - c.uv_min.x, c.uv_max.y - c.uv_min.y};
    t.epoch = c.epoch;
    t.color = g.color;
    t.text_index = g.text_index;
    out.push_back(t);
    pages.push_back(c.page);
  }
  // Pages once every new glyph is in them, so that each is copied at most once.
  for (size_t i = 0; i < pages.size(); ++i) out[first + i].atlas = Page(pages[i]);
}

void FontTextEngine::BeginFrame() { cache_->NextFrame(); }

// Checks every glyph before marking any page as used, so a refused list marks none. Runs of glyphs
// on one page look it up once.
bool FontTextEngine::Keep(std::span<const TextGlyph> glyphs) {
  const Texture* last = nullptr;
  int page = -1;
  for (const TextGlyph& g : glyphs) {
    if (!g.atlas) continue;
    if (g.atlas != last) last = g.atlas, page = PageOf(g.atlas);
    if (page < 0 || cache_->Epoch(page) != g.epoch) return false;
  }
  last = nullptr;
  for (const TextGlyph& g : glyphs)
    if (g.atlas && g.atlas != last) cache_->Use(PageOf(last = g.atlas));
  return true;
}

int FontTextEngine::PageOf(const Texture* texture) const {
  for (size_t i = 0; i < pages_.size(); ++i)
    if (pages_[i].get() == texture) return int(i);
  return -1;
}

const Texture* FontTextEngine::Page(int index) {
  // Textures are added in order without gaps, so an index in pages_ is also the atlas page's
  // index.
  while (int(pages_.size()) <= index) {
    const int n = int(pages_.size());
    auto t = std::make_unique<Texture>();
    t->name = "glyphs " + std::to_string(n);
    t->coverage = true;
    t->width = t->height = cache_->Atlas().PageSize();
    t->decode = [this, n] { return cache_->Atlas().Page(n).pixels; };
    pages_.push_back(std::move(t));
  }
  Texture& t = *pages_[size_t(index)];
  if (cache_->TakeDirty(index)) ++t.version;
  return &t;
}

}  // namespace virir
