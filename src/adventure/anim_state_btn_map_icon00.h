#pragma once
// The base-layer states of a map icon's animator, by name and by hash, for code that asks which
// look an icon shows.

#include <cstdint>

namespace virir {

class Animator;

class AnimState_Btn_MapIcon00 {
 public:
  enum class States : int {
    Base_Layer_Normal = 0,
    Base_Layer_Disabled = 1,
    Base_Layer_Highlighted = 2,
    Base_Layer_Pressed = 3,
    Base_Layer_Tutorial = 4,
    Base_Layer_Open = 5,
    Base_Layer_PreOpen = 6,
  };

  AnimState_Btn_MapIcon00() = delete;

  /// The state of a full-path hash; one that matches none of the first six is PreOpen.
  static States HashToState(int32_t full_path_hash);
  static int32_t StateToHash(States state);
  /// The hash of the state's short name.
  static int32_t StateToShortHash(States state);
  static States GetCurrentState(const Animator& animator);
};

}  // namespace virir
