#pragma once
// The game's keyed dictionary: a hash map that enumerates its keys in the order in which they were
// first added. Overwriting a value keeps the key's place; clearing starts the order afresh. The bit
// positions of player flags and save-record counters are taken from this order.

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace virir {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  bool contains(const K& key) const { return index_.contains(key); }
  /// The key's position in the order, or -1.
  int IndexOf(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? -1 : int(it->second);
  }
  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  /// Throws std::out_of_range for a missing key.
  V& at(const K& key) {
    if (V* v = Find(key)) return *v;
    throw std::out_of_range("OrderedMap: no such key");
  }
  const V& at(const K& key) const {
    if (const V* v = Find(key)) return *v;
    throw std::out_of_range("OrderedMap: no such key");
  }
  /// The value of a key, added at the end with a default value when missing.
  V& operator[](const K& key) {
    if (V* v = Find(key)) return *v;
    return Append(key, V{});
  }
  /// Adds a new key at the end; throws std::invalid_argument when the key is present.
  void Add(const K& key, V value) {
    if (contains(key)) throw std::invalid_argument("OrderedMap: the key is already present");
    Append(key, std::move(value));
  }
  /// Overwrites in place, or adds at the end.
  void Set(const K& key, V value) {
    if (V* v = Find(key))
      *v = std::move(value);
    else
      Append(key, std::move(value));
  }
  /// Removes one key; the keys after it move up one place.
  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + std::ptrdiff_t(at));
    for (size_t i = at; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
  }
  void clear() {
    entries_.clear();
    index_.clear();
  }

 private:
  V& Append(const K& key, V value) {
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    return entries_.back().second;
  }
  std::vector<value_type> entries_;
  std::unordered_map<K, size_t, Hash, Eq> index_;
};

}  // namespace virir
