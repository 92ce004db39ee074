#pragma once
// Finds the one component that implements an interface declared here for a manager further down
// the folder order, as Singleton<T>::Ins finds a manager: the first on an active node, remembered
// until it is destroyed. Null while no such manager exists; the caller then skips the call, and
// the tree is searched again only once it has changed.

#include "engine/scene/handle.h"
#include "engine/scene/world.h"

namespace virir {

template <class I>
I* FindService() {
  // Handles never resolve across worlds, so a game booted again searches afresh.
  static Handle<I> found;
  static uint64_t missed = 0;  // the tree serial of the last search that found none
  if (!found) {
    World* w = World::Current();
    if (!w || w->TreeSerial() == missed) return nullptr;
    found.Reset(w->FindFirst<I>());
    if (!found) missed = w->TreeSerial();
  }
  return found.Get();
}

}  // namespace virir
