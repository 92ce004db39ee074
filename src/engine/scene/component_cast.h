#pragma once
// The cast behind every "find the component that is (or implements) T". A plain dynamic_cast walks
// the class tree and compares type names as strings at each step, and the UI asks it for every
// node of every frame; the answer depends only on the component's class, so it is worked out once
// per class and kept as the offset from the Component to its T part. That offset is the same for
// every object of one class, since nothing here inherits virtually.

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
    constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    // One table per T and thread; an audio or loader thread never shares the game's.
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    auto* bytes = reinterpret_cast<std::byte*>(c);
    auto [it, fresh] = offsets.try_emplace(&typeid(*c), kNone);
    if (fresh) {
      T* t = dynamic_cast<T*>(c);
      if (t) it->second = reinterpret_cast<std::byte*>(const_cast<std::remove_cv_t<T>*>(t)) - bytes;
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
