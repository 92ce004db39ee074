/*
 * Checks what the draw system hands to a back end for each camera, and how the presenter keeps the
 * device's meshes in step with the models. Most tests change the scene, step one frame and read
 * the passes that a recording back end stored. The last ones run a ScenePresenter on a null device
 * and count the meshes it holds.
 */
#include "engine/scene3d/scene_draw_system.h"

#include "engine/render/null_device.h"
#include "engine/render/presenter.h"
#include "engine/scene3d/light.h"
#include "engine/scene3d/particle_emitter.h"
#include "engine/scene3d/scene_camera.h"
#include "engine/scene3d/scene_presenter.h"
#include "engine/scene3d/skinned_mesh.h"
#include "scene3d_fixture.h"

namespace virir::test {
namespace {

// Starts with one skinned model and one camera at depth 0, so an untouched scene gives one pass
// with one mesh.
struct DrawFixture : Scene3dFixture {
  Node* tube;
  SkinnedMesh* body;
  SceneCamera* cam;
  DrawFixture() {
    tube = InstantiateModel(*world, Tube());
    body = tube->Find("Body")->Get<SkinnedMesh>();
    cam = AddCamera("Main", 0);
  }
  SceneCamera* AddCamera(const char* name, float depth) {
    auto* c = world->CreateNode(name)->Add<SceneCamera>();
    c->depth = depth;
    return c;
  }
  // Steps the world and returns the passes of the newest frame. The reference points into the back
  // end's record, so a test that steps again should copy what it wants to keep.
  const std::vector<CameraPass>& Frame() {
    Step();
    return backend.frames.back();
  }
};

TEST(SceneDraw, CamerasDrawInOrderOfDepthAndOnlyWhenEnabled) {
  DrawFixture f;
  SceneCamera* overlay = f.AddCamera("Overlay", 5);
  SceneCamera* back = f.AddCamera("Back", -1);
  overlay->clear_color = false;
  overlay->viewport = {0, 0.5f, 1, 0.5f};
  back->background = {0.1f, 0.2f, 0.3f, 1};
  // The depths are -1, 0 and 5, so the passes come as Back, Main, Overlay, whatever the order of
  // creation.
  auto passes = f.Frame();
  ASSERT_EQ(passes.size(), 3u);
  EXPECT_EQ(passes[0].clear_color, back->background);
  EXPECT_EQ(passes[1].camera.view, f.cam->View());
  EXPECT_FALSE(passes[2].clear_color);
  EXPECT_EQ(passes[2].camera.viewport, overlay->viewport);
  EXPECT_EQ(passes[2].camera.projection, overlay->Projection());
  // A camera drops out either way: Back by its own switch, Overlay through its node. Only Main is
  // left.
  back->SetEnabled(false);
  overlay->GetNode().SetActive(false);
  EXPECT_EQ(f.Frame().size(), 1u);
}

TEST(SceneDraw, ACameraSeesRenderersOnItsLayersThatAreEnabledOnActiveNodes) {
  DrawFixture f;
  EXPECT_EQ(f.Frame()[0].meshes.size(), 1u);
  f.body->GetNode().SetLayer(3);
  // The mask has one bit for each layer. Clearing bit 3 hides the body, which has just moved to
  // layer 3, and -1 has every bit set.
  f.cam->culling_mask = ~(1 << 3);
  EXPECT_TRUE(f.Frame()[0].meshes.empty());
  f.cam->culling_mask = -1;
  f.body->SetEnabled(false);
  EXPECT_TRUE(f.Frame()[0].meshes.empty());
  f.body->SetEnabled(true);
  f.tube->SetActive(false);
  EXPECT_TRUE(f.Frame()[0].meshes.empty());
  f.tube->SetActive(true);
  EXPECT_EQ(f.Frame()[0].meshes.size(), 1u);
}

TEST(SceneDraw, ASkinnedMeshHandsOverItsJointsMorphWeightsAndMaterial) {
  DrawFixture f;
  f.tube->Find("Armature/Root/Mid")->SetLocalEuler({0, 0, 90});
  f.body->SetShape("Bulge", 0.75f);
  f.body->materials[0].texture_mix = 0.6f;
  const CameraPass pass = f.Frame()[0];
  ASSERT_EQ(pass.meshes.size(), 1u);
  const PassMesh& m = pass.meshes[0];
  EXPECT_EQ(m.mesh, &f.body->mesh->primitives[0]);
  EXPECT_EQ(m.model, Mat4(1));  // the joints are in world space
  std::vector<Mat4> joints;
  f.body->JointMatrices(joints);
  ASSERT_EQ(m.joint_count, 3u);
  // The pass keeps the joints of its meshes in one array, and a mesh names its part by first index
  // and count. Morph weights are stored the same way.
  EXPECT_EQ(std::vector<Mat4>(pass.joints.begin() + m.joint_begin,
                              pass.joints.begin() + m.joint_begin + m.joint_count),
            joints);
  ASSERT_EQ(m.morph_count, 1u);
  EXPECT_FLOAT_EQ(pass.morph_weights[m.morph_begin], 0.75f);
  EXPECT_FLOAT_EQ(m.material->texture_mix, 0.6f);
  EXPECT_EQ(m.material->texture, f.body->materials[0].texture);
}

TEST(SceneDraw, LightsAndParticlesGoToEveryCameraThatSeesThem) {
  DrawFixture f;
  Node* sun = f.world->CreateNode("Sun");
  sun->SetLocalEuler({-90, 0, 0});  // -Z turned to point down
  auto* light = sun->Add<Light>();
  light->intensity = 0.8f;
  Node* lamp = f.world->CreateNode("Lamp");
  lamp->Add<Light>()->SetEnabled(false);
  auto* sparks = f.world->CreateNode("Sparks")->Add<ParticleEmitter>();
  // With no steady rate and a burst of 2, the count does not depend on the length of the step.
  sparks->rate = 0;
  sparks->burst = 2;
  sparks->GetNode().SetLayer(2);
  SceneCamera* second = f.AddCamera("Second", 1);
  // A mask of 1 has only bit 0 set, so the sparks on layer 2 are missing from the second pass,
  // while the sun is in both.
  second->culling_mask = 1;  // layer 0 only
  const auto passes = f.Frame();
  ASSERT_EQ(passes.size(), 2u);
  for (const CameraPass& p : passes) {
    ASSERT_EQ(p.lights.size(), 1u);
    ExpectNear(p.lights[0].direction, {0, -1, 0});
    EXPECT_FLOAT_EQ(p.lights[0].intensity, 0.8f);
  }
  ASSERT_EQ(passes[0].particle_groups.size(), 1u);
  EXPECT_EQ(passes[0].particle_groups[0].count, 2u);
  EXPECT_EQ(passes[0].particles.size(), 2u);
  EXPECT_TRUE(passes[1].particle_groups.empty());
}

TEST(SceneDraw, ClipsDriveALightAndAFieldOfView) {
  DrawFixture f;
  Node* rig = f.world->CreateNode("Rig");
  auto* light = f.world->CreateNode("Sun", rig)->Add<Light>();
  f.cam->GetNode().SetParent(rig);
  auto clip = std::make_shared<AnimationClip>();
  clip->length = 1;
  // The arguments are start time, start value, end time and end value. Over a clip of length 1 the
  // intensity is therefore 2t, green is 1 - t, and the field of view is 30 + 20t.
  clip->curves.push_back({"Sun", "Light", "intensity", Curve::Linear(0, 0, 1, 2)});
  clip->curves.push_back({"Sun", "Light", "color.g", Curve::Linear(0, 1, 1, 0)});
  clip->curves.push_back({"Main", "Camera", "fieldOfView", Curve::Linear(0, 30, 1, 50)});
  auto ctrl = AnimatorController::OneState("Glow", clip);
  auto a = std::make_unique<Animator>();
  // The controller is set before the component joins the node, so it is already there when the
  // hooks of that call run.
  a->controller = ctrl;
  auto* anim = static_cast<Animator*>(rig->AddComponent(std::move(a), f.registry.Find("Animator")));
  const CameraPass pass = f.Frame()[0];
  const float t = anim->CurrentState().normalized_time;
  ASSERT_GT(t, 0);
  EXPECT_NEAR(light->intensity, 2 * t, 1e-4f);
  EXPECT_NEAR(light->color.g, 1 - t, 1e-4f);
  EXPECT_NEAR(f.cam->fov, 30 + 20 * t, 1e-3f);
  ASSERT_EQ(pass.lights.size(), 1u);
  EXPECT_NEAR(pass.lights[0].intensity, 2 * t, 1e-4f);  // drawn with this frame's values
  EXPECT_NEAR(pass.camera.fov_y_degrees, 30 + 20 * t, 1e-3f);
}

TEST(SceneDraw, WithoutABackEndThePassesAreStillBuilt) {
  DrawFixture f;
  auto& draw = f.world->System<SceneDrawSystem>();
  draw.SetBackend(nullptr);
  f.Step();
  ASSERT_EQ(draw.Passes().size(), 1u);
  EXPECT_EQ(draw.Passes()[0].meshes.size(), 1u);
}

// The device's meshes of a model go with the model, and with the presenter that made them.
// Under a full-screen panel a camera's pass is unposed, but what it would draw still goes up.
TEST(SceneDraw, AHiddenCameraIsNotPosedButItsMeshesGoUp) {
  // Reports every camera as hidden, whatever it is asked about, and records the passes like its
  // base.
  struct Hiding : RecordingBackend {
    bool Hidden(float) override { return true; }
  };
  NullDevice device;  // outlives the world's presenter
  DrawFixture f;
  Hiding hiding;
  f.world->System<SceneDrawSystem>().SetBackend(&hiding);
  f.tube->Find("Armature/Root/Mid")->SetLocalEuler({0, 0, 90});
  f.Step();
  ASSERT_EQ(hiding.frames.back().size(), 1u);
  const CameraPass& pass = hiding.frames.back()[0];
  EXPECT_TRUE(pass.hidden);
  EXPECT_FALSE(f.cam->Shown());
  ASSERT_EQ(pass.meshes.size(), 1u);
  // The mesh is listed so that it can be uploaded, but no joints are worked out, even though Mid
  // was turned above.
  EXPECT_EQ(pass.meshes[0].joint_count, 0u);
  EXPECT_TRUE(pass.joints.empty());

  f.world->AddSystem<Presenter>(Phase::Draw, device);
  ScenePresenter scenes(*f.world, device);
  scenes.Draw(hiding.frames.back());
  // Drawing the hidden pass still uploads: there is one device mesh for each primitive of the
  // body.
  EXPECT_EQ(device.Resources().meshes, f.body->mesh->primitives.size());
  f.world->System<SceneDrawSystem>().SetBackend(&f.backend);
  f.Step();
  EXPECT_TRUE(f.cam->Shown());
}

TEST(ScenePresenter, DestroysTheMeshesOfAModelThatIsGone) {
  Scene3dFixture f;
  NullDevice device;
  f.world->AddSystem<Presenter>(Phase::Draw, device);
  const Material material;
  // Draws a pass made by hand, without the draw system. A null mesh gives an empty pass, which
  // still lets the presenter look for models that are gone.
  auto draw = [&](ScenePresenter& scenes, const std::shared_ptr<const ModelMesh>& mesh) {
    CameraPass pass;
    if (mesh)
      for (const ModelPrimitive& part : mesh->primitives)
        pass.meshes.push_back({.mesh = &part, .owner = mesh, .material = &material});
    scenes.Draw(std::span(&pass, 1));
  };
  auto model = f.Tube();
  ASSERT_TRUE(model);
  // This pointer leads to the mesh but shares ownership of the whole model, so holding it keeps
  // the model alive.
  auto mesh = std::shared_ptr<const ModelMesh>(model, &model->meshes.at(0));
  const size_t parts = mesh->primitives.size();
  {
    ScenePresenter scenes(*f.world, device);
    draw(scenes, mesh);
    draw(scenes, mesh);
    EXPECT_EQ(device.Resources().meshes, parts) << "uploaded once";
    draw(scenes, nullptr);
    EXPECT_EQ(device.Resources().meshes, parts) << "not drawn, but the model is alive";
  }
  // The presenter's end frees its device meshes although the model lives on. The primitive must
  // forget its device mesh as well, or the next presenter would take it for uploaded.
  EXPECT_EQ(device.Resources().meshes, 0u);
  EXPECT_FALSE(mesh->primitives[0].gpu) << "to be uploaded again by the next presenter";

  ScenePresenter scenes(*f.world, device);
  draw(scenes, mesh);
  EXPECT_EQ(device.Resources().meshes, parts);
  // Both pointers own the model, so both must go before the asset store can release it. The device
  // meshes are freed by the next draw, even though that pass is empty.
  mesh.reset();
  model.reset();
  f.assets.ReleaseUnused();
  draw(scenes, nullptr);
  EXPECT_EQ(device.Resources().meshes, 0u);
}

}  // namespace
}  // namespace virir::test
