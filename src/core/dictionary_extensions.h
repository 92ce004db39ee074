#pragma once
// The position of a key in a dictionary's order, and insert-or-overwrite.

#include "core/ordered_map.h"

namespace virir {

namespace DictionaryExtensions {

/// The key's 0-based position in the order in which keys were first added, or -1.
template <class K, class V, class H, class E>
int KeyToIndex(const OrderedMap<K, V, H, E>& self, const K& key) {
  return self.IndexOf(key);
}

/// Overwrites the value of a present key (which keeps its place), or adds the pair at the end.
template <class K, class V, class H, class E>
void AddOrUpdate(OrderedMap<K, V, H, E>& self, const K& key, V value) {
  self.Set(key, std::move(value));
}

}  // namespace DictionaryExtensions

}  // namespace virir
