#pragma once
// Removes a finished effect: once its animator's first layer has played the named state past a
// given normalised time, the effect's node is destroyed.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <string>

namespace virir {

class Animator;

class UIEffect : public Component {
 public:
  static void Describe(Fields<UIEffect>& f) {
    f.Field("TargetAnimator", &UIEffect::TargetAnimator)
        .Field("TargetState", &UIEffect::TargetState)
        .Field("lifenormalizetime", &UIEffect::lifenormalizetime);
  }

  Handle<Animator> TargetAnimator;
  std::string TargetState;  // "Layer.State"
  float lifenormalizetime = 1;

 protected:
  void OnUpdate() override;
};

}  // namespace virir
