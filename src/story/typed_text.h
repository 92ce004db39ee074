#pragma once
// What a typewriter line shows after a number of characters: the visit's plain lines count in
// UTF-16 units, as the game counts text, and never show half a character.

#include "engine/text/utf.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace virir {

/// The first `units` UTF-16 units of a text; a character cut in half is dropped.
inline std::string Utf16Prefix(std::string_view s, int units) {
  const std::u16string wide = Utf8ToUtf16(s);
  size_t n = std::min(size_t(std::max(units, 0)), wide.size());
  if (n > 0 && n < wide.size() && wide[n - 1] >= 0xD800 && wide[n - 1] < 0xDC00) --n;
  return Utf16ToUtf8(std::u16string_view(wide).substr(0, n));
}

}  // namespace virir
