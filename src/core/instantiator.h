#pragma once
// Makes a manager on a node of its own: the node is named after the component type, and the
// component's create hook runs inside the call.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace virir {

class Instantiator : public Component {
 public:
  /// A new node named after `type`, carrying a new component of it, placed under `parent` with its
  /// world position kept. Answers the component (null when the type cannot be made).
  static Component* CreateInstance(const ComponentType& type, Node* parent);
};

}  // namespace virir
