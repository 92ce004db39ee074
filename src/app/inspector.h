#pragma once
// What a player would see on the screen now, for the driver: the scene, the visible texts and the
// controls with their rectangles (logical pixels from the top left, as in a screenshot), and which
// of them a finger could press right now.

#include "engine/math.h"

#include <string>
#include <vector>

namespace virir {

class Game;
class Node;

struct SeenText {
  std::string text;  // as shown, without tags
  Rect rect;         // x, y: top left
  std::string path;  // of its node, from the root
};

struct SeenControl {
  std::string path;
  std::string label;  // the texts below it, joined
  Rect rect;
  bool pressable = false;  // active, interactable, and the top-most thing at its centre
  Vec2 centre{0};          // where a tap lands, top-left origin
};

struct Seen {
  std::string scene;
  std::vector<SeenText> texts;
  std::vector<SeenControl> controls;
};

Seen Inspect(Game& game);
/// The node's path from its root, names joined by '/'.
std::string PathOf(const Node& node);

}  // namespace virir
