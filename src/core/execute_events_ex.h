#pragma once
// Broadcasts an event-handler interface down a node tree: each node before its children, children
// in order, inactive nodes visited too (but only active and enabled components handle the event).
// The tree may change while the callbacks run.

#include "engine/scene/handle.h"
#include "engine/scene/node.h"

#include <functional>
#include <vector>

namespace virir {

namespace ExecuteEventsEx {

/// Calls `callback` on every active and enabled component of `root` that implements T.
template <class T>
void Execute(Node& root, const std::function<void(T&)>& callback) {
  std::vector<T*> found;
  root.GetAll<T>(found);
  std::vector<Handle<T>> handlers(found.begin(), found.end());
  for (const Handle<T>& h : handlers) {
    T* t = h.Get();
    auto* c = dynamic_cast<Component*>(t);
    if (t && c && c->IsActiveAndEnabled()) callback(*t);
  }
}

template <class T>
void ExecuteChildrens(Node* root, const std::function<void(T&)>& callback) {
  Handle<Node> self(root);
  if (!self) return;
  Execute<T>(*root, callback);
  // Read the count again at every step: a handler may add or remove children.
  for (size_t i = 0; self && i < self->ChildCount(); ++i)
    if (Node* child = self->Child(i)) ExecuteChildrens<T>(child, callback);
}

}  // namespace ExecuteEventsEx

}  // namespace virir
