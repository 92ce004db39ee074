#pragma once
// Finds the one component that implements an interface declared here for a manager further down
// the folder order, as Singleton<T>::Ins finds a manager: the first on an active node, remembered
// until it is destroyed. Null while no such manager exists; the caller then skips the call.

#include "engine/scene/handle.h"
#include "engine/scene/world.h"

namespace virir {

template <class I>
I* FindService() {
  // Handles never resolve across worlds, so a game booted again searches afresh.
  static Handle<I> found;
  if (!found) {
    World* w = World::Current();
    found.Reset(w ? w->FindFirst<I>() : nullptr);
  }
  return found.Get();
}

}  // namespace virir
