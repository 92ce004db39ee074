#pragma once
// The names of the mascot animator's parameters and base-layer states, as the animator's hashes.

#include "engine/anim/controller.h"

#include <cstdint>

namespace virir {

class Animator;

struct AnimState_VIRIRChara {
  enum class States : int {
    Base_Layer_Normal = 0,
    Base_Layer_DudaDrag = 1,
    Base_Layer_DudaNew = 2,
    Base_Layer_DudaHead = 3,
  };

  static int32_t isNewHash() { return NameHash("isNew"); }
  static int32_t onTapHash() { return NameHash("onTap"); }
  static int32_t Base_Layer_Normal() { return NameHash("Base Layer.Normal"); }
  static int32_t Base_Layer_DudaDrag() { return NameHash("Base Layer.DudaDrag"); }
  static int32_t Base_Layer_DudaNew() { return NameHash("Base Layer.DudaNew"); }
  static int32_t Base_Layer_DudaHead() { return NameHash("Base Layer.DudaHead"); }

  /// The state of layer 0; any state but the first three counts as DudaHead.
  static States GetCurrentState(const Animator& anim);
  static States HashToState(int32_t hash);
  static int32_t StateToHash(States state);
};

}  // namespace virir
