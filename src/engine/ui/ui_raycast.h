#pragma once
// Finds what the pointer would hit: canvases from the top (by sort order, then tree order), and in
// each the graphic drawn last under the point, among those that are raycast targets. Nothing below
// a disabled canvas, a disabled raycaster or a group that lets the pointer through is hit, nor
// anything outside its masks.

#include "engine/math.h"
#include "engine/ui/group.h"

#include <vector>

namespace virir {

class Graphic;
class Node;
class World;

/// The canvases in the order the pointer meets them, ranked once for any number of points asked
/// about before the tree changes.
class UiRaycast {
 public:
  explicit UiRaycast(World& world);
  /// The top-most graphic under a logical screen point that takes the pointer, or null.
  Graphic* Hit(Vec2 screen) const;

 private:
  struct Layer {
    const Node* node;
    Group::Effect effect;  // of the groups above the canvas
    bool ray_on;           // a raycaster above it is on
  };
  std::vector<Layer> layers_;  // top first
};

/// The top-most graphic under a logical screen point that takes the pointer, or null.
Graphic* RaycastUi(World& world, Vec2 screen);

}  // namespace virir
