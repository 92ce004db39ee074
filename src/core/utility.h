#pragma once
// Small shared operations: parsing table cells with fixed failure values (never by the locale),
// the enumeration parse, an array shuffle, absent-safe calls, integer wrap and clamp, range tests,
// letters for a number, and a min/max pair.

#include "core/enum_text.h"
#include "engine/math.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace virir {

namespace Utility {

inline constexpr int IntParseFailed = -1;
inline constexpr float FloatParseFailed = 0;

/// A callback without result: Action<> takes nothing, Action<T> one argument.
template <class... A>
using Action = std::function<void(A...)>;

/// A decimal integer with optional white space around it and an optional sign; -1 for anything
/// else, including a value outside 32 bits.
int ParseInt(std::string_view str);
/// A decimal number (sign, digits with optional ',' group separators, fraction, exponent), with
/// optional white space around it; 0 for anything else.
float ParseFloat(std::string_view str);

namespace detail {
struct EnumTable {
  std::span<const std::string_view> names;
  std::vector<int64_t> values;
  int64_t min = 0, max = 0;  // the underlying type's range
};
/// The enumeration parse; none on any failure.
std::optional<int64_t> ParseEnumValue(std::string_view text, const EnumTable& table);

template <class T>
EnumTable TableOf() {
  using U = std::underlying_type_t<T>;
  EnumTable t;
  t.min = int64_t(std::numeric_limits<U>::min());
  if constexpr (std::is_unsigned_v<U> && sizeof(U) == sizeof(int64_t))
    t.max = std::numeric_limits<int64_t>::max();
  else
    t.max = int64_t(std::numeric_limits<U>::max());
  if constexpr (NamedEnum<T>) {
    t.names = EnumNames<T>::names;
    for (size_t i = 0; i < t.names.size(); ++i) t.values.push_back(int64_t(EnumValueAt<T>(i)));
  }
  return t;
}
}  // namespace detail

/// White space is trimmed. A text that begins with a digit, '+' or '-' is a number and gives that
/// value even when no constant has it; otherwise one or more names separated by commas, combined
/// by bitwise or. Throws std::invalid_argument for an empty text, an unknown name or a number
/// outside the enumeration's storage.
template <class T>
requires std::is_enum_v<T> T ParseEnum(std::string_view str) {
  if (auto v = detail::ParseEnumValue(str, detail::TableOf<T>())) return static_cast<T>(*v);
  throw std::invalid_argument("not a value of the enumeration: \"" + std::string(str) + "\"");
}

/// The same parse; on failure `result` becomes the value 0 and the answer is false.
template <class T>
requires std::is_enum_v<T>
bool EnumTryParse(std::string_view value, T& result) {
  if (auto v = detail::ParseEnumValue(value, detail::TableOf<T>())) {
    result = static_cast<T>(*v);
    return true;
  }
  result = T{};
  return false;
}

/// A generator made for one shuffle, seeded from the world's real clock (so two shuffles in the
/// same instant give the same order, and a scripted clock gives the same game).
Random PrivateGenerator();

/// Fisher-Yates from the back, in place; returns `source`.
template <class T>
std::span<T> Shuffle(std::span<T> source) {
  if (source.size() < 2) return source;
  Random rng = PrivateGenerator();
  for (size_t n = source.size(); n > 1; --n) {
    const size_t k = size_t(rng.Range(0, int(n)));
    std::swap(source[k], source[n - 1]);
  }
  return source;
}

/// The file at `path0` was written at least 10 whole seconds after the one at `path1` (a missing
/// file counts as written at the earliest time). Throws std::invalid_argument for an empty path.
/// An authoring-side check: the game itself never calls it.
bool IsImportFile(const std::string& path0, const std::string& path1);

/// Every component of the active nodes that implements T, in tree order.
template <class T>
std::vector<T*> FindObjectOfInterfaces() {
  std::vector<T*> out;
  if (World* w = World::Current()) w->FindAll<T>(out, false);
  return out;
}

}  // namespace Utility

namespace ActionExtention {
/// Calls the action when there is one.
template <class... P, class... A>
void Call(const std::function<void(P...)>& action, A&&... args) {
  if (action) action(std::forward<A>(args)...);
}
}  // namespace ActionExtention

namespace FuncExtension {
/// The function's result, or the result type's default when there is no function.
template <class R, class... P, class... A>
R Call(const std::function<R(P...)>& func, A&&... args) {
  return func ? func(std::forward<A>(args)...) : R{};
}
}  // namespace FuncExtension

namespace MyMath {
/// Maps every value into min..max-1, counting on from min above and back from max below; max when
/// the range is empty.
int Wrap(int value, int min, int max);
/// The test against max comes first.
int Clamp(int value, int min, int max);
/// Both ends inside; a NaN counts as inside.
bool IsIn(float value, float start, float end);
bool IsIn(int value, int start, int end);
}  // namespace MyMath

namespace IntExtentsions {
/// The base-26 numeral of `self` in capital letters, "A" for 0; empty for a negative number.
std::string ToAlphabet(int self);
}  // namespace IntExtentsions

namespace Vector3Extension {
inline Vec3 xz(Vec3 self) { return {self.x, 0, self.z}; }
}  // namespace Vector3Extension

struct MinMax {
  float min = 0;
  float max = 0;
  MinMax() = default;
  MinMax(float min_value, float max_value) : min(min_value), max(max_value) {}

  /// A draw from the world's random generator between min and max.
  float randomValue() const;
  /// The test against min comes first, unlike MyMath::Clamp.
  float Clamp(float value) const;
};

}  // namespace virir
