/*
 * Turns the dialog's animation names into hashes, each computed on first use and then kept in a
 * function-local static, and maps the animator's current state back to the States enum through
 * them.
 */
#include "ui/anim_state_check_dialog.h"

#include "engine/anim/animator.h"
#include "engine/anim/controller.h"

namespace virir {

int32_t AnimState_CheckDialog::OpenTriggerHash() {
  static const int32_t hash = NameHash(OpenTrigger);
  return hash;
}

int32_t AnimState_CheckDialog::CloseTriggerHash() {
  static const int32_t hash = NameHash(CloseTrigger);
  return hash;
}

int32_t AnimState_CheckDialog::Base_Layer_CheckDialog() {
  // Includes the layer name, because GetCurrentState compares this with the animator's full_hash.
  static const int32_t hash = NameHash("Base Layer.CheckDialog");
  return hash;
}

int32_t AnimState_CheckDialog::Base_Layer_CheckDialogNorm() {
  static const int32_t hash = NameHash("Base Layer.CheckDialogNorm");
  return hash;
}

int32_t AnimState_CheckDialog::StateToHash(States state) {
  return state == States::Base_Layer_CheckDialog ? Base_Layer_CheckDialog()
                                                 : Base_Layer_CheckDialogNorm();
}

AnimState_CheckDialog::States AnimState_CheckDialog::HashToState(int32_t hash) {
  // Only the opening state is tested, so an unknown hash also reads as Base_Layer_CheckDialogNorm.
  return hash == Base_Layer_CheckDialog() ? States::Base_Layer_CheckDialog
                                          : States::Base_Layer_CheckDialogNorm;
}

AnimState_CheckDialog::States AnimState_CheckDialog::GetCurrentState(const Animator& animator) {
  return HashToState(animator.CurrentState(0).full_hash);
}

}  // namespace virir
