/*
 * Polls layer 0 of the animator on each update and destroys the node; a missing animator or one
 * without layers leaves it alive.
 */
#include "ui/ui_effect.h"

#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace virir {

void UIEffect::OnUpdate() {
  const Animator* animator = TargetAnimator.Get();
  if (!animator || animator->LayerCount() == 0) return;
  const AnimStateInfo state = animator->CurrentState(0);
  if (state.IsName(TargetState) && state.normalized_time > lifenormalizetime)
    GetNode().GetWorld().Destroy(&GetNode());
}

}  // namespace virir
