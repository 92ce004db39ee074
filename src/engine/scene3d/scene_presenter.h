#pragma once
// Hands each camera's pass to the presenter as a draw list of the renderer, uploading the meshes of
// models on first use. Cameras go in the order they come (their depth order), under the UI. It
// wants a picture when the presenter does.

#include "engine/render/scene_draw_list.h"
#include "engine/scene3d/scene_backend.h"

#include <deque>

namespace virir {

class Presenter;
class RenderDevice;
class World;

class ScenePresenter final : public SceneBackend {
 public:
  ScenePresenter(World& world, RenderDevice& device) : world_(world), device_(device) {}
  void Draw(std::span<const CameraPass> passes) override;
  bool Wanted() override;
  void SetRepaint(std::function<void()> repaint) override;

 private:
  ToonMaterial Toon(Presenter& presenter, const Material& m);
  World& world_;
  RenderDevice& device_;
  std::deque<SceneDrawList> lists_;  // one per camera, alive until the presenter has drawn
};

}  // namespace virir
