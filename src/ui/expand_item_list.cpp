/*
 * Drives one animator state in both directions by setting the animator's speed to 1 or -1 and
 * starting at the matching end of the clip. The two handlers take turns through state_, which
 * changes when a clip starts, not when it finishes.
 */
#include "ui/expand_item_list.h"

#include "engine/anim/animator.h"
#include "engine/scene/node.h"

namespace virir {

void ExpandItemList::Describe(Fields<ExpandItemList>& f) {
  f.Field("AnimationAsset", &ExpandItemList::AnimationAsset);
  f.Handler("PlayAnim", &ExpandItemList::PlayAnim);
  f.Handler("ReverseAnim", &ExpandItemList::ReverseAnim);
}

Animator* ExpandItemList::GetAnimator() const { return GetNode().Get<Animator>(); }

void ExpandItemList::PlayAnim() {
  if (state_ != State::Collapse) return;
  if (Animator* a = GetAnimator()) {
    a->speed = 1;
    a->Play(AnimationAsset, 0, 0.0f);
  }
  // Set even when there is no animator, so the two handlers still alternate.
  state_ = State::Deploy;
}

void ExpandItemList::ReverseAnim() {
  if (state_ != State::Deploy) return;
  if (Animator* a = GetAnimator()) {
    a->speed = -1;
    // With a negative speed the clip runs from normalized time 1 down to 0.
    a->Play(AnimationAsset, 0, 1.0f);
  }
  state_ = State::Collapse;
}

bool ExpandItemList::isAnimEnd() const {
  if (state_ != State::Deploy) return false;
  const Animator* a = GetAnimator();
  // Without an animator or a layer there is no clip to wait for, so an open list counts as
  // finished.
  if (!a || a->LayerCount() == 0) return true;
  const AnimStateInfo s = a->CurrentState(0);
  // The name is tested too, because the time of some other state says nothing about this clip.
  return s.IsName(AnimationAsset) && s.normalized_time >= 1;
}

}  // namespace virir
