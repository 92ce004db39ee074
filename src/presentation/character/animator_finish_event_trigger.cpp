#include "presentation/character/animator_finish_event_trigger.h"

#include "engine/anim/animator.h"
#include "engine/scene/node.h"

namespace virir {

void AnimatorFinishEventTrigger::Describe(Fields<AnimatorFinishEventTrigger>& f) {
  f.Handler("OnFinishAnimationTrigger", &AnimatorFinishEventTrigger::OnFinishAnimationTrigger);
}

// One event per clip and animator: a second trigger on the node, or one created again after its
// node was cloned, finds the event there and adds no other, so an end is never told twice.
void AnimatorFinishEventTrigger::OnCreate() {
  Animator* anim = GetNode().Get<Animator>();
  if (!anim) return;
  for (const auto& clip : anim->Clips()) {
    if (!clip) continue;
    ClipEvent ev;
    ev.time = clip->length;
    ev.call = std::string(kHandler);
    ev.arg = ClipEvent::Arg::String;
    ev.s = clip->name;
    if (!anim->HasEvent(clip->name, ev)) anim->AddEvent(clip->name, ev);
  }
}

}  // namespace virir
