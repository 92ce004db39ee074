#pragma once
// The cast behind every "find the component that is (or implements) T". A plain dynamic_cast walks
// the class tree and compares type names as strings at each step, and the UI asks it for every
// node of every frame; the answer depends only on the component's class, so it is worked out once
// per class and kept as the offset from the Component to its T part. That offset is the same for
// every object of one class, since nothing here inherits virtually. A component on a node finds
// its class's table through its type; any other goes through a map kept per thread.

#include "engine/scene/cast_table.h"
#include "engine/scene/component.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace virir {

template <class T>
T* ComponentCast(Component* c) {
  if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
    return c;
  } else {
    if (!c) return nullptr;
    auto* bytes = reinterpret_cast<std::byte*>(c);
    const auto offset_of = [bytes](T* t) {
      return std::ptrdiff_t(reinterpret_cast<std::byte*>(const_cast<std::remove_cv_t<T>*>(t)) -
                            bytes);
    };
    // The class's own table first: a load, where the map below costs a hash look-up.
    const size_t slot = CastTable::SlotOf<std::remove_cv_t<T>>();
    if (const CastTable* table = c->Casts(); table && slot < CastTable::kSlots) {
      const int32_t known = table->Offset(slot);
      if (known == CastTable::kNone) return nullptr;
      if (known != CastTable::kUnknown) return reinterpret_cast<T*>(bytes + known);
      T* t = dynamic_cast<T*>(c);
      table->SetOffset(slot, t ? int32_t(offset_of(t)) : CastTable::kNone);
      return t;
    }
    constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    // One table per T and thread; an audio or loader thread never shares the game's.
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    auto [it, fresh] = offsets.try_emplace(&typeid(*c), kNone);
    if (fresh) {
      T* t = dynamic_cast<T*>(c);
      if (t) it->second = offset_of(t);
      return t;
    }
    return it->second == kNone ? nullptr : reinterpret_cast<T*>(bytes + it->second);
  }
}

template <class T>
const T* ComponentCast(const Component* c) {
  return ComponentCast<const T>(const_cast<Component*>(c));
}

}  // namespace virir
