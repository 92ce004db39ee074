#pragma once
// Sending to components by interface: up from a node to the nearest one that handles it, or
// down a whole subtree (the game broadcasts its own interfaces this way).

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"

namespace virir {

/// Calls `fn(I&)` on every active and enabled component of `node` that implements I, in order;
/// returns how many. The component list is read anew at each step, as a call may change it.
template <class I, class F>
int ExecuteOn(Node* node, F&& fn) {
  if (!node || !node->ActiveInTree()) return 0;
  int count = 0;
  Handle<Node> alive(node);
  for (size_t i = 0; alive && i < node->ComponentCount(); ++i) {
    Component* c = node->ComponentAt(i);
    if (!c->IsActiveAndEnabled()) continue;
    if (I* target = ComponentCast<I>(c)) {
      fn(*target);
      ++count;
    }
  }
  return count;
}

/// Whether the node has an active and enabled component implementing I.
template <class I>
bool Handles(const Node* node) {
  if (!node || !node->ActiveInTree()) return false;
  for (size_t i = 0; i < node->ComponentCount(); ++i) {
    Component* c = node->ComponentAt(i);
    if (c->IsActiveAndEnabled() && ComponentCast<I>(c)) return true;
  }
  return false;
}

/// The node itself or its nearest ancestor that handles I, or null.
template <class I>
Node* FindHandler(Node* node) {
  for (Node* n = node; n; n = n->Parent())
    if (Handles<I>(n)) return n;
  return nullptr;
}

/// Sends to the nearest handler of I at or above `node`; returns the node that took it, or null.
template <class I, class F>
Node* ExecuteUp(Node* node, F&& fn) {
  Node* target = FindHandler<I>(node);
  if (target) ExecuteOn<I>(target, fn);
  return target;
}

/// Calls `fn(I&)` on each active and enabled component implementing I in the subtree: a node
/// before its children, children in order. The child count is read anew at each step, so
/// children added or removed by a call are seen or skipped; a node destroyed by a call ends its
/// own part of the walk.
template <class I, class F>
void ExecuteOnTree(Node* node, F&& fn) {
  if (!node || !node->ActiveInTree()) return;
  Handle<Node> alive(node);
  ExecuteOn<I>(node, fn);
  for (size_t i = 0; alive && !node->IsDestroying() && i < node->ChildCount(); ++i)
    ExecuteOnTree<I>(node->Child(i), fn);
}

}  // namespace virir
