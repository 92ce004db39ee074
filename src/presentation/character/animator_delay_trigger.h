#pragma once
// Sets a trigger on an animator once a time has passed since it started, and takes a node with it
// when it is switched off.

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <string>

namespace virir {

class AnimatorDelayTrigger : public Component {
 public:
  float Lifetime = 0;  // seconds
  std::string TriggerString;
  Handle<Animator> animator;
  Handle<Node> KillObject;

  static void Describe(Fields<AnimatorDelayTrigger>& f);
  bool IsTriggered() const { return isTriggered_; }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  float Elapsed_ = 0;
  bool isTriggered_ = false;
};

}  // namespace virir
