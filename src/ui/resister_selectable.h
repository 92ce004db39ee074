#pragma once
// Lists the control on its node with the selectable register while it is enabled.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/control.h"
#include "ui/selectable_manager.h"

namespace virir {

class ResisterSelectable : public Component {
 public:
  static void Describe(Fields<ResisterSelectable>&) {}

 protected:
  void OnEnable() override { SelectableManager::Add(GetNode().Get<Control>()); }
  void OnDisable() override { SelectableManager::Rem(GetNode().Get<Control>()); }
};

}  // namespace virir
