#include "engine/scene3d/scene_camera.h"

#include "engine/input/input.h"
#include "scene3d_fixture.h"

namespace virir::test {
namespace {

struct CameraFixture : Scene3dFixture {
  SceneCamera* cam;
  CameraFixture() {
    Node* n = world->CreateNode("Camera");
    n->SetLocalPosition({0, 0, 10});
    cam = n->Add<SceneCamera>();
    cam->fov = 90;  // tan(45) = 1: at 10 m the view is 10 m from its middle to its top
  }
};

TEST(SceneCamera, WorldToScreenHonoursTheViewport) {
  // The right half of the bottom half of a 1080 x 1920 screen: 540 x 960 at (540, 0), so the
  // aspect is 0.5625 and at 10 m the view reaches 5.625 m to the side.
  struct Case {
    Vec3 world;
    Vec3 screen;
  };
  const Case cases[] = {
      {{0, 0, 0}, {810, 480, 10}},       {{0, 5, 0}, {810, 720, 10}},
      {{2.8125f, 5, 0}, {945, 720, 10}}, {{-5.625f, -10, 0}, {540, 0, 10}},
      {{0, 2.5f, 5}, {810, 720, 5}},
  };
  CameraFixture f;
  f.cam->viewport = {0.5f, 0, 0.5f, 0.5f};
  for (const Case& c : cases) {
    const std::optional<Vec3> s = f.cam->WorldToScreen(c.world);
    ASSERT_TRUE(s);
    ExpectNear(*s, c.screen, 1e-2f);
  }
  EXPECT_FALSE(f.cam->WorldToScreen({0, 0, 20}));  // behind the camera
  EXPECT_FALSE(f.cam->WorldToScreen({0, 0, 10}));

  // A taller screen keeps the width: the viewport grows, and with it the aspect.
  f.world->GetInput().screen_size = {1080, 2160};
  ExpectNear(*f.cam->WorldToScreen({0, 5, 0}), {810, 810, 10}, 1e-2f);
}

TEST(SceneCamera, ScreenToRayGoesThroughWhatTheScreenShowsThere) {
  CameraFixture f;
  f.cam->viewport = {0.5f, 0, 0.5f, 0.5f};
  const Ray r = f.cam->ScreenToRay({945, 720});
  ExpectNear(r.origin, {0, 0, 10});
  ExpectNear(r.direction, glm::normalize(Vec3(2.8125f, 5, -10)));

  // Turned and moved, the two directions still agree with each other.
  f.cam->GetNode().SetLocalPosition({3, 1, -2});
  f.cam->GetNode().SetLocalEuler({20, 135, 10});
  for (Vec2 p : {Vec2(600, 100), Vec2(1000, 900), Vec2(810, 480)}) {
    const Ray ray = f.cam->ScreenToRay(p);
    const std::optional<Vec3> back = f.cam->WorldToScreen(ray.At(7));
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->x, p.x, 1e-2f);
    EXPECT_NEAR(back->y, p.y, 1e-2f);
  }
}

}  // namespace
}  // namespace virir::test
