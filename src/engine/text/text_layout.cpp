#include "engine/text/text_layout.h"

#include "engine/text/line_breaks.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf.h"

#include <algorithm>
#include <cmath>

namespace virir {

namespace {

// Slack for widths that equal the box, so rounding never wraps a line that fits exactly.
constexpr float kFitEpsilon = 0.01f;

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }
bool IsNewline(char32_t c) {
  return c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0x85 || c == 0x2028 ||
         c == 0x2029;
}
// Spaces hang past the end of a line; they neither wrap it nor count towards its width.
bool IsSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == 0x3000 || (c >= 0x2000 && c <= 0x200A);
}

// What layout needs to know of each code point.
struct Char {
  const FontFace* face = nullptr;
  float size = 0;
  Color color;
  bool embolden = false;
  bool italic = false;
  bool cluster_start = true;  // a line may begin here
  float advance = 0;          // of its whole cluster, on the first code point
  uint32_t text_index = 0;
};

struct Glyph {
  uint32_t glyph;
  uint32_t cluster;
  float advance, offset_x, offset_y;  // pixels, y up
};

struct LineSpan {
  size_t begin, end;  // code points
};

struct Paragraph {
  std::u32string text;
  std::vector<Char> chars;
  std::vector<Glyph> glyphs;  // in code point order
  uint32_t utf16_length = 0;
};

Paragraph Shape(const Font& font, std::string_view rich, const LayoutSettings& s) {
  Paragraph p;
  for (const TextRun& run : ParseRichText(rich)) {
    const float size = run.style.size.value_or(s.size);
    const Color color = run.style.color.value_or(s.color);
    for (char32_t c : DecodeUtf8(run.text)) {
      if (c == '\t') c = ' ';
      const Font::Choice pick = font.FaceFor(c, run.style.bold);
      p.text.push_back(c);
      p.chars.push_back(
          {pick.face, size, color, pick.embolden, run.style.italic, true, 0, p.utf16_length});
      p.utf16_length += uint32_t(Utf16Units(c));
    }
  }

  // Shape each stretch of one face and one size, with the whole text as context.
  std::vector<ShapedGlyph> shaped;
  const size_t n = p.text.size();
  for (size_t start = 0; start < n;) {
    if (IsControl(p.text[start])) {
      ++start;
      continue;
    }
    const Char& first = p.chars[start];
    size_t end = start + 1;
    while (end < n && !IsControl(p.text[end]) && p.chars[end].face == first.face &&
           p.chars[end].size == first.size) {
      ++end;
    }
    shaped.clear();
    first.face->Shape(p.text, start, end - start, shaped);
    for (size_t i = start; i < end; ++i) p.chars[i].cluster_start = false;
    for (const ShapedGlyph& g : shaped) {
      Char& c = p.chars[g.cluster];
      c.cluster_start = true;
      const float extra = c.embolden ? FontFace::kEmboldenEms : 0.0f;
      const float advance = (g.advance + extra) * c.size;
      c.advance += advance;
      p.glyphs.push_back(
          {g.glyph, g.cluster, advance, g.offset_x * first.size, g.offset_y * first.size});
    }
    start = end;
  }
  return p;
}

// Where to break a line that has no break opportunity before `overflow`, the first character that
// does not fit (a long word, or a box narrower than a few characters). Closing punctuation still
// never starts a line, nor opening punctuation ends one: when no earlier place keeps that rule, the
// line runs on past the box to the first that does.
size_t ForcedBreak(const Paragraph& p, const std::vector<LineBreak>& breaks, size_t begin,
                   size_t overflow) {
  const std::u32string& text = p.text;
  const auto can_start = [&](size_t j) {
    return p.chars[j].cluster_start && !IsSpace(text[j]) && !IsControl(text[j]) &&
           !IsClosingPunctuation(text[j]) && !IsOpeningPunctuation(text[j - 1]);
  };
  for (size_t j = overflow; j > begin; --j) {
    if (can_start(j)) return j;
  }
  for (size_t j = overflow + 1; j < text.size(); ++j) {
    if (breaks[j - 1] == LineBreak::Must || can_start(j)) return j;
  }
  return text.size();
}

std::vector<LineSpan> BreakLines(const Paragraph& p, const LayoutSettings& s) {
  const std::u32string& text = p.text;
  const size_t n = text.size();
  const std::vector<LineBreak> breaks = FindLineBreaks(text);
  const bool bounded = s.wrap && s.width.has_value();
  const float width = bounded ? *s.width + kFitEpsilon : 0;

  std::vector<LineSpan> lines;
  size_t begin = 0;
  while (begin <= n) {
    float pen = 0;
    size_t last_allow = n;  // none yet
    size_t end = n, next = n + 1;
    for (size_t i = begin; i < n; ++i) {
      const Char& c = p.chars[i];
      if (bounded && i > begin && c.cluster_start && !IsSpace(text[i]) && pen + c.advance > width) {
        if (last_allow != n) {
          end = next = last_allow + 1;
        } else {
          end = ForcedBreak(p, breaks, begin, i);
          // It may run on to the end of the text, where only a final line end opens another line.
          next = end == n && !IsNewline(text[n - 1]) ? n + 1 : end;
        }
        break;
      }
      pen += c.advance;
      if (breaks[i] == LineBreak::Must && (i + 1 < n || IsNewline(text[i]))) {
        end = next = i + 1;
        break;
      }
      if (breaks[i] == LineBreak::Allow && (i + 1 == n || p.chars[i + 1].cluster_start)) {
        last_allow = i;
      }
    }
    lines.push_back({begin, end});
    begin = next;
  }
  return lines;
}

}  // namespace

TextLayout LayOutText(const Font& font, std::string_view rich, const LayoutSettings& s) {
  TextLayout out;
  const Paragraph p = Shape(font, rich, s);
  const size_t n = p.text.size();
  if (n == 0) return out;
  const std::vector<LineSpan> spans = BreakLines(p, s);
  const FaceMetrics& metrics = font.Regular().Metrics();

  // Measure each line; the regular face's metrics keep lines of one size evenly spaced.
  std::vector<TextLine> lines(spans.size());
  float baseline = 0, prev_descent = 0, prev_gap = 0, widest = 0;
  for (size_t k = 0; k < spans.size(); ++k) {
    const LineSpan& span = spans[k];
    TextLine& line = lines[k];
    float size = 0;
    for (size_t i = span.begin; i < span.end; ++i) size = std::max(size, p.chars[i].size);
    if (size == 0) size = span.begin > 0 ? p.chars[span.begin - 1].size : s.size;
    line.ascent = metrics.ascent * size;
    line.descent = metrics.descent * size;
    baseline += k == 0 ? line.ascent : (prev_descent + prev_gap + line.ascent) * s.line_spacing;
    line.baseline = baseline;
    prev_descent = line.descent;
    prev_gap = metrics.line_gap * size;

    size_t last = span.end;
    while (last > span.begin && (IsSpace(p.text[last - 1]) || IsControl(p.text[last - 1]))) --last;
    for (size_t i = span.begin; i < last; ++i) line.width += p.chars[i].advance;
    line.text_begin = span.begin < n ? p.chars[span.begin].text_index : p.utf16_length;
    line.text_end = span.end < n ? p.chars[span.end].text_index : p.utf16_length;
    widest = std::max(widest, line.width);
  }

  const float full_height = lines.back().baseline + lines.back().descent;
  if (s.height && full_height > *s.height + kFitEpsilon) out.overflows = true;
  if (s.width && widest > *s.width + kFitEpsilon) out.overflows = true;
  size_t shown = lines.size();
  if (s.truncate && s.height) {
    while (shown > 0 &&
           lines[shown - 1].baseline + lines[shown - 1].descent > *s.height + kFitEpsilon) {
      --shown;
    }
    out.truncated = shown < lines.size();
    lines.resize(shown);
    widest = 0;
    for (const TextLine& l : lines) widest = std::max(widest, l.width);
  }
  const float height = shown ? lines.back().baseline + lines.back().descent : 0;
  out.size = {widest, height};

  const float box_w = s.width.value_or(widest);
  float top = 0;
  if (s.height && s.v_align == VAlign::Middle) top = (*s.height - height) * 0.5f;
  if (s.height && s.v_align == VAlign::Bottom) top = *s.height - height;

  out.glyphs.reserve(p.glyphs.size());
  size_t g = 0;
  for (size_t k = 0; k < lines.size(); ++k) {
    TextLine& line = lines[k];
    if (s.h_align == HAlign::Center) line.x = (box_w - line.width) * 0.5f;
    if (s.h_align == HAlign::Right) line.x = box_w - line.width;
    line.baseline += top;
    line.first_glyph = uint32_t(out.glyphs.size());
    while (g < p.glyphs.size() && p.glyphs[g].cluster < spans[k].begin) ++g;
    float pen = line.x;
    for (; g < p.glyphs.size() && p.glyphs[g].cluster < spans[k].end; ++g) {
      const Glyph& sg = p.glyphs[g];
      const Char& c = p.chars[sg.cluster];
      if (!IsSpace(p.text[sg.cluster])) {
        out.glyphs.push_back({c.face,
                              sg.glyph,
                              c.size,
                              {pen + sg.offset_x, line.baseline - sg.offset_y},
                              c.color,
                              c.embolden,
                              c.italic,
                              c.text_index});
      }
      pen += sg.advance;
    }
    line.glyph_count = uint32_t(out.glyphs.size()) - line.first_glyph;
  }
  out.lines = std::move(lines);
  return out;
}

float FitTextSize(const Font& font, std::string_view rich, LayoutSettings s, float min_size,
                  float max_size) {
  s.truncate = false;
  int lo = int(std::ceil(min_size)), hi = int(std::floor(max_size));
  float best = min_size;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    s.size = float(mid);
    if (LayOutText(font, rich, s).overflows) {
      hi = mid - 1;
    } else {
      best = float(mid);
      lo = mid + 1;
    }
  }
  return best;
}

}  // namespace virir
