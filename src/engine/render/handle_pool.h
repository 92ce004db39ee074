#pragma once
// A slot table behind the typed GPU handles: hands out handles, resolves them, and makes a handle
// read as none once its slot is freed. Used by every render back end for its own records.

#include "engine/render/render_types.h"

#include <optional>
#include <vector>

namespace virir {

template <class Handle, class T>
class HandlePool {
 public:
  Handle Add(T value) {
    uint32_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      slot = uint32_t(slots_.size());
      if (slot >= 0xFFFF) return {};  // out of slots: the caller sees none
      slots_.push_back({});
    }
    Slot& s = slots_[slot];
    s.value = std::move(value);
    s.generation = uint16_t(s.generation + 1 == 0 ? 1 : s.generation + 1);
    return Handle{(uint32_t(s.generation) << 16) | (slot + 1)};
  }

  T* Get(Handle h) {
    const uint32_t slot = (h.id & 0xFFFF) - 1;
    if (!h || slot >= slots_.size()) return nullptr;
    Slot& s = slots_[slot];
    if (!s.value || s.generation != (h.id >> 16)) return nullptr;
    return &*s.value;
  }
  const T* Get(Handle h) const { return const_cast<HandlePool*>(this)->Get(h); }

  /// Removes and returns the record, or none for a stale or empty handle.
  std::optional<T> Remove(Handle h) {
    T* v = Get(h);
    if (!v) return std::nullopt;
    const uint32_t slot = (h.id & 0xFFFF) - 1;
    std::optional<T> out = std::move(slots_[slot].value);
    slots_[slot].value.reset();
    free_.push_back(slot);
    return out;
  }

  template <class F>
  void ForEach(F&& f) {
    for (Slot& s : slots_)
      if (s.value) f(*s.value);
  }

 private:
  struct Slot {
    std::optional<T> value;
    uint16_t generation = 0;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

}  // namespace virir
