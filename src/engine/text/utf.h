#pragma once
// Conversions between UTF-8, in which the game stores text, and UTF-16, in which it counts text.
// Broken input is never an error: each invalid or truncated sequence reads as U+FFFD.

#include <cstddef>
#include <string>
#include <string_view>

namespace virir {

inline constexpr char32_t kReplacementChar = U'\uFFFD';

/// The text with every invalid or truncated sequence replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view utf8);
std::u32string DecodeUtf8(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t code_point);

std::u16string Utf8ToUtf16(std::string_view utf8);
/// An unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

/// Length in UTF-16 code units, the way the game counts text (a character outside the BMP is two).
size_t Utf16Length(std::string_view utf8);
inline size_t Utf16Units(char32_t code_point) { return code_point >= 0x10000 ? 2 : 1; }

}  // namespace virir
