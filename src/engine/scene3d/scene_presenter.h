#pragma once
// Hands each camera's pass to the presenter as a draw list of the renderer, uploading the meshes of
// models on first use and destroying them once their model is gone. Cameras go in the order they
// come (their depth order), under the UI. It wants a picture when the presenter does, and a
// camera's pass when the UI already submitted does not hide it; a hidden camera's meshes and
// pictures go up all the same, to be there when it shows.

#include "engine/render/scene_draw_list.h"
#include "engine/scene3d/scene_backend.h"

#include <deque>
#include <memory>
#include <vector>

namespace virir {

class Presenter;
class RenderDevice;
class World;

class ScenePresenter final : public SceneBackend {
 public:
  ScenePresenter(World& world, RenderDevice& device) : world_(world), device_(device) {}
  ~ScenePresenter() override;
  void Draw(std::span<const CameraPass> passes) override;
  bool Wanted() override;
  bool Hidden(float depth) override;
  void SetRepaint(std::function<void()> repaint) override;

 private:
  ToonMaterial Toon(Presenter& presenter, const Material& m);
  // The device's mesh of a part, made on first use.
  MeshHandle Upload(const PassMesh& m);
  // Destroys the meshes of the models that are gone.
  void Release();

  struct Uploaded {
    MeshHandle handle;
    const ModelPrimitive* part;  // valid while owner is
    std::weak_ptr<const ModelMesh> owner;
  };
  World& world_;
  RenderDevice& device_;
  std::deque<SceneDrawList> lists_;  // one per camera, alive until the presenter has drawn
  std::vector<Uploaded> uploaded_;
};

}  // namespace virir
