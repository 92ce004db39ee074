/*
 * Checks the way of a glyph from bitmap to picture. GlyphAtlas packs bitmaps into square pages of
 * coverage bytes, records changed regions for TakeDirty, and uses NextFrame and Use to decide
 * which page may be emptied. GlyphCache rasterises a glyph once per screen size and style and
 * stores it in such an atlas. The final test lays out rich text, fetches its glyphs from the cache
 * and blends them onto a Canvas.
 */
#include "engine/text/glyph_cache.h"

#include "engine/text/glyph_atlas.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "test_fonts.h"

#include <gtest/gtest.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace virir {
namespace {

// A page stores its rows one after another without gaps, one byte per pixel: (3, 2) on a 64-pixel
// page is byte 2 * 64 + 3 = 131. The caller must keep x and y inside the page.
uint8_t At(const AtlasPage& page, int x, int y) {
  return page.pixels[size_t(y) * size_t(page.size) + size_t(x)];
}

TEST(GlyphAtlas, PacksWithoutOverlapAndOpensPagesWhenFull) {
  GlyphAtlas atlas(64);
  struct Placed {
    GlyphAtlas::Slot slot;
    uint8_t value;
  };
  std::vector<Placed> placed;
  for (int i = 0; i < 60; ++i) {
    // Widths run from 3 to 15 and heights from 4 to 14 in a fixed mixed order, so a failure
    // repeats exactly.
    const int w = 3 + (i * 7) % 13, h = 4 + (i * 5) % 11;
    // Values 1 to 60 differ from each other and from 0, the value of a blank pixel, so any
    // overwriting shows up.
    const uint8_t value = uint8_t(i + 1);
    const std::vector<uint8_t> pixels(size_t(w * h), value);
    const auto slot = atlas.Insert(w, h, pixels.data());
    ASSERT_TRUE(slot) << i;
    EXPECT_GE(slot->rect.x, 0);
    EXPECT_GE(slot->rect.y, 0);
    EXPECT_LE(slot->rect.x + w, 64);
    EXPECT_LE(slot->rect.y + h, 64);
    placed.push_back({*slot, value});
  }
  // The rectangles cover 4592 pixels in all, more than the 64 * 64 = 4096 of one page.
  EXPECT_GT(atlas.PageCount(), 1);
  // Every rectangle still holds its own pixels, so none was written over by another.
  for (const Placed& p : placed) {
    const AtlasPage& page = atlas.Page(p.slot.page);
    for (int y = 0; y < p.slot.rect.h; ++y) {
      for (int x = 0; x < p.slot.rect.w; ++x) {
        ASSERT_EQ(At(page, p.slot.rect.x + x, p.slot.rect.y + y), p.value);
      }
    }
  }
}

TEST(GlyphAtlas, RefusesWhatCannotFit) {
  GlyphAtlas atlas(64);
  const std::vector<uint8_t> pixels(64 * 64, 1);
  EXPECT_FALSE(atlas.Insert(64, 8, pixels.data()));  // no room left for the padding
  EXPECT_FALSE(atlas.Insert(0, 8, pixels.data()));
  // 63 fits where 64 did not, so the padding costs one pixel in each direction.
  EXPECT_TRUE(atlas.Insert(63, 63, pixels.data()));
}

TEST(GlyphAtlas, RecordsDirtyRegionsUntilTaken) {
  GlyphAtlas atlas(128);
  const std::vector<uint8_t> pixels(20 * 20, 255);
  const auto a = atlas.Insert(10, 12, pixels.data());
  const auto b = atlas.Insert(20, 8, pixels.data());
  ASSERT_TRUE(a && b);
  // Both inserts come back as one region. It must contain both rectangles but may also span
  // untouched pixels between them, so the loop tests bounds and not equality.
  const auto dirty = atlas.TakeDirty(0);
  ASSERT_TRUE(dirty);
  for (const PixelRect& r : {a->rect, b->rect}) {
    EXPECT_LE(dirty->x, r.x);
    EXPECT_LE(dirty->y, r.y);
    EXPECT_GE(dirty->x + dirty->w, r.x + r.w);
    EXPECT_GE(dirty->y + dirty->h, r.y + r.h);
  }
  // Taking the region resets it, so a second call has nothing to report.
  EXPECT_FALSE(atlas.TakeDirty(0));

  const auto c = atlas.Insert(5, 5, pixels.data());
  EXPECT_EQ(atlas.TakeDirty(0), c->rect);

  atlas.Clear();
  // Clearing changes every pixel, so the whole page is dirty, and a copy kept elsewhere would lose
  // its old glyphs too.
  EXPECT_EQ(atlas.TakeDirty(0), (PixelRect{0, 0, 128, 128}));
  EXPECT_EQ(At(atlas.Page(0), a->rect.x, a->rect.y), 0);
}

// A 64-pixel page holds four 30 x 30 glyphs, two rows of two with their padding.
TEST(GlyphAtlas, EmptiesTheLeastRecentlyUsedPageButNeverOneUsedInThisFrame) {
  // The second argument is a page count that the atlas may exceed, as the third page below shows.
  GlyphAtlas atlas(64, 2);
  const std::vector<uint8_t> pixels(30 * 30, 7);
  // An ASSERT cannot be used in a lambda that returns a value, so a failed insert is reported and
  // an empty slot stands in.
  auto insert = [&] {
    const auto slot = atlas.Insert(30, 30, pixels.data());
    EXPECT_TRUE(slot);
    return slot.value_or(GlyphAtlas::Slot{});
  };
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(insert().emptied) << i;
  EXPECT_EQ(atlas.PageCount(), 2);
  // Both pages were used in this frame: a third opens rather than lose a glyph it shows.
  EXPECT_EQ(insert().page, 2);
  EXPECT_EQ(atlas.PageCount(), 3);
  // With the insert that opened page 2 these make four, so all three pages are full when the next
  // frame starts.
  for (int i = 0; i < 3; ++i) insert();

  // From here no page counts as used until Use or an insert marks it. Pages 0 and 2 are marked,
  // which leaves page 1 as the one that may be emptied. Its dirty region is taken first, so that
  // the check below sees just what the emptying recorded.
  atlas.NextFrame();
  atlas.Use(0);
  atlas.Use(2);
  (void)atlas.TakeDirty(1);
  const GlyphAtlas::Slot slot = insert();
  EXPECT_TRUE(slot.emptied);
  EXPECT_EQ(slot.page, 1) << "the page this frame has not used";
  EXPECT_EQ(slot.rect, (PixelRect{0, 0, 30, 30}));
  // The epoch rises when a page is emptied, so a holder of an old rectangle can tell that its
  // pixels are gone. Page 0 was not emptied and stays at 0.
  EXPECT_EQ(atlas.Epoch(1), 1u);
  EXPECT_EQ(atlas.Epoch(0), 0u);
  EXPECT_EQ(atlas.TakeDirty(1), (PixelRect{0, 0, 64, 64}));
  EXPECT_EQ(At(atlas.Page(1), 40, 40), 0) << "the old glyphs are wiped, padding and all";
  EXPECT_EQ(At(atlas.Page(1), 0, 0), 7);
  EXPECT_EQ(atlas.PageCount(), 3);
  // Page 1 holds one glyph after the emptying, so it has room for exactly three more. Inserting
  // also counts as use, so then no page may be emptied and a fourth opens.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(insert().emptied);
  EXPECT_EQ(insert().page, 3) << "every page is used in this frame again";
}

class GlyphCacheTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(test::TcRegular()); }

  // The text must lay out to exactly one glyph. It is returned by value because the layout ends
  // with this call, and at() throws on an empty layout where [] would read past the end.
  PositionedGlyph Glyph(const char* text, float size = 40) {
    LayoutSettings s;
    s.size = size;
    const TextLayout layout = LayOutText(font_, text, s);
    EXPECT_EQ(layout.glyphs.size(), 1u);
    return layout.glyphs.at(0);
  }

  Font font_{test::TcRegular()};
  // The page size, 512, is also the divisor in the texture coordinate checks below.
  GlyphCache cache_{512};
};

TEST_F(GlyphCacheTest, RasterisesOnceAtTheScreenSize) {
  const PositionedGlyph g = Glyph("聯");
  // Size 40 at scale 1.5 is 60 pixels on screen. The reference is still read after later calls add
  // glyphs, so entries must keep their address while the cache grows.
  const CachedGlyph& first = cache_.Get(g, 1.5f);
  const CachedGlyph& again = cache_.Get(g, 1.5f);
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(cache_.GlyphCount(), 1u);

  // The atlas holds exactly the bitmap of the glyph at 60 pixels.
  const GlyphBitmap bitmap = g.face->Render(g.glyph, 60, false, false);
  ASSERT_EQ(first.page, 0);
  ASSERT_EQ(first.rect.w, bitmap.width);
  ASSERT_EQ(first.rect.h, bitmap.height);
  EXPECT_EQ(first.left, bitmap.left);
  EXPECT_EQ(first.top, bitmap.top);
  const AtlasPage& page = cache_.Atlas().Page(0);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      ASSERT_EQ(At(page, first.rect.x + x, first.rect.y + y),
                bitmap.pixels[size_t(y * bitmap.width + x)]);
    }
  }
  EXPECT_FLOAT_EQ(first.uv_min.x, float(first.rect.x) / 512);
  EXPECT_FLOAT_EQ(first.uv_max.y, float(first.rect.y + first.rect.h) / 512);

  // The same glyph at 40 * 3 = 120 pixels is an entry of its own, since a bitmap is stored for one
  // screen size.
  const CachedGlyph& doubled = cache_.Get(g, 3.0f);
  EXPECT_EQ(cache_.GlyphCount(), 2u);
  EXPECT_NEAR(doubled.rect.h, first.rect.h * 2, 2);

  PositionedGlyph italic = g;
  italic.italic = true;
  EXPECT_GT(cache_.Get(italic, 1.5f).rect.w, first.rect.w);
  EXPECT_EQ(cache_.GlyphCount(), 3u);
}

TEST_F(GlyphCacheTest, EmptyGlyphsTakeNoSpace) {
  std::vector<ShapedGlyph> shaped;
  font_.Regular().Shape(U" ", 0, 1, shaped);
  ASSERT_EQ(shaped.size(), 1u);
  // Page -1 marks a glyph without ink. Users must test for it before they ask the atlas for a
  // page, as Canvas::Draw does.
  EXPECT_EQ(cache_.Get(font_.Regular(), shaped[0].glyph, 40, false, false).page, -1);
  EXPECT_EQ(cache_.Atlas().PageCount(), 0);
}

// Draws laid-out text from the atlas the way a renderer would, onto an RGB canvas.
struct Canvas {
  int width, height;
  std::vector<float> rgb;

  Canvas(int w, int h, Color fill) : width(w), height(h), rgb(size_t(w * h) * 3) {
    for (size_t i = 0; i < size_t(w * h); ++i) {
      rgb[i * 3] = fill.r, rgb[i * 3 + 1] = fill.g, rgb[i * 3 + 2] = fill.b;
    }
  }

  // Returns the bounds of the ink drawn, in canvas pixels.
  PixelRect Draw(GlyphCache& cache, const TextLayout& layout, Vec2 origin, float scale) {
    // The bounds start inside out, so the first inked pixel sets all four. If nothing is drawn,
    // the returned width and height are negative.
    int x0 = width, y0 = height, x1 = 0, y1 = 0;
    for (const PositionedGlyph& g : layout.glyphs) {
      const CachedGlyph& c = cache.Get(g, scale);
      if (c.page < 0) continue;
      const AtlasPage& page = cache.Atlas().Page(c.page);
      // The pen position is rounded to whole pixels, so bitmap pixels map one to one onto the
      // canvas. left moves right from the pen; top is measured upwards from the baseline and so is
      // subtracted, as y grows downwards.
      const int px = int(std::lround((origin.x + g.position.x) * scale)) + c.left;
      const int py = int(std::lround((origin.y + g.position.y) * scale)) - c.top;
      for (int y = 0; y < c.rect.h; ++y) {
        for (int x = 0; x < c.rect.w; ++x) {
          const float a = float(At(page, c.rect.x + x, c.rect.y + y)) / 255.0f * g.color.a;
          const int cx = px + x, cy = py + y;
          if (a <= 0 || cx < 0 || cy < 0 || cx >= width || cy >= height) continue;
          float* p = &rgb[size_t(cy * width + cx) * 3];
          // Moves each channel towards the text colour by the share a: from 0.2 towards 1.0 with a
          // = 0.5 gives 0.6.
          p[0] += (g.color.r - p[0]) * a;
          p[1] += (g.color.g - p[1]) * a;
          p[2] += (g.color.b - p[2]) * a;
          x0 = std::min(x0, cx), y0 = std::min(y0, cy);
          // The far edges are exclusive, hence the + 1.
          x1 = std::max(x1, cx + 1), y1 = std::max(y1, cy + 1);
        }
      }
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }

  void WritePng(const char* path) const {
    std::vector<uint8_t> bytes(rgb.size());
    for (size_t i = 0; i < rgb.size(); ++i) {
      bytes[i] = uint8_t(std::lround(std::clamp(rgb[i], 0.0f, 1.0f) * 255));
    }
    stbi_write_png(path, width, height, 3, bytes.data(), width * 3);
  }
};

// Set VIRIR_TEXT_SAMPLE to a file name to keep the picture and look at it.
TEST(TextSample, DrawsWrappedColouredChineseInsideItsBox) {
  ASSERT_TRUE(test::TcRegular() && test::TcBold());
  const Font font(test::TcRegular(), test::TcBold());
  LayoutSettings s;
  s.size = 46;
  s.color = *NamedColor("paper");
  s.width = 560;
  s.line_spacing = 1.1f;
  const std::string text =
      "「他們在軌道上待了四百天。接下來六週，<color=gold>聯絡員</color>就是你了。」\n"
      "<b>粗體</b>與<i>斜體 italic</i>，<size=30><color=mist>小一點的字</color></size>，"
      "<color=#F2705B>珊瑚色</color>。";
  const TextLayout layout = LayOutText(font, text, s);
  // The text has one line end, so at least two of the four lines come from wrapping at 560.
  EXPECT_GE(layout.lines.size(), 4u);

  const float scale = 0.75f;  // a 810 x 1440 window
  const Vec2 origin{40, 40};
  // The 80 is the origin's margin of 40 on both sides; the width becomes (560 + 80) * 0.75 = 480
  // pixels.
  Canvas canvas(int((s.width.value() + 80) * scale), int((layout.size.y + 80) * scale),
                *NamedColor("ink"));
  GlyphCache cache;
  const PixelRect ink = canvas.Draw(cache, layout, origin, scale);

  // The ink lies in the laid-out box (with room for the italic's lean and the font's overshoot).
  const float slack = 0.25f * s.size * scale;
  EXPECT_GE(ink.x, origin.x * scale - slack);
  EXPECT_GE(ink.y, origin.y * scale - slack);
  EXPECT_LE(ink.x + ink.w, (origin.x + layout.size.x) * scale + slack);
  EXPECT_LE(ink.y + ink.h, (origin.y + layout.size.y) * scale + slack);
  // The checks above would also pass for a small patch of ink, so the ink must span most of the
  // width.
  EXPECT_GT(ink.w, layout.size.x * scale * 0.8f);

  // The gold word is drawn in gold.
  int gold = 0;
  const Color want = *NamedColor("gold");
  for (size_t i = 0; i < canvas.rgb.size(); i += 3) {
    // Edge pixels are mixed with the background, so this counts mainly the fully covered insides
    // of the strokes.
    if (std::abs(canvas.rgb[i] - want.r) < 0.02f && std::abs(canvas.rgb[i + 1] - want.g) < 0.02f &&
        std::abs(canvas.rgb[i + 2] - want.b) < 0.02f) {
      ++gold;
    }
  }
  EXPECT_GT(gold, 100);

  if (const char* path = std::getenv("VIRIR_TEXT_SAMPLE")) canvas.WritePng(path);
}

}  // namespace
}  // namespace virir
