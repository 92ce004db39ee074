#pragma once
// Names of enumeration values, from the one list each enumeration keeps (EnumNames<E>, beside the
// enumeration). Values run 0..N-1 unless the list gives its own `values`.

#include "engine/scene/field_traits.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace virir {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::names;
};

template <class E>
constexpr E EnumValueAt(size_t i) {
  if constexpr (requires { EnumNames<E>::values; })
    return EnumNames<E>::values[i];
  else
    return static_cast<E>(i);
}

/// The name of a value, or empty for a value the list does not name.
template <class E>
constexpr std::string_view EnumName(E value) {
  if constexpr (NamedEnum<E>) {
    size_t i = 0;
    for (std::string_view n : EnumNames<E>::names) {
      if (EnumValueAt<E>(i) == value) return n;
      ++i;
    }
  }
  return {};
}

/// The value of an exact, case-sensitive name.
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  if constexpr (NamedEnum<E>) {
    size_t i = 0;
    for (std::string_view n : EnumNames<E>::names) {
      if (n == name) return EnumValueAt<E>(i);
      ++i;
    }
  }
  return std::nullopt;
}

}  // namespace virir
