#pragma once
// Decides, when the Adventure scene starts, what it runs: the event player when the adventure
// manager names an event, otherwise the shop or cafeteria conversation. It removes itself then.

#include "core/node_component.h"
#include "engine/scene/fields.h"

namespace virir {

class AdvControllCreate : public NodeComponent {
 public:
  static void Describe(Fields<AdvControllCreate>&) {}

 protected:
  void OnStart() override;
};

}  // namespace virir
