#pragma once
// The base of the managers and controllers that exist once. Ins finds the instance on first use
// (the first T on an active node, in tree order) and remembers it until it is destroyed; a search
// that finds none is made again only once the tree has changed. A game booted again starts with
// none, since handles and tree serials never match across worlds.

#include "core/debug.h"
#include "core/node_component.h"
#include "core/string_extensions.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"

namespace virir {

template <class T>
class Singleton : public NodeComponent {
 public:
  /// The recorded instance; when none is recorded, searches and records what it finds (also
  /// nothing).
  static T* Ins() {
    if (!Instance_) {
      World* w = World::Current();
      if (!w || w->TreeSerial() == Missed_) return nullptr;
      Instance_.Reset(w->template FindFirst<T>());
      if (!Instance_) Missed_ = w->TreeSerial();
    }
    return Instance_.Get();
  }
  /// A live instance is recorded; does not search.
  static bool HasInstance() { return bool(Instance_); }
  /// A live instance is recorded and its node's own active flag is on; does not search.
  static bool EnableInstance() {
    T* t = Instance_.Get();
    return t && t->GetNode().ActiveSelf();
  }

 protected:
  /// Called when a manager is created, so that the first one records itself.
  bool CheckInstance() { return Ins() != nullptr; }

  /// A second copy removes itself (the component, not its node).
  void DestroyIfHaveInstance() {
    if (!Instance_) {
      CheckInstance();
      return;
    }
    if (Instance_.Get() == static_cast<T*>(this)) return;
    Debug::LogWarning(StringExtensions::Red("[Sigleton]") + "Sigleton が 複製存在していたので" +
                      StringExtensions::Red("削除") + "しました。");
    GetNode().GetWorld().Destroy(this);
  }

 private:
  static inline Handle<T> Instance_;
  static inline uint64_t Missed_ = 0;  // the tree serial of the last search that found none
};

}  // namespace virir
