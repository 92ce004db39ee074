#pragma once
// Names in the game are written in full-width characters, and the name screen refuses ASCII. A
// player with only a US keyboard types ASCII, so the desktop keyboard turns typed letters and
// digits into their full-width forms (a -> U+FF41, A -> U+FF21, 0 -> U+FF10) before the game sees
// them. Everything else passes through unchanged.

#include <string>
#include <string_view>

namespace virir {

std::string ToFullWidth(std::string_view utf8);

}  // namespace virir
