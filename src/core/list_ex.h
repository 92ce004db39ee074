#pragma once
// List helpers: unique add, shuffles and random picks. Draws come from the world's random
// generator, so that the same seed plays the same game.

#include "core/utility.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

namespace virir {

namespace ListEx {

namespace detail {
/// An integer from 0 to n - 1 from the world's generator.
inline int DrawBelow(int n) {
  World* w = World::Current();
  return w ? w->Rng().Range(0, n) : 0;
}
}  // namespace detail

/// Appends `add` unless an equal element is present.
template <class T>
void AddUnique(std::vector<T>& self, const T& add) {
  if (std::find(self.begin(), self.end(), add) == self.end()) self.push_back(add);
}

/// In place, one draw over the whole list per element, front to back. The orders are not equally
/// likely; the sequence of draws is what the game has always made, so it is kept.
template <class T>
void Shuffle(std::vector<T>& il) {
  const int count = int(il.size());
  for (int i = 0; i < count; ++i) {
    T t = std::move(il[size_t(i)]);
    const int j = detail::DrawBelow(count);
    il[size_t(i)] = std::move(il[size_t(j)]);
    il[size_t(j)] = std::move(t);
  }
}

/// A shuffled copy of a fixed-length array (the array stays as it was).
template <class T, size_t N>
std::array<T, N> Shuffle(const std::array<T, N>& array) {
  std::array<T, N> copy = array;
  Utility::Shuffle(std::span<T>(copy));
  return copy;
}

/// A random element; throws std::out_of_range for an empty list.
template <class T>
const T& Random(const std::vector<T>& il) {
  if (il.empty()) throw std::out_of_range("ListEx::Random of an empty list");
  return il[size_t(detail::DrawBelow(int(il.size())))];
}

/// Draws an element, then removes the first element equal to it, and returns it.
template <class T>
T pop_random(std::vector<T>& il) {
  T x = Random(il);
  il.erase(std::find(il.begin(), il.end(), x));
  return x;
}

}  // namespace ListEx

}  // namespace virir
