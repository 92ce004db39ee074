#pragma once
// Lays rich text out in a box: runs shaped, lines broken the Chinese way, aligned, and every glyph
// placed. Sizes and positions are logical pixels; rasterise at the screen's scale through the glyph
// cache. Positions are measured from the box's top left corner with y growing downwards, the way a
// screenshot is read; the UI flips them into its own space.

#include "engine/math.h"
#include "engine/text/font.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace virir {

enum class HAlign : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Top, Middle, Bottom };

struct LayoutSettings {
  float size = 44;               // base size in pixels, for text outside <size>
  Color color = Color::White();  // base colour, for text outside <color>
  std::optional<float> width;    // the box; none is unbounded
  std::optional<float> height;
  HAlign h_align = HAlign::Left;
  VAlign v_align = VAlign::Top;
  float line_spacing = 1;  // times the font's own line height
  bool wrap = true;        // wrap at the box's width
  bool truncate = false;   // leave out the lines that do not fit the box's height
};

struct PositionedGlyph {
  const FontFace* face = nullptr;  // owned by the font
  uint32_t glyph = 0;
  float size = 0;    // pixels
  Vec2 position{0};  // the pen on the baseline
  Color color;
  bool embolden = false;  // bold that the font has no face for
  bool italic = false;
  uint32_t text_index = 0;  // where its character starts in the visible text, in UTF-16 units
};

struct TextLine {
  uint32_t first_glyph = 0, glyph_count = 0;
  uint32_t text_begin = 0, text_end = 0;  // the visible text on it, in UTF-16 units
  float x = 0;                            // where it starts, after alignment
  float baseline = 0;
  float width = 0;  // trailing spaces left out
  float ascent = 0, descent = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;
  std::vector<PositionedGlyph> glyphs;  // in text order; spaces and line ends have none
  Vec2 size{0};                         // the widest line, and the height of all the lines shown
  bool overflows = false;  // wider than the box (a line that cannot wrap) or taller than it
  bool truncated = false;  // lines were left out to fit the height
};

TextLayout LayOutText(const Font& font, std::string_view rich, const LayoutSettings& settings);

/// The largest whole pixel size in [min_size, max_size] at which the text fits its box, or min_size
/// when none does. Only the base size changes: <size> tags keep theirs.
float FitTextSize(const Font& font, std::string_view rich, LayoutSettings settings, float min_size,
                  float max_size);

}  // namespace virir
