/*
 * Converts between a map icon's animator states and their name hashes, and reads the current state
 * from layer 0.
 */
#include "adventure/anim_state_btn_map_icon00.h"

#include "engine/anim/animator.h"
#include "engine/anim/controller.h"

#include <array>
#include <string_view>

namespace virir {

namespace {
// Indexed by the value of States, so both must keep the same order: Open is 5 and picks the sixth
// name.
constexpr std::array<std::string_view, 7> kNames = {
    "Normal", "Disabled", "Highlighted", "Pressed", "Tutorial", "Open", "PreOpen"};
}  // namespace

int32_t AnimState_Btn_MapIcon00::StateToShortHash(States state) {
  return NameHash(kNames[size_t(state)]);
}

int32_t AnimState_Btn_MapIcon00::StateToHash(States state) {
  return NameHash(std::string("Base Layer.") + std::string(kNames[size_t(state)]));
}

AnimState_Btn_MapIcon00::States AnimState_Btn_MapIcon00::HashToState(int32_t full_path_hash) {
  // Stops before PreOpen, which is also the fallback, so an unknown hash cannot be told from it.
  for (int i = 0; i < int(States::Base_Layer_PreOpen); ++i)
    if (StateToHash(States(i)) == full_path_hash) return States(i);
  return States::Base_Layer_PreOpen;
}

AnimState_Btn_MapIcon00::States AnimState_Btn_MapIcon00::GetCurrentState(const Animator& animator) {
  return HashToState(animator.CurrentState(0).full_hash);
}

}  // namespace virir
