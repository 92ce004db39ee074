#pragma once
// An animator controller: parameters, layers, states and transitions, written in YAML.
//
//   parameters: {Open: trigger, IsOn: bool, Count: int, Speed: float}
//   layers:
//     - name: Base Layer
//       default: Closed
//       states:
//         - {name: Closed, clip: Anim/Window_Closed}
//         - {name: Opening, clip: Anim/Window_Open, speed: 1}
//       transitions:
//         - {from: Closed, to: Opening, when: [[Open]], duration: 0}
//         - {from: Opening, to: Opened, exit: 1.0, duration: 0.1}
//         - {from: Any, to: Closed, when: [[IsOn, false]]}
//     - {name: Face, weight: 1, default: Normal, states: [...]}
//
// A state's `motion:` is a clip written in place (named as the state, or by its own `name:`).
//
// Conditions: [trigger], [bool, true|false], [int|float, op, value] with op one of
// "==", "!=", ">", "<". A transition's duration is a fraction of the state being left. A
// transition from Any into the state already playing is taken only on a trigger, and restarts it;
// a trigger stays set until a transition consumes it.

#include "engine/anim/clip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace virir {

enum class ParamType : uint8_t { Trigger, Bool, Int, Float };

struct AnimParam {
  std::string name;
  ParamType type = ParamType::Bool;
  float default_value = 0;
};

struct AnimCondition {
  int param = -1;
  enum class Op : uint8_t { IsSet, Equal, NotEqual, Greater, Less } op = Op::IsSet;
  float value = 0;
};

struct AnimTransition {
  int from = -1;  // -1: from any state
  int to = -1;
  std::vector<AnimCondition> conditions;
  std::optional<float> exit;  // normalised exit time of the state being left
  float duration = 0;         // fraction of the state being left
  float offset = 0;           // normalised start time in the new state
};

struct AnimState {
  std::string name;
  std::string clip_path;  // may be empty: a state with no motion (length 1)
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1;
  int32_t short_hash = 0;
  int32_t full_hash = 0;  // of "Layer.State"
};

struct AnimLayer {
  std::string name;
  float weight = 1;
  int default_state = 0;
  std::vector<AnimState> states;
  std::vector<AnimTransition> transitions;
};

struct AnimatorController {
  std::string name;
  std::vector<AnimParam> params;
  std::vector<AnimLayer> layers;

  int FindParam(std::string_view name) const;

  /// A controller of one layer ("Base Layer") and one state that plays `clip`: what a single
  /// motion placed in code needs.
  static std::shared_ptr<AnimatorController> OneState(std::string state,
                                                      std::shared_ptr<const AnimationClip> clip);
};

/// The signed CRC-32 that names a state ("Base Layer.Idle") or a parameter.
int32_t NameHash(std::string_view name);

class Assets;
/// Registers the loader for controllers (".controller.yaml"); states' clips load through `assets`.
void RegisterControllerLoader(Assets& assets);

}  // namespace virir
