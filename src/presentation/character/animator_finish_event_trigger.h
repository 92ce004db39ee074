#pragma once
// Tells its listeners the name of each clip of its node's animator that reaches its end, through
// an event at the end of every clip.

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/fields.h"

#include <string>

namespace virir {

class AnimatorFinishEventTrigger : public Component {
 public:
  static constexpr std::string_view kHandler = "OnFinishAnimationTrigger";
  Event<std::string> OnFinishAnimation;

  static void Describe(Fields<AnimatorFinishEventTrigger>& f);
  void OnFinishAnimationTrigger(std::string clip_name) { OnFinishAnimation.Invoke(clip_name); }

 protected:
  void OnCreate() override;
};

}  // namespace virir
