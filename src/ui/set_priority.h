#pragma once
// Puts its node at a given position among its siblings when it starts, which sets where it draws
// and is hit among them.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace virir {

class SetPriority : public Component {
 public:
  static void Describe(Fields<SetPriority>& f) {
    f.Field("PriorityIndex", &SetPriority::PriorityIndex);
    f.Handler("SetIndex", &SetPriority::SetIndex);
  }

  int PriorityIndex = 0;

  void SetIndex(int index) { GetNode().SetSiblingIndex(index); }

 protected:
  void OnStart() override { SetIndex(PriorityIndex); }
};

}  // namespace virir
