#pragma once
// Flips a bool of its node's animator, for buttons and animation events bound in templates.

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"

#include <string>

namespace virir {

class AnimatorEvent : public Component {
 public:
  static void Describe(Fields<AnimatorEvent>& f) {
    f.Handler("SetBoolSwitch", &AnimatorEvent::SetBoolSwitch);
  }
  void SetBoolSwitch(std::string id) {
    if (!Animator_) Animator_.Reset(GetNode().Get<Animator>());
    if (Animator* a = Animator_.Get()) a->SetBool(id, !a->GetBool(id));
  }

 private:
  Handle<Animator> Animator_;
};

}  // namespace virir
