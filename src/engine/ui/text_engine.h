#pragma once
// What the UI needs of the text module: measuring rich text in a box, and placing its glyphs,
// rasterised for the real screen's pixels. The text module supplies the engine the game uses;
// BlockTextEngine stands in where no font is loaded.

#include "engine/math.h"
#include "engine/ui/alignment.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace virir {

struct Texture;

struct TextSettings {
  float size = 44;               // logical units, for text outside <size>
  Color color = Color::White();  // for text outside <color>
  std::optional<float> width;    // the box; none is unbounded
  std::optional<float> height;
  Alignment alignment = Alignment::TopLeft;
  float line_spacing = 1;  // times the font's own line height
  bool wrap = true;        // wrap at the box's width
  bool truncate = false;   // leave out the lines that do not fit the box's height

  bool operator==(const TextSettings&) const = default;
};

struct TextMetrics {
  Vec2 size{0};  // the widest line, and the height of the lines shown
  bool overflows = false;
};

/// One glyph's picture, placed in the box.
struct TextGlyph {
  /// Its top left corner measured from the box's top left corner, y growing downwards, and its
  /// size; logical units.
  Rect box;
  Rect uv;                         // in the atlas: 0..1, v = 0 at its first (top) row
  const Texture* atlas = nullptr;  // glyph coverage; none: a solid block
  Color color = Color::White();
  uint32_t text_index = 0;  // where its character starts in the visible text, in UTF-16 units
  uint32_t epoch = 0;       // the atlas's, for TextEngine::Keep
};

class TextEngine {
 public:
  virtual ~TextEngine() = default;
  virtual TextMetrics Measure(std::string_view rich, const TextSettings& settings) = 0;
  /// Appends the glyphs of the text laid out in the box, rasterised at `pixels_per_unit` real
  /// pixels per logical unit. The atlases live as long as the engine; what they hold, until a
  /// later frame gives the room of glyphs no frame since has used to others.
  virtual void Build(std::string_view rich, const TextSettings& settings, float pixels_per_unit,
                     std::vector<TextGlyph>& out) = 0;
  /// Begins the text of a frame.
  virtual void BeginFrame() {}
  /// Whether glyphs built in an earlier frame still show their text; if so they count as used in
  /// this frame too, and if not they must be built again.
  virtual bool Keep(std::span<const TextGlyph>) { return true; }
};

}  // namespace virir
