#pragma once
// A value that belongs to the world that is current when it is first used, and starts afresh in a
// world booted later: the game keeps nothing across a restart but its files. The value is tied to
// a dormant node of its world, which no search finds and which dies with the world.

#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <memory>

namespace virir {

template <class T>
class WorldLocal {
 public:
  T& Get() {
    World* w = World::Current();
    const bool valid = value_ && (anchored_ ? bool(anchor_) : w == nullptr);
    if (!valid) {
      value_ = std::make_unique<T>();
      anchor_.Reset(w ? w->CreateTemplateNode("WorldLocal") : nullptr);
      anchored_ = w != nullptr;
    }
    return *value_;
  }

 private:
  std::unique_ptr<T> value_;
  Handle<Node> anchor_;
  bool anchored_ = false;
};

}  // namespace virir
