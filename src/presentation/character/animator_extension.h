#pragma once
// Small questions and requests on an animator that screens and characters share: a cross-fade
// given in seconds, the normalised time of a layer, whether a state has reached its end, and a
// jump of the current state to another time.

#include "engine/anim/animator.h"

#include <optional>
#include <string_view>

namespace virir::AnimatorExtension {

/// Cross-fades `layer` to `stateName` over `transitionFrame` seconds, converted to a fraction of
/// the state the layer is playing now. When that state's length is not positive the layer
/// switches at once.
void CrossFadeInSec(Animator& anim, std::string_view stateName, float transitionFrame, int layer,
                    std::optional<float> normalizedTime = {});
/// The duration in seconds as a fraction of the current state of `layer`; 0 for a length that is
/// not positive, so that the switch happens at once.
float SecondsToNormalized(const Animator& anim, float seconds, int layer);

/// Normalised time of the current state of the layer.
float NormalizeTime(const Animator& anim, int layerIndex);
/// That time when the current state is `name` (short or full path), else 0.
float NormalizeTime(const Animator& anim, std::string_view name, int layer);
bool IsEndState(const Animator& anim, int layerIndex);
bool IsEndAnimation(const Animator& anim, std::string_view name, int layer);
/// False while the animator's node is inactive in the tree.
bool IsName(const Animator& anim, std::string_view name, int layer);
/// Plays the current state of the layer again, by its full path, from `normalizedTime`.
void SetNormalizeTime(Animator& anim, float normalizedTime, int layer);

}  // namespace virir::AnimatorExtension
