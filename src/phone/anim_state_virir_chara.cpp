/*
 * Converts between the hashes of the mascot animator's base-layer states and an enum. DudaHead is
 * the fallback in both directions, so an unknown hash converted to a state and back gives the
 * DudaHead hash.
 */
#include "phone/anim_state_virir_chara.h"

#include "engine/anim/animator.h"

namespace virir {

AnimState_VIRIRChara::States AnimState_VIRIRChara::GetCurrentState(const Animator& anim) {
  // The full hash is needed, because the names compared carry the layer, as in "Base
  // Layer.Normal".
  return HashToState(anim.CurrentState(0).full_hash);
}

AnimState_VIRIRChara::States AnimState_VIRIRChara::HashToState(int32_t hash) {
  if (hash == Base_Layer_Normal()) return States::Base_Layer_Normal;
  if (hash == Base_Layer_DudaDrag()) return States::Base_Layer_DudaDrag;
  if (hash == Base_Layer_DudaNew()) return States::Base_Layer_DudaNew;
  return States::Base_Layer_DudaHead;
}

int32_t AnimState_VIRIRChara::StateToHash(States state) {
  switch (state) {
    case States::Base_Layer_Normal:
      return Base_Layer_Normal();
    case States::Base_Layer_DudaDrag:
      return Base_Layer_DudaDrag();
    case States::Base_Layer_DudaNew:
      return Base_Layer_DudaNew();
    default:
      return Base_Layer_DudaHead();
  }
}

}  // namespace virir
