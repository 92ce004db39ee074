#pragma once
// Builds the UI's picture once a frame, last: every layer canvas in drawing order, each tree
// depth first (a parent under its children, later siblings on top), with groups' opacity, masks
// as stencil pushes and pops, and rectangle masks as clips. It only reads the scene. Where the
// renderer is part of the engine, each canvas's part goes to the presenter as a pass of its own,
// and only when the presenter wants a picture (headless, only for a screenshot).

#include "engine/scene/world.h"
#include "engine/ui/ui_frame.h"

#include <memory>

namespace virir {

class UiDrawSystem : public WorldSystem {
 public:
  UiDrawSystem();
  ~UiDrawSystem() override;

  void Step(World& world) override;
  /// Builds the picture now (Step does this every frame that a picture is wanted).
  void Build(World& world);
  const UiFrame& Frame() const { return frame_; }

 private:
  // Hands the frame to the world's presenter, one pass per layer (a no-op without one).
  void Submit(World& world);

  UiFrame frame_;
  bool painter_added_ = false;
  struct Passes;
  std::unique_ptr<Passes> passes_;  // kept until the presenter has drawn them
};

}  // namespace virir
