#pragma once
// Runs automatic layout once a frame, after deferred destruction, for every root canvas; and on
// demand for one subtree, when code needs the sizes at once. Sizes are gathered from the leaves
// up, then rectangles set from the root down, first for x and then for y.

#include "engine/scene/world.h"

namespace virir {

class Canvas;
class Node;
class UiRect;

class LayoutSystem : public WorldSystem {
 public:
  void Step(World& world) override;

  /// Lays out the subtree at `root` now.
  static void RebuildNow(UiRect& root);
  static void RebuildNow(Node& root);

 private:
  TreeList<Canvas> canvases_;
};

}  // namespace virir
