/*
 * Converts between UTF-8, UTF-16 and code points. Everything that reads UTF-8 passes through
 * SanitizeUtf8 first, which is what lets the library's unchecked routines run on the result. The
 * way back from UTF-16 joins surrogate pairs by hand and leaves the encoding to AppendUtf8.
 */
#include "engine/text/utf.h"

#include <utf8.h>

#include <iterator>

namespace virir {

std::string SanitizeUtf8(std::string_view utf8) {
  if (utf8::is_valid(utf8.begin(), utf8.end())) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size() + 8);
  utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(out), kReplacementChar);
  return out;
}

std::u32string DecodeUtf8(std::string_view utf8) {
  const std::string clean = SanitizeUtf8(utf8);
  std::u32string out;
  out.reserve(clean.size());
  utf8::unchecked::utf8to32(clean.begin(), clean.end(), std::back_inserter(out));
  return out;
}

void AppendUtf8(std::string& out, char32_t code_point) {
  // Surrogates and values past the end of Unicode have no valid UTF-8 form, and the unchecked
  // append below does not reject them.
  if (code_point > 0x10FFFF || (code_point >= 0xD800 && code_point <= 0xDFFF)) {
    code_point = kReplacementChar;
  }
  utf8::unchecked::append(code_point, std::back_inserter(out));
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  const std::string clean = SanitizeUtf8(utf8);
  std::u16string out;
  out.reserve(clean.size());
  utf8::unchecked::utf8to16(clean.begin(), clean.end(), std::back_inserter(out));
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  // Enough for any input: a single unit takes at most three bytes, and a pair takes four for its
  // two units.
  out.reserve(utf16.size() * 3);
  for (size_t i = 0; i < utf16.size(); ++i) {
    const char16_t u = utf16[i];
    char32_t cp = u;
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
        // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        cp = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(utf16[i + 1]) - 0xDC00);
        ++i;
      } else {
        cp = kReplacementChar;
      }
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      cp = kReplacementChar;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

size_t Utf16Length(std::string_view utf8) {
  size_t n = 0;
  for (const char32_t cp : DecodeUtf8(utf8)) n += Utf16Units(cp);
  return n;
}

}  // namespace virir
