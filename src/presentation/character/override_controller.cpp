/*
 * Gathers the distinct clip names of a base controller and keeps replacement clips by name.
 * Replace just fills the map; ApplyTo hands the clips to an animator.
 */
#include "presentation/character/override_controller.h"

#include <algorithm>

namespace virir {

OverrideController::OverrideController(std::shared_ptr<const AnimatorController> base)
    : Base_(std::move(base)) {
  if (!Base_) return;
  for (const AnimLayer& layer : Base_->layers)
    for (const AnimState& state : layer.states)
      if (state.clip &&
          std::find(ClipNames_.begin(), ClipNames_.end(), state.clip->name) == ClipNames_.end())
        ClipNames_.push_back(state.clip->name);
}

void OverrideController::Replace(std::string_view clip_name,
                                 std::shared_ptr<const AnimationClip> clip) {
  // A second clip for the same name takes the place of the first.
  Clips_[std::string(clip_name)] = std::move(clip);
}

void OverrideController::ApplyTo(Animator& anim) const {
  // An animator already running this same controller object skips the layer build.
  if (anim.controller != Base_) {
    anim.controller = Base_;
    anim.ApplyRequests();  // builds the layers now, so requests of this frame are kept
  }
  for (const auto& [name, clip] : Clips_) anim.OverrideClip(name, clip);
  anim.Rebind();
}

}  // namespace virir
