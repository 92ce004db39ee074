/*
 * Works from the current state of one animator layer: the questions read its name and normalised
 * time, and the requests use its length or its full path. CrossFadeInSec goes through
 * SecondsToNormalized, so its blend depends on what the layer plays at the moment of the call.
 */
#include "presentation/character/animator_extension.h"

#include "engine/scene/node.h"

namespace virir::AnimatorExtension {

float SecondsToNormalized(const Animator& anim, float seconds, int layer) {
  const float length = anim.CurrentState(layer).length;
  // The negated test also catches a NaN length. Otherwise 0.5 seconds in a state of 2 seconds
  // gives 0.25.
  if (!(length > 0)) return 0;
  return seconds / length;
}

void CrossFadeInSec(Animator& anim, std::string_view stateName, float transitionFrame, int layer,
                    std::optional<float> normalizedTime) {
  anim.CrossFade(stateName, SecondsToNormalized(anim, transitionFrame, layer), layer,
                 normalizedTime);
}

float NormalizeTime(const Animator& anim, int layerIndex) {
  return anim.CurrentState(layerIndex).normalized_time;
}

float NormalizeTime(const Animator& anim, std::string_view name, int layer) {
  const AnimStateInfo info = anim.CurrentState(layer);
  // A result of 0 can mean another state or the very start of this one.
  return info.IsName(name) ? info.normalized_time : 0;
}

bool IsEndState(const Animator& anim, int layerIndex) {
  return NormalizeTime(anim, layerIndex) >= 1;
}

bool IsEndAnimation(const Animator& anim, std::string_view name, int layer) {
  const AnimStateInfo info = anim.CurrentState(layer);
  return info.IsName(name) && info.normalized_time >= 1;
}

bool IsName(const Animator& anim, std::string_view name, int layer) {
  if (!anim.GetNode().ActiveInTree()) return false;
  return anim.CurrentState(layer).IsName(name);
}

void SetNormalizeTime(Animator& anim, float normalizedTime, int layer) {
  const AnimStateInfo info = anim.CurrentState(layer);
  // Without a named state there is nothing to replay.
  if (info.name.empty()) return;
  anim.Play(info.full_hash, layer, normalizedTime);
}

}  // namespace virir::AnimatorExtension
