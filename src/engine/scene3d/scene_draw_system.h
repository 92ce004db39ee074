#pragma once
// Gathers, in the draw phase of each frame, every enabled camera on an active node in order of
// depth, and for each the renderers and particles it sees (by layer, enabled flag and node
// activity) with their joint matrices, morph weights and the lights; then hands the passes to the
// back end. Without a back end it still builds them; with one, only for a frame whose picture the
// back end wants (headless, for a screenshot). A camera that the back end says is hidden gets a
// pass with what it would draw, unposed, for the back end to make ready.

#include "engine/scene/world.h"
#include "engine/scene3d/scene_backend.h"
#include "engine/scene3d/scene_pass.h"

#include <vector>

namespace virir {

class MeshRenderer;
class ParticleEmitter;
class SceneCamera;

class SceneDrawSystem : public WorldSystem {
 public:
  explicit SceneDrawSystem(SceneBackend* backend = nullptr) : backend_(backend) {}
  /// The back end must outlive the system or be replaced first; null draws nowhere.
  void SetBackend(SceneBackend* backend) { backend_ = backend; }

  void Step(World& world) override;
  /// Builds the passes of the present state and hands them to the back end.
  void Build(World& world);
  /// This frame's passes, in drawing order.
  const std::vector<CameraPass>& Passes() const { return passes_; }

 private:
  SceneBackend* backend_;
  SceneBackend* repaint_for_ = nullptr;  // the back end that holds this system's repaint
  std::vector<CameraPass> passes_;
  Material default_material_;
  TreeList<SceneCamera> cameras_;
  TreeList<Light> lights_;
  TreeList<MeshRenderer> renderers_;
  TreeList<ParticleEmitter> emitters_;
};

}  // namespace virir
