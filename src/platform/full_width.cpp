#include "platform/full_width.h"

namespace virir {

std::string ToFullWidth(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) {
      out.push_back(c);
      continue;
    }
    // U+FF01..U+FF5E mirror ASCII 0x21..0x7E at an offset of 0xFEE0; all encode in three bytes.
    char32_t cp = static_cast<char32_t>(c) + 0xFEE0;
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
  return out;
}

}  // namespace virir
