/*
 * Builds rich-text markup and measures, cuts, counts and formats UTF-8 text whose lengths are
 * given in UTF-16 units. The tag-aware and character-counting functions walk the bytes through
 * NextCodePoint and add up the UTF-16 width of what it returns. The SubStringLast overloads
 * convert the text to UTF-16, slice it there and convert the slice back, and GetExt relies on one
 * of them. No state is kept between calls.
 */
#include "core/string_extensions.h"

#include "engine/text/utf.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace virir {

namespace StringExtensions {

namespace {

/// Decodes one code point at `i` (advancing it); a broken sequence reads as one unit.
char32_t NextCodePoint(std::string_view s, size_t& i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  // The high bits of the lead byte give the length: 0xE3 >> 4 is 0xE, so three bytes. A stray
  // continuation byte such as 0x81 matches no pattern and falls through to 1.
  size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  // A sequence cut off by the end of the text is treated as one broken byte, which keeps the loop
  // below from reading past the end.
  if (i + len > s.size()) len = 1;
  if (len == 1) {
    ++i;
    return c < 0x80 ? c : kReplacementChar;
  }
  // The mask drops the length bits of the lead byte. For E3 81 82 it leaves 3, and the loop then
  // makes 0xC1 and finally 0x3042.
  char32_t cp = c & (0xFF >> (len + 1));
  for (size_t k = 1; k < len; ++k) {
    const unsigned char cc = static_cast<unsigned char>(s[i + k]);
    // Only the lead byte is skipped here, because the byte that broke the sequence may itself
    // start the next character.
    if ((cc & 0xC0) != 0x80) {
      ++i;
      return kReplacementChar;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += len;
  return cp;
}

std::u16string U16(std::string_view s) { return Utf8ToUtf16(s); }
std::string U8(std::u16string_view s) { return Utf16ToUtf8(s); }

std::string Wrap(std::string_view open, std::string_view str, std::string_view close) {
  std::string out;
  out.reserve(open.size() + str.size() + close.size());
  out.append(open).append(str).append(close);
  return out;
}

}  // namespace

std::string Coloring(std::string_view str, std::string_view color) {
  return Wrap("<color=" + std::string(color) + ">", str, "</color>");
}

std::string ColorHex(std::string_view str, std::string_view color) {
  return Wrap("<color=\"#" + std::string(color) + "\">", str, "</color>");
}

std::string Resize(std::string_view str, int size) {
  return Wrap("<size=" + std::to_string(size) + ">", str, "</size>");
}

std::string Bold(std::string_view str) { return Wrap("<b>", str, "</b>"); }
std::string Italic(std::string_view str) { return Wrap("<i>", str, "</i>"); }

std::string SetColor(std::string_view str, const Color& col) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string digits;
  for (float ch : {col.r, col.g, col.b, col.a}) {
    // Clamping comes before rounding, so a channel above 1 gives FF. For 0.5 the product 127.5
    // rounds to 128, written as "80".
    const int v = int(std::lround(std::clamp(ch, 0.f, 1.f) * 255.f));
    digits += kHex[v >> 4];
    digits += kHex[v & 15];
  }
  return ColorHex(str, digits);
}

int GetLengthWithoutTag(std::string_view self) {
  int count = 0;
  bool in_tag = false;
  for (size_t i = 0; i < self.size();) {
    const char32_t c = NextCodePoint(self, i);
    // The order of these three tests leaves both brackets uncounted: '<' sets the flag before the
    // count and '>' clears it after. "<b>Hi</b>" gives 2, while a '>' outside a tag counts like
    // other text.
    if (c == '<') in_tag = true;
    if (!in_tag) count += int(Utf16Units(c));
    if (c == '>') in_tag = false;
  }
  return count;
}

std::string GetTextUpToMiddle(std::string_view self, int num) {
  if (num <= 0) return {};
  std::string result;
  int shown = 0;
  bool in_tag = false;
  bool last_tag_opens = false;
  size_t i = 0;
  // The loop ends as soon as enough units are shown, so a tag right behind the last one is not
  // copied. For "<color=red>AB</color>C", 2 stops after B and the closing tag is appended; 3
  // copies the original closing tag and appends nothing. A surrogate pair adds two units at once
  // and can pass `num` by one.
  while (shown < num && i < self.size()) {
    const size_t start = i;
    const char32_t c = NextCodePoint(self, i);
    if (c == '<') {
      // A '<' at the very end has nothing after it; that is not a '/', so it counts as opening.
      last_tag_opens = !(i < self.size() && self[i] == '/');
      in_tag = true;
    }
    // The original bytes are copied rather than the decoded character, so a broken byte passes
    // through unchanged although it is measured as U+FFFD.
    result.append(self.substr(start, i - start));
    if (!in_tag) shown += int(Utf16Units(c));
    if (c == '>') in_tag = false;
  }
  if (last_tag_opens) result += "</color>";
  return result;
}

int CountChar(std::string_view self, char32_t c) {
  int count = 0;
  for (size_t i = 0; i < self.size();)
    if (NextCodePoint(self, i) == c) count += int(Utf16Units(c));
  return count;
}

int CountString(std::string_view self, std::string_view s) {
  // An empty text would be found at the same position again and again, and the search below would
  // never end.
  if (s.empty()) throw std::invalid_argument("CountString: the text to count is empty");
  // Whole UTF-8 sequences match only at code point boundaries, so a byte search finds the same
  // occurrences, left to right without overlap, as a search in UTF-16 would.
  int occurrences = 0;
  // The search resumes behind the whole match: "aa" in "aaa" is found once, and the result is 1 *
  // 2 = 2.
  for (size_t pos = self.find(s); pos != std::string_view::npos; pos = self.find(s, pos + s.size()))
    ++occurrences;
  return occurrences * int(Utf16Length(s));
}

// Empty text has one line, and a final line feed opens another: "a\n" gives 2.
int CountLine(std::string_view self) { return CountChar(self, U'\n') + 1; }

bool IsAny(std::string_view self, std::span<const std::string> values) {
  return std::any_of(values.begin(), values.end(), [&](const std::string& v) { return v == self; });
}
bool IsAny(std::string_view self, std::initializer_list<std::string_view> values) {
  return std::any_of(values.begin(), values.end(), [&](std::string_view v) { return v == self; });
}
// An empty entry in `values` is found in every text and makes the result true; an empty list gives
// false.
bool IsAnyContains(std::string_view self, std::span<const std::string> values) {
  return std::any_of(values.begin(), values.end(),
                     [&](const std::string& v) { return self.find(v) != std::string_view::npos; });
}
bool IsAnyContains(std::string_view self, std::initializer_list<std::string_view> values) {
  return std::any_of(values.begin(), values.end(),
                     [&](std::string_view v) { return self.find(v) != std::string_view::npos; });
}

FormatArg::FormatArg(double v) {
  char buf[64];
  // Without a precision, to_chars writes the shortest digits that read back as the same double,
  // independent of the locale.
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  text.assign(buf, ec == std::errc() ? end : buf);
}

std::string Formats(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size());
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '{') {
      // Doubled braces are handled before an index is looked for, so "{{0}}" comes out as "{0}"
      // and uses no argument.
      if (i + 1 < format.size() && format[i + 1] == '{') {
        out += '{';
        ++i;
        continue;
      }
      const size_t close = format.find('}', i);
      if (close == std::string_view::npos)
        throw std::invalid_argument("Formats: an unclosed '{' in \"" + std::string(format) + "\"");
      const std::string_view inner = format.substr(i + 1, close - i - 1);
      size_t index = 0;
      const auto [end, ec] = std::from_chars(inner.data(), inner.data() + inner.size(), index);
      // The number must fill the braces completely: "{}", "{ 0}" and "{0:D2}" all throw.
      if (ec != std::errc() || end != inner.data() + inner.size() || index >= args.size())
        throw std::invalid_argument("Formats: no argument for {" + std::string(inner) + "} in \"" +
                                    std::string(format) + "\"");
      // Inserted text is not scanned again, so braces inside an argument stay as they are.
      out += args[index].text;
      i = close;
    } else if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      throw std::invalid_argument("Formats: a stray '}' in \"" + std::string(format) + "\"");
    } else {
      out += c;
    }
  }
  return out;
}

std::string SubStringLast(std::string_view s, int length) {
  const std::u16string u = U16(s);
  // The sign is tested before the cast, since a negative length would turn into a huge size_t.
  if (length < 0 || size_t(length) > u.size())
    throw std::out_of_range("SubStringLast: the length runs outside the text");
  return U8(std::u16string_view(u).substr(u.size() - size_t(length)));
}

std::string SubStringLast(std::string_view s, std::string_view ls) {
  const std::u16string u = U16(s);
  const std::u16string l = U16(ls);
  const size_t found = u.rfind(l);
  // A missing separator counts as position -1. For "a.b.txt" and "." the match is at 3 and the
  // start is 4, giving "txt"; for "data" the start is -1 + 1 = 0, the whole text. With a longer
  // separator that is missing, the start moves into the text or past its end, which throws.
  const long long p = found == std::u16string::npos ? -1 : (long long)found;
  const long long start = p + (long long)l.size();
  if (start < 0 || size_t(start) > u.size())
    throw std::out_of_range("SubStringLast: the start lies outside the text");
  return U8(std::u16string_view(u).substr(size_t(start)));
}

std::string SubStringLast(std::string_view s, int startpos, int length) {
  const std::u16string u = U16(s);
  // Signed arithmetic lets a `startpos` beyond the text show up as a negative start instead of
  // wrapping. "abcdef" with 4 and 2 starts at 2 and gives "cd".
  const long long start = (long long)u.size() - startpos;
  if (start < 0 || size_t(start) > u.size() || length < 0 ||
      size_t(start) + size_t(length) > u.size())
    throw std::out_of_range("SubStringLast: the range runs outside the text");
  return U8(std::u16string_view(u).substr(size_t(start), size_t(length)));
}

std::string CutExt(std::string_view self) {
  if (self.empty()) return {};
  // A byte search is enough, since '.' is ASCII and cannot occur inside a multi-byte UTF-8
  // sequence.
  const size_t dot = self.rfind('.');
  if (dot == std::string_view::npos)
    throw std::out_of_range("CutExt: \"" + std::string(self) + "\" has no '.'");
  return std::string(self.substr(0, dot));
}

std::string GetExt(std::string_view self) {
  if (self.empty()) return {};
  return SubStringLast(self, std::string_view("."));
}

}  // namespace StringExtensions

}  // namespace virir
