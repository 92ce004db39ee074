/*
 * Parses numbers and enumeration texts by hand, without the locale, and supplies small helpers for
 * random seeds, file times, ranges and letters. Text is trimmed first and must then match as a
 * whole. Integers and numeric enumeration texts share one range-checked parser, whose empty result
 * ParseInt turns into its fixed failure value, while the enumeration templates in the header throw
 * or answer false. The random helpers take the current world's clock or generator and have a fixed
 * fallback when there is no world.
 */
#include "core/utility.h"

#include <charconv>
#include <chrono>
#include <filesystem>

namespace virir {

namespace {

// The white space that number parsing allows around a number: tab to carriage return, and space.
bool IsParseSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsParseSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsParseSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// A signed decimal integer that fills the whole text, within [min, max].
std::optional<int64_t> ParseWholeInteger(std::string_view s, int64_t min, int64_t max) {
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // Catches both an empty text and a lone sign.
  if (s.empty()) return std::nullopt;
  // Accumulate the magnitude; anything beyond 64 bits is out of every range.
  uint64_t magnitude = 0;
  for (char c : s) {
    if (!IsDigit(c)) return std::nullopt;
    const uint64_t d = uint64_t(c - '0');
    // Tests magnitude * 10 + d against the 64-bit limit without computing it, since the unsigned
    // product would wrap silently. With the limit 18446744073709551615, a magnitude of
    // 1844674407370955161 may still take the digit 5 but not 6.
    if (magnitude > (std::numeric_limits<uint64_t>::max() - d) / 10) return std::nullopt;
    magnitude = magnitude * 10 + d;
  }
  if (negative) {
    if (magnitude > uint64_t(std::numeric_limits<int64_t>::max()) + 1) return std::nullopt;
    // The lowest int64_t has a magnitude one above the highest, so it cannot be made by negating a
    // positive int64_t and is returned as a constant.
    const int64_t v = magnitude == uint64_t(std::numeric_limits<int64_t>::max()) + 1
                          ? std::numeric_limits<int64_t>::min()
                          : -int64_t(magnitude);
    if (v < min) return std::nullopt;
    return v;
  }
  if (magnitude > uint64_t(max)) return std::nullopt;
  return int64_t(magnitude);
}

}  // namespace

namespace Utility {

int ParseInt(std::string_view str) {
  const auto v = ParseWholeInteger(Trim(str), std::numeric_limits<int32_t>::min(),
                                   std::numeric_limits<int32_t>::max());
  // A cell that really holds -1 looks the same as a failure to the caller.
  return v ? int(*v) : IntParseFailed;
}

float ParseFloat(std::string_view str) {
  std::string_view s = Trim(str);
  // Check the form by hand, so that only ours is accepted (no "inf", no hexadecimal), then hand
  // the number without its group separators to the locale-free conversion.
  std::string clean;
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) clean += s[i++];
  bool digits = false;
  // A comma is dropped once a digit has been seen, and group sizes are not checked: "1,234" and
  // "12,34" both give 1234, while ",5" fails.
  while (i < s.size() && (IsDigit(s[i]) || (s[i] == ',' && digits))) {
    if (s[i] != ',') clean += s[i], digits = true;
    ++i;
  }
  if (i < s.size() && s[i] == '.') {
    clean += s[i++];
    while (i < s.size() && IsDigit(s[i])) clean += s[i++], digits = true;
  }
  // ".5" and "5." pass, but a sign or a point alone does not.
  if (!digits) return FloatParseFailed;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    clean += s[i++];
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) clean += s[i++];
    bool exponent = false;
    while (i < s.size() && IsDigit(s[i])) clean += s[i++], exponent = true;
    // Without this test "1e" would reach the conversion with an exponent mark and no digits.
    if (!exponent) return FloatParseFailed;
  }
  if (i != s.size()) return FloatParseFailed;
  const char* begin = clean.data();
  if (*begin == '+') ++begin;  // from_chars takes no plus sign
  float value = 0;
  const auto [end, ec] = std::from_chars(begin, clean.data() + clean.size(), value);
  // A number outside float's range, such as "1e99", also ends as the failure value.
  if (ec != std::errc() || end != clean.data() + clean.size()) return FloatParseFailed;
  return value;
}

namespace detail {

std::optional<int64_t> ParseEnumValue(std::string_view text, const EnumTable& table) {
  std::string_view s = Trim(text);
  if (s.empty()) return std::nullopt;
  // The first character alone decides between number and names, so a text such as "1,Night" fails
  // instead of mixing the two.
  if (IsDigit(s.front()) || s.front() == '+' || s.front() == '-')
    return ParseWholeInteger(s, table.min, table.max);
  int64_t combined = 0;
  size_t pos = 0;
  while (true) {
    const size_t comma = s.find(',', pos);
    const std::string_view name =
        Trim(s.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos));
    bool found = false;
    for (size_t i = 0; i < table.names.size(); ++i) {
      if (table.names[i] == name) {
        // Names are combined by their bits, even in an enumeration that is not made of flags: for
        // TimeZone "Afternoon, Night" gives 1 | 2 = 3, which is Num.
        combined |= table.values[i];
        found = true;
        break;
      }
    }
    // One bad name rejects the whole text; so does the empty name after a trailing comma.
    if (!found) return std::nullopt;
    if (comma == std::string_view::npos) break;
    pos = comma + 1;
  }
  return combined;
}

}  // namespace detail

Random PrivateGenerator() {
  World* w = World::Current();
  const double now = w ? w->GetTime().RealSeconds() : 0;
  // The seed counts microseconds and is 0 without a world. The step through int64_t keeps a
  // negative time defined, which a direct cast from double to unsigned would not.
  return Random(uint64_t(int64_t(now * 1e6)));
}

bool IsImportFile(const std::string& path0, const std::string& path1) {
  if (path0.empty() || path1.empty()) throw std::invalid_argument("IsImportFile: an empty path");
  const auto whole_seconds = [](const std::string& path) -> int64_t {
    std::error_code ec;
    const auto t = std::filesystem::last_write_time(path, ec);
    // Half the lowest value leaves room for the subtraction below to stay within 64 bits. If only
    // the second file is missing the answer is true; if both are, the difference is 0 and it is
    // false.
    if (ec) return std::numeric_limits<int64_t>::min() / 2;  // the earliest file time
    return std::chrono::floor<std::chrono::seconds>(t.time_since_epoch()).count();
  };
  // Each time is rounded down before the subtraction, so 10.0 s against 0.9 s counts as 10 and
  // passes.
  return whole_seconds(path0) - whole_seconds(path1) >= 10;
}

}  // namespace Utility

namespace MyMath {

int Wrap(int value, int min, int max) {
  const int range = max - min;
  // An empty range would otherwise divide by zero on the next line.
  if (range == 0) return max;
  const int r = (value - min) % range;  // truncates toward zero: its sign follows value - min
  // With min 1 and max 4, value 0 gives r = -1 and so 3, while value 4 gives r = 0 and so 1.
  return r < 0 ? r + max : r + min;
}

int Clamp(int value, int min, int max) {
  if (value > max) return max;
  if (value < min) return min;
  return value;
}

// Written as two rejections because both comparisons are false for a NaN; a single test like the
// int overload's would turn its answer to false.
bool IsIn(float value, float start, float end) {
  if (value < start) return false;
  if (value > end) return false;
  return true;
}

bool IsIn(int value, int start, int end) { return start <= value && value <= end; }

}  // namespace MyMath

namespace IntExtentsions {

std::string ToAlphabet(int self) {
  if (self < 0) return {};
  const char letter = char('A' + self % 26);
  if (self / 26 == 0) return std::string(1, letter);
  // The higher digits come first, from the recursion: 26 has the letter 'A' and the quotient 1,
  // giving "BA", not "AA".
  return ToAlphabet(self / 26) + letter;
}

}  // namespace IntExtentsions

float MinMax::randomValue() const {
  World* w = World::Current();
  return w ? w->Rng().Range(min, max) : min;
}

// The order matters only when min is above max: with min 5 and max 3, the value 4 gives 5 here but
// 3 from MyMath::Clamp.
float MinMax::Clamp(float value) const {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

}  // namespace virir
