#pragma once
// Shared text operations: rich-text markup for the text renderer, tag-aware measuring and cutting
// for the typewriter displays, counting, substrings and parsing shorthands. Text is stored as UTF-8
// but measured as the game always measures it, in UTF-16 code units; comparison and search are
// ordinal and case-sensitive.

#include "core/utility.h"
#include "engine/math.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

namespace StringExtensions {

// --- markup ---------------------------------------------------------------------------------
std::string Coloring(std::string_view str, std::string_view color);
/// `color` is hexadecimal digits without '#'.
std::string ColorHex(std::string_view str, std::string_view color);
std::string Resize(std::string_view str, int size);
inline std::string Small(std::string_view str) { return Resize(str, 9); }
inline std::string Medium(std::string_view str) { return Resize(str, 11); }
inline std::string Large(std::string_view str) { return Resize(str, 16); }
std::string Bold(std::string_view str);
std::string Italic(std::string_view str);
/// The ColorHex form, with the colour as RRGGBBAA in capitals.
std::string SetColor(std::string_view str, const Color& col);

inline std::string Black(std::string_view s) { return Coloring(s, "black"); }
inline std::string Red(std::string_view s) { return Coloring(s, "red"); }
inline std::string Green(std::string_view s) { return Coloring(s, "green"); }
inline std::string Blue(std::string_view s) { return Coloring(s, "blue"); }
inline std::string Cyan(std::string_view s) { return Coloring(s, "cyan"); }
inline std::string LightBlue(std::string_view s) { return Coloring(s, "lightblue"); }
inline std::string Lime(std::string_view s) { return Coloring(s, "lime"); }
inline std::string Teal(std::string_view s) { return Coloring(s, "teal"); }
inline std::string Maroon(std::string_view s) { return Coloring(s, "maroon"); }
inline std::string Brown(std::string_view s) { return Coloring(s, "brown"); }
inline std::string Orange(std::string_view s) { return Coloring(s, "orange"); }
inline std::string Olive(std::string_view s) { return Coloring(s, "olive"); }
inline std::string Yellow(std::string_view s) { return Coloring(s, "yellow"); }

// --- tag-aware measuring ---------------------------------------------------------------------
// A tag runs from '<' to the next '>'; its name is never looked at.

/// The number of UTF-16 units outside tags. A '<' that is never closed hides the rest.
int GetLengthWithoutTag(std::string_view self);
/// The shortest prefix that shows `num` units outside tags, tags on the way copied whole, with
/// "</color>" appended when the last tag in it opens (always </color>, whatever it opened).
std::string GetTextUpToMiddle(std::string_view self, int num);

// --- counting --------------------------------------------------------------------------------
/// Occurrences of `c`, in UTF-16 units.
int CountChar(std::string_view self, char32_t c);
/// The length lost when every occurrence of `s` is deleted: occurrences times the length of `s`.
/// It counts characters, not occurrences; the messenger's reply timing relies on that. Throws
/// std::invalid_argument for an empty `s`.
int CountString(std::string_view self, std::string_view s);
/// Line feeds plus one.
int CountLine(std::string_view self);

// --- tests and conversions -------------------------------------------------------------------
inline bool HasValue(std::string_view s) { return !s.empty(); }
inline bool IsNullOrEmpty(std::string_view str) { return str.empty(); }
bool IsAny(std::string_view self, std::span<const std::string> values);
bool IsAny(std::string_view self, std::initializer_list<std::string_view> values);
bool IsAnyContains(std::string_view self, std::span<const std::string> values);
bool IsAnyContains(std::string_view self, std::initializer_list<std::string_view> values);
inline int ToInt(std::string_view self) { return Utility::ParseInt(self); }
inline float ToFloat(std::string_view self) { return Utility::ParseFloat(self); }
/// The enumeration parse, with the value 0 in place of every failure.
template <class T>
requires std::is_enum_v<T> T ToEnum(std::string_view self) {
  T result{};
  Utility::EnumTryParse(self, result);
  return result;
}

/// One argument of Formats: text as it stands, numbers in plain decimal.
struct FormatArg {
  std::string text;
  FormatArg(std::string_view s) : text(s) {}
  FormatArg(const std::string& s) : text(s) {}
  FormatArg(const char* s) : text(s ? s : "") {}
  FormatArg(int v) : text(std::to_string(v)) {}
  FormatArg(long v) : text(std::to_string(v)) {}
  FormatArg(long long v) : text(std::to_string(v)) {}
  FormatArg(unsigned v) : text(std::to_string(v)) {}
  FormatArg(unsigned long v) : text(std::to_string(v)) {}
  FormatArg(unsigned long long v) : text(std::to_string(v)) {}
  FormatArg(double v);
  FormatArg(float v) : FormatArg(double(v)) {}
  FormatArg(bool v) : text(v ? "True" : "False") {}
};
/// Replaces each "{n}" with argument n ("{{" and "}}" are literal braces). Throws
/// std::invalid_argument when an index has no argument or a brace is unmatched.
std::string Formats(std::string_view format, std::span<const FormatArg> args);
template <class... A>
std::string Formats(std::string_view format, const A&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg("")};
  return Formats(format, std::span<const FormatArg>(list, sizeof...(A)));
}

// --- substrings and file names ---------------------------------------------------------------
// Positions and lengths in UTF-16 units; a bad range throws std::out_of_range.

/// The last `length` units.
std::string SubStringLast(std::string_view s, int length);
/// What follows the last occurrence of `ls` (all of `s`, less the length of `ls`, when it does not
/// occur).
std::string SubStringLast(std::string_view s, std::string_view ls);
/// `length` units starting `startpos` units before the end.
std::string SubStringLast(std::string_view s, int startpos, int length);
/// What stands before the last '.'; empty for an empty text. Throws std::out_of_range when there
/// is no '.'.
std::string CutExt(std::string_view self);
/// What follows the last '.', or the whole text without one; empty for an empty text.
std::string GetExt(std::string_view self);

}  // namespace StringExtensions

}  // namespace virir
