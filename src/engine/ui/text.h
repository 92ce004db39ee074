#pragma once
// Rich text on an element, laid out by the world's text engine in the element's rectangle and
// rasterised at the real screen size. It tells layouts the size it would like: its widest line
// unwrapped, and its height when wrapped at its current width.

#include "engine/ui/graphic.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/text_engine.h"

#include <string>

namespace virir {

enum class TextOverflow : uint8_t { Overflow, Truncate };

template <>
struct EnumNames<TextOverflow> {
  static constexpr std::string_view names[] = {"Overflow", "Truncate"};
};

class Text : public Graphic, public LayoutSource {
 public:
  static void Describe(Fields<Text>& f);

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  float FontSize() const { return font_size_; }
  void SetFontSize(float size) { font_size_ = size; }
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment a) { alignment_ = a; }
  bool Wrap() const { return wrap_; }
  void SetWrap(bool on) { wrap_ = on; }
  float LineSpacing() const { return line_spacing_; }
  void SetLineSpacing(float s) { line_spacing_ = s; }
  TextOverflow Overflow() const { return overflow_; }
  void SetOverflow(TextOverflow o) { overflow_ = o; }
  /// How much of the visible text is drawn, in UTF-16 units; -1 draws all of it. The whole text
  /// is laid out either way, so a line typed out character by character never re-wraps.
  int VisibleLength() const { return visible_length_; }
  void SetVisibleLength(int units) { visible_length_ = units; }

  /// Axis 0: the widest line, unwrapped. Axis 1: the height, wrapped at the current width.
  float PreferredSize(int axis) override;
  float MinSize(int) override { return 0; }
  float FlexibleSize(int) override { return -1; }
  /// The size of the text as laid out in its rectangle now.
  TextMetrics Metrics();

  void Build(std::vector<UiFrame::Quad>& out, const GraphicContext& ctx) override;

 private:
  TextSettings Settings(bool in_box) const;
  TextMetrics Measure(const TextSettings& s, int slot);

  std::string text_;
  float font_size_ = 44;
  Alignment alignment_ = Alignment::TopLeft;
  bool wrap_ = true;
  float line_spacing_ = 1;
  TextOverflow overflow_ = TextOverflow::Overflow;
  int visible_length_ = -1;

  // Shaping is not cheap and layouts ask every frame, so the last answers are kept.
  struct Measured {
    std::string text;
    TextSettings settings;
    TextMetrics metrics;
    bool valid = false;
  };
  Measured measured_[3];  // unwrapped, wrapped at the width, in the box
  struct Built {
    std::string text;
    TextSettings settings;
    float scale = 0;
    std::vector<TextGlyph> glyphs;
    bool valid = false;
  } built_;
};

}  // namespace virir
