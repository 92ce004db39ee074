#pragma once
// A dictionary that keeps its keys in the order they were first added and passes through JSON as
// two parallel lists, {"_KeyList":[...],"_ValueList":[...]}. The gallery and adventure records
// carry these as companion texts, and the save pack is one.

#include "save/member_visitor.h"

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace virir {

template <class K, class V>
class JsonDictionary final : public SavedStruct<JsonDictionary<K, V>> {
 public:
  JsonDictionary() = default;
  /// Adds the pairs in order; a repeated key is skipped (see Add).
  explicit JsonDictionary(std::vector<std::pair<K, V>> pairs) {
    for (auto& [k, v] : pairs) Add(std::move(k), std::move(v));
  }

  size_t Count() const { return entries_.size(); }
  /// The entries in the order their keys were first added.
  const std::vector<std::pair<K, V>>& Data() const { return entries_; }
  bool ContainsKey(const K& key) const { return index_.count(key) != 0; }
  bool ContainsValue(const V& value) const {
    for (const auto& e : entries_)
      if (e.second == value) return true;
    return false;
  }
  const V* TryGetValue(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  /// False, and nothing added, when the key is there already.
  bool Add(K key, V value) {
    if (ContainsKey(key)) return false;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(std::move(key), std::move(value));
    return true;
  }
  /// Replaces the value of a key in its place, or adds the pair at the end.
  void AddOrUpdate(K key, V value) {
    auto it = index_.find(key);
    if (it != index_.end())
      entries_[it->second].second = std::move(value);
    else
      Add(std::move(key), std::move(value));
  }
  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
    Reindex();
    return true;
  }
  void Clear() {
    entries_.clear();
    index_.clear();
  }

  static void Members(auto& m) {
    m("_KeyList", &JsonDictionary::KeyList_);
    m("_ValueList", &JsonDictionary::ValueList_);
  }
  void BeforeWrite() override {
    KeyList_.clear();
    ValueList_.clear();
    for (const auto& [k, v] : entries_) {
      KeyList_.push_back(k);
      ValueList_.push_back(v);
    }
  }
  /// Pairs the lists up to the shorter one's length; surplus keys or values are dropped. A
  /// repeated key fails the rebuild and leaves the dictionary empty.
  bool AfterRead() override {
    Clear();
    size_t n = std::min(KeyList_.size(), ValueList_.size());
    bool ok = true;
    for (size_t i = 0; i < n && ok; ++i) ok = Add(std::move(KeyList_[i]), std::move(ValueList_[i]));
    if (!ok) Clear();
    KeyList_.clear();
    ValueList_.clear();
    return ok;
  }

 private:
  void Reindex() {
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
  }

  std::vector<std::pair<K, V>> entries_;
  std::unordered_map<K, size_t> index_;
  std::vector<K> KeyList_;
  std::vector<V> ValueList_;
};

}  // namespace virir
