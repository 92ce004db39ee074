/*
 * Adds up the world's frame time until one trigger has been sent, then idles. Switching off
 * destroys KillObject whether or not the trigger was ever sent.
 */
#include "presentation/character/animator_delay_trigger.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace virir {

void AnimatorDelayTrigger::Describe(Fields<AnimatorDelayTrigger>& f) {
  f.Field("Lifetime", &AnimatorDelayTrigger::Lifetime)
      .Field("TriggerString", &AnimatorDelayTrigger::TriggerString)
      .Field("animator", &AnimatorDelayTrigger::animator)
      .Field("KillObject", &AnimatorDelayTrigger::KillObject);
}

void AnimatorDelayTrigger::OnStart() {
  Elapsed_ = 0;
  isTriggered_ = false;
}

void AnimatorDelayTrigger::OnUpdate() {
  if (isTriggered_) return;
  Elapsed_ += GetNode().GetWorld().GetTime().delta;
  // The comparison is strict, so with Lifetime 0 a frame whose delta is 0 does not fire.
  if (Elapsed_ > Lifetime) {
    if (Animator* a = animator.Get()) a->SetTrigger(TriggerString);
    // Set even when no animator was there, so the trigger is not tried again.
    isTriggered_ = true;
  }
}

void AnimatorDelayTrigger::OnDisable() {
  if (Node* n = KillObject.Get()) GetNode().GetWorld().Destroy(n);
}

}  // namespace virir
