#pragma once
// The names of the dialog window's animation: two triggers and the two states of its base layer,
// with the engine's name hashes and the mapping between its state list and those hashes.

#include <cstdint>

namespace virir {

class Animator;

class AnimState_CheckDialog {
 public:
  AnimState_CheckDialog() = delete;

  enum class States : int { Base_Layer_CheckDialog = 0, Base_Layer_CheckDialogNorm = 1 };

  static constexpr const char* OpenTrigger = "OpenTrigger";
  static constexpr const char* CloseTrigger = "CloseTrigger";
  /// The opening animation, which ends and holds the open window.
  static constexpr const char* CheckDialog = "CheckDialog";
  /// The closing animation.
  static constexpr const char* CheckDialogNorm = "CheckDialogNorm";

  static int32_t OpenTriggerHash();
  static int32_t CloseTriggerHash();
  /// Hashes of the states' full paths in the base layer.
  static int32_t Base_Layer_CheckDialog();
  static int32_t Base_Layer_CheckDialogNorm();

  static int32_t StateToHash(States state);
  /// The opening state for its hash; the closing state for any other.
  static States HashToState(int32_t hash);
  /// The state of layer 0 of `animator`, by HashToState.
  static States GetCurrentState(const Animator& animator);
};

}  // namespace virir
