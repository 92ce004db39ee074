#pragma once
// A world with the 3D components, the animator and the particle and draw systems, an asset store
// on the generated test model, and a back end that keeps what it was handed.

#include "../scene/fixture.h"
#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/scene3d/model.h"
#include "engine/scene3d/model_instance.h"
#include "engine/scene3d/scene3d_components.h"
#include "engine/scene3d/scene_backend.h"
#include "engine/scene3d/scene_draw_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace virir::test {

class RecordingBackend : public SceneBackend {
 public:
  void Draw(std::span<const CameraPass> passes) override {
    frames.emplace_back(passes.begin(), passes.end());
  }
  std::vector<std::vector<CameraPass>> frames;
};

struct Scene3dFixture : WorldFixture {
  Assets assets;
  std::vector<std::string> errors;
  RecordingBackend backend;

  Scene3dFixture() {
    RegisterScene3dComponents(registry);
    registry.Add<Animator>("Animator", ComponentKind::Animator);
    world->AddSystem<AnimatorSystem>(Phase::Animate);
    AddScene3dSystems(*world, &backend);
    assets.on_error = [this](const std::string& e) { errors.push_back(e); };
    world->on_error = assets.on_error;
    RegisterModelLoader(assets);
    assets.MountFolder(VIRIR_TEST_MODELS);
  }

  std::shared_ptr<const Model> Tube(const char* which = "tube_binary") {
    auto m = assets.Load<Model>(which);
    EXPECT_TRUE(m) << (errors.empty() ? "" : errors.back());
    return m;
  }
};

inline void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace virir::test
