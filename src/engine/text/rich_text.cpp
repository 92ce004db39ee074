/*
 * Turns marked-up text into runs of plain text with a style. ParseRichText cleans the UTF-8, scans
 * for tags and feeds a RunBuilder, which gets the text before a tag first and the tag's style
 * change second. Whatever ParseTag does not recognise stays in the text. Stripping and length
 * counting go through the same parser, so they agree with it on what is visible.
 */
#include "engine/text/rich_text.h"

#include "engine/text/utf.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

namespace virir {

namespace {

// Takes 0xRRGGBB and yields an opaque colour: 0x1B2440 gives red 27 / 255, green 36 / 255 and blue
// 64 / 255.
constexpr Color Rgb(uint32_t hex) {
  return {float((hex >> 16) & 0xFF) / 255.0f, float((hex >> 8) & 0xFF) / 255.0f,
          float(hex & 0xFF) / 255.0f, 1.0f};
}

struct NamedEntry {
  std::string_view name;
  Color color;
};

constexpr std::array kNamedColors = {
    NamedEntry{"red", Rgb(0xFF0000)},
    NamedEntry{"green", Rgb(0x008000)},
    NamedEntry{"blue", Rgb(0x0000FF)},
    NamedEntry{"yellow", Rgb(0xFFFF00)},
    NamedEntry{"white", Rgb(0xFFFFFF)},
    NamedEntry{"black", Rgb(0x000000)},
    NamedEntry{"orange", Rgb(0xFFA500)},
    NamedEntry{"grey", Rgb(0x808080)},
    NamedEntry{"gray", Rgb(0x808080)},
    NamedEntry{"cyan", Rgb(0x00FFFF)},
    NamedEntry{"magenta", Rgb(0xFF00FF)},
    // The game's palette.
    NamedEntry{"ink", Rgb(0x1B2440)},
    NamedEntry{"night", Rgb(0x101733)},
    NamedEntry{"paper", Rgb(0xFBF7F0)},
    NamedEntry{"teal", Rgb(0x1F9E9A)},
    NamedEntry{"coral", Rgb(0xF2705B)},
    NamedEntry{"gold", Rgb(0xF6C35B)},
    NamedEntry{"mist", Rgb(0x8794B3)},
};

// Folds ASCII letters only, whatever the locale, and leaves the bytes of multi-byte UTF-8
// characters alone.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

std::optional<Color> ParseColorValue(std::string_view v) {
  // The size test keeps a lone quote from serving as both ends of a pair. Both quotes must be of
  // the same kind.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v = v.substr(1, v.size() - 2);
  }
  if (!v.empty() && v.front() == '#') return Color::FromHex(v);
  return NamedColor(v);
}

std::optional<float> ParseSizeValue(std::string_view v) {
  float size = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
  // The number must fill the whole value: "24px" stops at 'p' and is rejected, so that tag prints
  // as text.
  if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
  // Written as !(size > 0) so that NaN, which from_chars can parse, is refused too; infinity fails
  // the upper bound.
  if (!(size > 0) || size > 10000) return std::nullopt;
  return size;
}

// Every tag the markup knows, with what it does to the style stacks.
struct Tag {
  enum class Kind : uint8_t { Color, Size, Bold, Italic };
  Kind kind;
  bool closing = false;
  Color color{};
  float size = 0;
};

Tag Open(Tag::Kind kind) { return {kind, false, {}, 0}; }
Tag Close(Tag::Kind kind) { return {kind, true, {}, 0}; }

// The body comes without its angle brackets and must match exactly, apart from letter case: "b "
// with a trailing space is no tag. A bad colour or size also yields none.
std::optional<Tag> ParseTag(std::string_view body) {
  using K = Tag::Kind;
  if (EqualsNoCase(body, "b")) return Open(K::Bold);
  if (EqualsNoCase(body, "i")) return Open(K::Italic);
  if (EqualsNoCase(body, "/b")) return Close(K::Bold);
  if (EqualsNoCase(body, "/i")) return Close(K::Italic);
  if (EqualsNoCase(body, "/color")) return Close(K::Color);
  if (EqualsNoCase(body, "/size")) return Close(K::Size);
  if (StartsWithNoCase(body, "color=")) {
    if (const auto c = ParseColorValue(body.substr(6))) return Tag{K::Color, false, *c};
  } else if (StartsWithNoCase(body, "size=")) {
    if (const auto s = ParseSizeValue(body.substr(5))) return Tag{K::Size, false, {}, *s};
  }
  return std::nullopt;
}

// Collects runs while tracking the style in force. `style_` is derived from the stacks and
// counters after each tag, so Append can simply compare it with the last run's style.
class RunBuilder {
 public:
  void Append(std::string_view text) {
    if (text.empty()) return;
    // Comparing styles here, rather than opening a run at each tag, joins "a<b></b>c" into the
    // single run "ac".
    if (runs_.empty() || !(runs_.back().style == style_)) runs_.push_back({{}, style_});
    runs_.back().text.append(text);
  }

  // Each kind of tag has a stack of its own, so a misnested closing tag still closes its kind.
  void Apply(const Tag& t) {
    switch (t.kind) {
      case Tag::Kind::Color:
        if (t.closing) {
          if (!colors_.empty()) colors_.pop_back();
        } else {
          colors_.push_back(t.color);
        }
        // Closing returns to the enclosing colour: after <color=red><color=blue></color> the text
        // is red, and one more closing tag brings back the base colour.
        style_.color = colors_.empty() ? std::nullopt : std::optional(colors_.back());
        break;
      case Tag::Kind::Size:
        if (t.closing) {
          if (!sizes_.empty()) sizes_.pop_back();
        } else {
          sizes_.push_back(t.size);
        }
        style_.size = sizes_.empty() ? std::nullopt : std::optional(sizes_.back());
        break;
      case Tag::Kind::Bold:
        // Bold carries no value, so a depth count replaces the stack. Stopping at zero keeps a
        // stray </b> from cancelling a later <b>.
        bold_ = t.closing ? (bold_ > 0 ? bold_ - 1 : 0) : bold_ + 1;
        style_.bold = bold_ > 0;
        break;
      case Tag::Kind::Italic:
        italic_ = t.closing ? (italic_ > 0 ? italic_ - 1 : 0) : italic_ + 1;
        style_.italic = italic_ > 0;
        break;
    }
  }

  // Moves the runs out, so call it last.
  std::vector<TextRun> Take() { return std::move(runs_); }

 private:
  std::vector<TextRun> runs_;
  TextStyle style_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  int bold_ = 0, italic_ = 0;
};

}  // namespace

std::optional<Color> NamedColor(std::string_view name) {
  for (const auto& e : kNamedColors) {
    if (EqualsNoCase(e.name, name)) return e.color;
  }
  return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view rich) {
  // The views below point into this copy, which must outlive the loop; the runs own their text and
  // do not depend on it.
  const std::string clean = SanitizeUtf8(rich);
  const std::string_view s = clean;
  RunBuilder out;
  // `text_start` is the first byte not yet appended and `i` the scan position; they part while
  // plain text or unknown tags go by.
  size_t text_start = 0, i = 0;
  while (i < s.size()) {
    if (s[i] != '<') {
      ++i;
      continue;
    }
    // A tag runs to the next '>', and never across another '<': "a <<b>c" is "a <" and a bold "c".
    const size_t end = s.find_first_of("<>", i + 1);
    if (end == std::string_view::npos || s[end] == '<') {
      // Resumes on the second '<' itself, as it may open a real tag.
      i = end == std::string_view::npos ? s.size() : end;
      continue;
    }
    if (const auto tag = ParseTag(s.substr(i + 1, end - i - 1))) {
      // The pending text must go in before the tag is applied, or it would take on the new style.
      out.Append(s.substr(text_start, i - text_start));
      out.Apply(*tag);
      text_start = end + 1;
    }
    // After an unknown tag `text_start` stays put, so "a<x>b" comes out whole in one Append.
    i = end + 1;
  }
  out.Append(s.substr(text_start));
  return out.Take();
}

std::string StripRichText(std::string_view rich) {
  std::string out;
  for (const auto& run : ParseRichText(rich)) out += run.text;
  return out;
}

// Characters above U+FFFF count as two units.
size_t VisibleUtf16Length(std::string_view rich) { return Utf16Length(StripRichText(rich)); }

}  // namespace virir
