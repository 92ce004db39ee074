#pragma once
// Where a line of text may end. The Unicode rules decide, with the rules of Chinese typesetting on
// top: no line begins with closing punctuation (，。」 and the like) and none ends with opening
// punctuation (「（ and the like).

#include <cstdint>
#include <string_view>
#include <vector>

namespace virir {

/// What may follow each character.
enum class LineBreak : uint8_t {
  Must,   // a new line starts after it ("\n", and the end of the text)
  Allow,  // a line may end after it
  None,   // the next character must stay on its line
};

/// One entry for each code point of `text`.
std::vector<LineBreak> FindLineBreaks(std::u32string_view text);

/// Punctuation that must not begin a line: ，。、；：？！）」』】〉》… and their ASCII kin.
bool IsClosingPunctuation(char32_t c);
/// Punctuation that must not end a line: （「『【〈《 and their ASCII kin.
bool IsOpeningPunctuation(char32_t c);

}  // namespace virir
