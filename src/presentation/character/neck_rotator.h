#pragma once
// Turns a joint toward a target after each frame's animation, by a share of the remaining turn
// each frame: a head that follows the player's finger or a gaze that settles on a point.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

namespace virir {

class NeckRotator : public Component {
 public:
  Handle<Node> joint;
  Handle<Node> Target;
  float Speed = 1;  // 1 turns fully at once

  static void Describe(Fields<NeckRotator>& f);

 protected:
  void OnLate() override;
};

}  // namespace virir
