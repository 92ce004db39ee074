#pragma once
// An animation clip: curves that drive numbers below the animator's node, and events at times.
//
//   length: 1.0
//   loop: true
//   curves:
//     - {path: Panel, target: Group, property: alpha, keys: [[0, 0], [0.2, 1]]}
//     - {path: Panel/OK, target: Node, property: active, keys: [[0, 0], [0.5, 1]]}
//     - {path: Body/Head, target: Node, property: euler.y, keys: [[0, 0], [1, 20]]}
//     - {path: Body/Face, target: SkinnedMesh, property: "shape:Smile", keys: [[0, 0], [1, 1]]}
//   events:
//     - {time: 1.0, call: OnFinishAnimationTrigger, string: Open}
//
// `target` is a component type (its listed fields, ".x" ".a" and so on for parts) or "Node" for
// the node's own activity and transform. A missing target is ignored when the clip plays.

#include "engine/anim/curve.h"

#include <string>
#include <vector>

namespace virir {

struct ClipCurve {
  std::string path;      // from the animator's node; "" is the node itself
  std::string target;    // component type name, or "Node"
  std::string property;  // field name, optionally ".x" / ".r" / "[2]"...; or a component's own name
  Curve curve;
};

struct ClipEvent {
  float time = 0;
  std::string call;  // a handler of a component on the animator's node, by name
  enum class Arg : uint8_t { None, Int, String } arg = Arg::None;
  int i = 0;
  std::string s;
};

struct AnimationClip {
  std::string name;
  float length = 1;  // never 0
  bool loop = false;
  std::vector<ClipCurve> curves;
  std::vector<ClipEvent> events;
};

class Assets;
/// Registers the loader for clips (".anim.yaml") with the asset store.
void RegisterClipLoader(Assets& assets);
/// Reads a clip from parsed content; errors go to `ctx`.
bool ParseClip(const Value& v, AnimationClip& out, LoadContext& ctx);

}  // namespace virir
