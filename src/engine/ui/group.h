#pragma once
// Settings shared by everything below a node: an opacity that multiplies down the tree, whether
// the controls below may be used, and whether the pointer may hit them at all. A group that
// ignores its parents starts afresh.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace virir {

class Node;

class Group : public Component {
 public:
  static void Describe(Fields<Group>& f);

  float Alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool BlocksInput() const { return blocks_input_; }
  void SetBlocksInput(bool on) { blocks_input_ = on; }
  bool IgnoreParentGroups() const { return ignore_parent_groups_; }
  void SetIgnoreParentGroups(bool on) { ignore_parent_groups_ = on; }

  /// What the groups on a node and above it add up to.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocks_input = true;
  };
  static Effect Of(const Node& node);
  /// The effect on a node, given the effect on its parent: one step of a walk down the tree.
  static Effect Apply(const Node& node, Effect parent);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocks_input_ = true;
  bool ignore_parent_groups_ = false;
};

}  // namespace virir
