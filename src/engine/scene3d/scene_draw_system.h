#pragma once
// Gathers, in the draw phase of each frame, every enabled camera on an active node in order of
// depth, and for each the renderers and particles it sees (by layer, enabled flag and node
// activity) with their joint matrices, morph weights and the lights; then hands the passes to the
// back end. Without a back end it still builds them: headless, all but the GL calls runs.

#include "engine/scene/world.h"
#include "engine/scene3d/scene_backend.h"
#include "engine/scene3d/scene_pass.h"

#include <vector>

namespace virir {

class SceneDrawSystem : public WorldSystem {
 public:
  explicit SceneDrawSystem(SceneBackend* backend = nullptr) : backend_(backend) {}
  /// The back end must outlive the system or be replaced first; null draws nowhere.
  void SetBackend(SceneBackend* backend) { backend_ = backend; }

  void Step(World& world) override;
  /// This frame's passes, in drawing order.
  const std::vector<CameraPass>& Passes() const { return passes_; }

 private:
  SceneBackend* backend_;
  std::vector<CameraPass> passes_;
  Material default_material_;
};

}  // namespace virir
