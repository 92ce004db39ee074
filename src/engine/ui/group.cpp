/*
 * Folds the groups on a node and its ancestors into one effect. Of collects the chain upwards and
 * then runs Apply from the top down, so its result matches a walk down the tree that calls Apply
 * at each node.
 */
#include "engine/ui/group.h"

#include "engine/scene/node.h"

#include <vector>

namespace virir {

void Group::Describe(Fields<Group>& f) {
  f.Field("alpha", &Group::alpha_)
      .Field("interactable", &Group::interactable_)
      .Field("blocksInput", &Group::blocks_input_)
      .Field("ignoreParentGroups", &Group::ignore_parent_groups_);
  f.Handler("SetAlpha", &Group::SetAlpha).Handler("SetInteractable", &Group::SetInteractable);
}

Group::Effect Group::Apply(const Node& node, Effect parent) {
  std::vector<Group*> groups;
  node.GetAll<Group>(groups);
  Effect e = parent;
  for (const Group* g : groups) {
    if (!g->IsActiveAndEnabled()) continue;
    // Also drops what earlier groups on this same node added. Otherwise opacities multiply: 0.5
    // under 0.5 gives 0.25.
    if (g->ignore_parent_groups_) e = Effect{};
    e.alpha *= g->alpha_;
    e.interactable = e.interactable && g->interactable_;
    e.blocks_input = e.blocks_input && g->blocks_input_;
  }
  return e;
}

Group::Effect Group::Of(const Node& node) {
  // Walk up to the first group that ignores its parents, then apply from there down.
  std::vector<const Node*> chain;
  for (const Node* n = &node; n; n = n->Parent()) {
    chain.push_back(n);
    bool stops = false;
    std::vector<Group*> groups;
    n->GetAll<Group>(groups);
    // A disabled group does not stop the walk, just as Apply skips it.
    for (const Group* g : groups) stops |= g->IsActiveAndEnabled() && g->ignore_parent_groups_;
    if (stops) break;
  }
  Effect e;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) e = Apply(**it, e);
  return e;
}

}  // namespace virir
