/*
 * Compares the toggle with the last value handled and sets the animator's parameter on a
 * difference.
 */
#include "ui/toggle_animator.h"

#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/ui/toggle.h"

namespace virir {

void ToggleAnimator::Arm() {
  // Storing the opposite of the current value makes the next update see a change.
  if (const Toggle* toggle = GetNode().Get<Toggle>()) isOnOld = !toggle->IsOn();
}

void ToggleAnimator::OnUpdate() {
  const Toggle* toggle = GetNode().Get<Toggle>();
  Animator* animator = GetNode().Get<Animator>();
  if (!toggle || !animator || id.empty() || toggle->IsOn() == isOnOld) return;
  animator->SetBool(id, toggle->IsOn());
  isOnOld = toggle->IsOn();
}

}  // namespace virir
