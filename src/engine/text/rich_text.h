#pragma once
// The markup that every text in the game may carry: <color=word>, <color="#RRGGBBAA">,
// <color=#RRGGBB>, <size=n>, <b>, <i> and their closing tags. Content is written by hand, so
// nothing here fails: an unknown tag prints as it stands, a stray closing tag or an unclosed tag
// does no harm, and broken UTF-8 reads as U+FFFD.

#include "engine/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

/// How a run of text differs from the base style of the text that holds it.
struct TextStyle {
  std::optional<Color> color;  // none: the base colour
  std::optional<float> size;   // pixels; none: the base size
  bool bold = false;
  bool italic = false;

  bool operator==(const TextStyle&) const = default;
};

/// Visible text (valid UTF-8, tags removed) in one style.
struct TextRun {
  std::string text;
  TextStyle style;

  bool operator==(const TextRun&) const = default;
};

/// The runs of `rich`, in order; adjacent runs never share a style, and none is empty.
std::vector<TextRun> ParseRichText(std::string_view rich);
/// What a reader sees: the text with its tags removed.
std::string StripRichText(std::string_view rich);
/// Length of the visible text in UTF-16 code units, the way the game counts text.
size_t VisibleUtf16Length(std::string_view rich);

/// A colour word of the markup ("red", "gold", ...), in any letter case; none if unknown.
std::optional<Color> NamedColor(std::string_view name);

}  // namespace virir
