#pragma once
// The states of the visit's eye-fade overlay (the view closing and opening like an eye), by the
// identifier of their full path on the overlay controller's base layer.

#include "engine/anim/controller.h"

#include <cstdint>

namespace virir {

struct AnimState_EyeFade {
  static inline const int32_t Base_Layer_Open = NameHash("Base Layer.Open");
  static inline const int32_t Base_Layer_Close = NameHash("Base Layer.Close");
  static inline const int32_t Base_Layer_Wait_Open = NameHash("Base Layer.Wait_Open");
  static inline const int32_t Base_Layer_Wait_Close = NameHash("Base Layer.Wait_Close");
};

}  // namespace virir
