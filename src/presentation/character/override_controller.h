#pragma once
// The clips that replace a character controller's placeholders: made once from the controller,
// it keeps, by clip name, the real clip loaded for each placeholder, and hands them to every
// animator that runs the controller.

#include "engine/anim/animator.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace virir {

class OverrideController {
 public:
  explicit OverrideController(std::shared_ptr<const AnimatorController> base);

  /// Every distinct clip name of the base controller, in the order of its layers and states.
  const std::vector<std::string>& ClipNames() const { return ClipNames_; }
  void Replace(std::string_view clip_name, std::shared_ptr<const AnimationClip> clip);
  /// Puts the base controller into `anim` (when it runs another) and every replacement.
  void ApplyTo(Animator& anim) const;
  const std::shared_ptr<const AnimatorController>& Base() const { return Base_; }

 private:
  std::shared_ptr<const AnimatorController> Base_;
  std::vector<std::string> ClipNames_;
  std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> Clips_;
};

}  // namespace virir
