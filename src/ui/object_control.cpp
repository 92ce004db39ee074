/*
 * Finds a node by path or by name and sets its active flag; an empty path or a failed search
 * changes nothing.
 */
#include "ui/object_control.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <functional>

namespace virir {

Node* ObjectControl::FindActive(std::string_view path) const {
  World& world = GetNode().GetWorld();
  // A slash selects the path look-up: "A/B" goes to FindPath, while "B" is searched through all
  // roots.
  if (path.find('/') != std::string_view::npos) {
    Node* n = world.FindPath(path);
    return n && n->ActiveInTree() ? n : nullptr;
  }
  // By name: the first active node in tree order.
  std::function<Node*(Node&)> walk = [&](Node& n) -> Node* {
    // An inactive node ends the search of its whole branch, since nothing below it can be active
    // in the tree.
    if (!n.ActiveInTree()) return nullptr;
    if (n.Name() == path) return &n;
    for (size_t i = 0; i < n.ChildCount(); ++i)
      if (Node* found = walk(*n.Child(i))) return found;
    return nullptr;
  };
  for (const auto& root : world.Roots())
    if (Node* found = walk(*root)) return found;
  return nullptr;
}

void ObjectControl::Switch(std::string_view path, bool active) {
  if (path.empty()) return;
  if (Node* n = FindActive(path)) n->SetActive(active);
}

}  // namespace virir
