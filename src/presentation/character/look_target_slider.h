#pragma once
// Keeps its node under the pointer, a set distance in front of the main camera: the point a
// turning neck follows.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace virir {

class LookTargetSlider : public Component {
 public:
  float depth = 1;  // metres in front of the camera

  static void Describe(Fields<LookTargetSlider>& f) { f.Field("depth", &LookTargetSlider::depth); }

 protected:
  void OnUpdate() override;
};

}  // namespace virir
