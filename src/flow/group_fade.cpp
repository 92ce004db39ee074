/*
 * Moves a group's opacity in a straight line between 0 and 1 over LifeTime_ seconds. Run finds the
 * group and sets the starting value; until then OnUpdate does nothing, and afterwards it adds up
 * frame time and destroys the component at the end.
 */
#include "flow/group_fade.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/group.h"

#include <algorithm>

namespace virir {

void GroupFade::Describe(Fields<GroupFade>& f) {
  f.Field("Type", &GroupFade::Type_).Field("LifeTime", &GroupFade::LifeTime_);
}

void GroupFade::Run() {
  CanvasGroup_.Reset(GetNode().Get<Group>());
  if (!CanvasGroup_) {
    GetNode().GetWorld().LogError("GroupFade on \"" + GetNode().Name() +
                                  "\": the node has no group");
    return;
  }
  cnt_ = 0;
  StartAlpha_ = Type_ == FadeType::In ? 0.f : 1.f;
  EndAlpha_ = Type_ == FadeType::In ? 1.f : 0.f;
  CanvasGroup_->SetAlpha(StartAlpha_);
  // OnUpdate divides by the length, so it must be above zero.
  if (LifeTime_ <= 0) LifeTime_ = 0.0001f;
  isRun_ = true;
}

void GroupFade::OnUpdate() {
  if (!isRun_) return;
  Group* group = CanvasGroup_.Get();
  if (!group) {
    // The group went first: nothing is left to fade.
    isRun_ = false;
    GetNode().GetWorld().Destroy(this);
    return;
  }
  cnt_ += GetNode().GetWorld().GetTime().delta;
  // Half a second into a two-second fade out this gives 1 + (0 - 1) * 0.25 = 0.75. The clamp stops
  // a long last frame from overshooting.
  group->SetAlpha(StartAlpha_ + (EndAlpha_ - StartAlpha_) * std::clamp(cnt_ / LifeTime_, 0.f, 1.f));
  if (cnt_ > LifeTime_) {
    group->SetAlpha(EndAlpha_);
    isRun_ = false;
    GetNode().GetWorld().Destroy(this);
  }
}

}  // namespace virir
