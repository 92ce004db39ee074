/*
 * Finds where lines may end by running the linebreak library over the text and then withdrawing
 * the optional breaks that would strand punctuation. The two sorted tables drive both the public
 * punctuation tests and that second step.
 */
#include "engine/text/line_breaks.h"

#include <linebreak.h>

#include <algorithm>
#include <array>
#include <mutex>

namespace virir {

namespace {

// Sorted, for binary search.
constexpr std::array<char32_t, 38> kClosing = {
    U'!',      U')',      U',',      U'.',      U':',      U';',      U'?',      U']',
    U'}',      U'\u00BB', U'\u2019', U'\u201D', U'\u2025', U'\u2026', U'\u203A', U'\u3001',
    U'\u3002', U'\u3009', U'\u300B', U'\u300D', U'\u300F', U'\u3011', U'\u3015', U'\u3017',
    U'\u3019', U'\u301B', U'\uFE50', U'\uFE51', U'\uFE52', U'\uFF01', U'\uFF09', U'\uFF0C',
    U'\uFF0E', U'\uFF1A', U'\uFF1B', U'\uFF1F', U'\uFF3D', U'\uFF5D',
};
constexpr std::array<char32_t, 19> kOpening = {
    U'(',      U'[',      U'{',      U'\u00AB', U'\u2018', U'\u201C', U'\u2039',
    U'\u3008', U'\u300A', U'\u300C', U'\u300E', U'\u3010', U'\u3014', U'\u3016',
    U'\u3018', U'\u301A', U'\uFF08', U'\uFF3B', U'\uFF5B',
};
// Binary search silently misses entries in an unsorted table, so an entry added out of order stops
// the build instead.
static_assert(std::is_sorted(kClosing.begin(), kClosing.end()));
static_assert(std::is_sorted(kOpening.begin(), kOpening.end()));

}  // namespace

bool IsClosingPunctuation(char32_t c) {
  return std::binary_search(kClosing.begin(), kClosing.end(), c);
}

bool IsOpeningPunctuation(char32_t c) {
  return std::binary_search(kOpening.begin(), kOpening.end(), c);
}

std::vector<LineBreak> FindLineBreaks(std::u32string_view text) {
  static std::once_flag init;
  // The library's setup runs once, even when several threads lay out text at the same time.
  std::call_once(init, init_linebreak);

  std::vector<char> raw(text.size());
  if (!text.empty()) {
    static_assert(sizeof(utf32_t) == sizeof(char32_t));
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), "zh",
                         raw.data());
  }
  // Whatever the library reports besides a mandatory or allowed break keeps this None.
  std::vector<LineBreak> out(text.size(), LineBreak::None);
  for (size_t i = 0; i < text.size(); ++i) {
    if (raw[i] == LINEBREAK_MUSTBREAK) {
      // Mandatory breaks skip the punctuation test: a newline before ')' still ends its line.
      out[i] = LineBreak::Must;
    } else if (raw[i] == LINEBREAK_ALLOWBREAK) {
      // The Unicode tables leave some of these open (ASCII punctuation after an ideograph, for
      // one).
      const bool keep = IsOpeningPunctuation(text[i]) ||
                        (i + 1 < text.size() && IsClosingPunctuation(text[i + 1]));
      // The break belongs to the character before it, so an ideograph followed by '!' is looked up
      // through text[i + 1] and becomes None.
      out[i] = keep ? LineBreak::None : LineBreak::Allow;
    }
  }
  return out;
}

}  // namespace virir
