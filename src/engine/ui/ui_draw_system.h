#pragma once
// Builds the UI's picture once a frame, last: every layer canvas in drawing order, each tree
// depth first (a parent under its children, later siblings on top), with groups' opacity, masks
// as stencil pushes and pops, and rectangle masks as clips. It only reads the scene; the
// renderer takes Frame() from here.

#include "engine/scene/world.h"
#include "engine/ui/ui_frame.h"

namespace virir {

class UiDrawSystem : public WorldSystem {
 public:
  void Step(World& world) override;
  /// Builds the picture now (Step does this every frame).
  void Build(World& world);
  const UiFrame& Frame() const { return frame_; }

 private:
  UiFrame frame_;
};

}  // namespace virir
