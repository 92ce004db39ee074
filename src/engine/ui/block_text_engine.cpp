/*
 * Breaks text into lines of blocks, measures them and, when asked, places a glyph for each visible
 * one. Lay does all of this in two passes: the first fills the lines and their widths, the second
 * aligns them. Measure stops after the first and Build runs both, so the two agree on sizes and
 * line breaks.
 */
#include "engine/ui/block_text_engine.h"

#include <algorithm>

namespace virir {

namespace {
// Decodes one UTF-8 sequence; a broken one reads as a single wide character.
char32_t Next(std::string_view s, size_t& i) {
  const auto c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  // Keeps the lead byte's payload bits: the mask is 0x1F, 0x0F or 0x07 for one, two or three bytes
  // to follow.
  char32_t cp = c & (0x3F >> extra);
  for (; extra > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; --extra)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  // Some extra left over means the sequence was cut short. The byte that ended it has not been
  // consumed and is read next as a character of its own.
  return extra ? U'\uFFFD' : cp;
}
float Advance(char32_t c) { return c == ' ' ? 0.3f : c < 0x80 ? 0.5f : 1.0f; }
}  // namespace

TextMetrics BlockTextEngine::Lay(std::string_view text, const TextSettings& s,
                                 std::vector<TextGlyph>* out) {
  struct Block {
    float x, w;
    bool visible;
    uint32_t text_index;
  };
  std::vector<std::vector<Block>> lines(1);
  std::vector<float> widths(1, 0);
  const float limit = s.wrap && s.width ? *s.width : 1e30f;
  bool overflows = false;
  uint32_t utf16 = 0;
  for (size_t i = 0; i < text.size();) {
    const char32_t c = Next(text, i);
    const uint32_t index = utf16;
    // Spaces and line breaks count too, so text_index refers to the whole text and not just to the
    // visible blocks.
    utf16 += c > 0xFFFF ? 2 : 1;
    if (c == '\n') {
      lines.emplace_back();
      widths.push_back(0);
      continue;
    }
    const float w = Advance(c) * s.size;
    // The first character of a line is placed even when it is wider than the box; otherwise it
    // would leave an empty line behind. At size 20 and width 50, two full-em characters fit and
    // the third, reaching 60, starts a new line.
    if (widths.back() > 0 && widths.back() + w > limit + 1e-3f) {
      lines.emplace_back();
      widths.push_back(0);
    }
    lines.back().push_back({widths.back(), w, c != ' ', index});
    widths.back() += w;
  }
  const float line_height = kLineHeight * s.size * s.line_spacing;
  size_t shown = lines.size();
  // Only whole lines are shown: at size 20 with spacing 1 a line is 24 high, so a height of 50
  // shows two. The small tolerance keeps a line that fits exactly.
  if (s.truncate && s.height)
    shown = std::min(shown, size_t(std::max(0.0f, *s.height / line_height + 1e-3f)));
  TextMetrics m;
  for (size_t l = 0; l < shown; ++l) m.size.x = std::max(m.size.x, widths[l]);
  m.size.y = float(shown) * line_height;
  overflows |= s.width && m.size.x > *s.width + 1e-3f;
  // Counts the lines left out as well, so truncated text still reports that it overflows.
  overflows |= s.height && float(lines.size()) * line_height > *s.height + 1e-3f;
  m.overflows = overflows;
  if (!out) return m;

  const Vec2 align = AlignmentFraction(s.alignment);
  const float box_w = s.width ? *s.width : m.size.x;
  const float box_h = s.height ? *s.height : m.size.y;
  // The fraction runs from the bottom while y grows downwards here, hence 1 - align.y: top
  // alignment (1) gives an offset of 0.
  const float top = (box_h - m.size.y) * (1 - align.y);
  for (size_t l = 0; l < shown; ++l) {
    const float left = (box_w - widths[l]) * align.x;
    const float y = top + float(l) * line_height + (line_height - s.size) * 0.5f;
    for (const Block& b : lines[l])
      if (b.visible)
        out->push_back({{left + b.x, y, b.w * 0.9f, s.size}, {}, nullptr, s.color, b.text_index});
  }
  return m;
}

TextMetrics BlockTextEngine::Measure(std::string_view rich, const TextSettings& settings) {
  return Lay(rich, settings, nullptr);
}

void BlockTextEngine::Build(std::string_view rich, const TextSettings& settings, float,
                            std::vector<TextGlyph>& out) {
  Lay(rich, settings, &out);
}

}  // namespace virir
