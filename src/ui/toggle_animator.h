#pragma once
// Mirrors a toggle's value into a boolean parameter of the animator beside it, so that the
// toggle's look can be animated; pushed once whenever the component starts or is enabled.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

#include <string>

namespace virir {

class ToggleAnimator : public Component {
 public:
  static void Describe(Fields<ToggleAnimator>& f) { f.Field("id", &ToggleAnimator::id); }

  std::string id;  // the parameter; empty: the animator is never touched

 protected:
  void OnStart() override { Arm(); }
  void OnEnable() override { Arm(); }
  void OnUpdate() override;

 private:
  void Arm();

  bool isOnOld = false;
};

}  // namespace virir
