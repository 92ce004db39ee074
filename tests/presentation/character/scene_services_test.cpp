/*
 * Steps a small world and reads what the components around a character leave behind: a material's
 * texture mix and rim, joint rotations, a lamp's settings and a camera's animator state. The blend
 * tests depend on the order within a frame, because the mix is taken from the body motion's time
 * before the animator moves it on. In the light tests a new time of day is set in main, handed to
 * the scene with TimeChange, and seen on the lamp after the next step.
 */
#include "chara_fixture.h"
#include "engine/scene/node.h"
#include "engine/scene3d/light.h"
#include "flow/scene_controller.h"
#include "presentation/character/camera_animator.h"
#include "presentation/character/light_controller.h"
#include "presentation/character/light_data.h"
#include "presentation/character/neck_rotator.h"
#include "presentation/character/sub_joint.h"
#include "presentation/character/texture_blend_controller.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace virir::test {
namespace {

constexpr float H = TextureBlendController::kHole;

TEST(TextureBlendController, FillsEveryHoleOfTheCurve) {
  struct Case {
    std::vector<float> in, out;
  } cases[] = {
      {{0, H, H, H, H, 1, 1, 1, 1, 1, 1}, {0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1, 1, 1, 1, 1}},
      {{0, H, 1, H, 0}, {0, 0.5f, 1, 0.5f, 0}},
      {{H, H, 0.5f, H}, {0.5f, 0.5f, 0.5f, 0.5f}},
      {{H, H, H}, {0, 0, 0}},
      {{}, {}},
  };
  // The cases are taken by reference because FillHoles works in place. Holes between two known
  // points lie on the line between them, so 0 and 1 five places apart give steps of 0.2. Leading
  // holes take the first known value and trailing ones the last; a curve of holes alone becomes
  // zeros, and an empty one stays empty.
  for (Case& c : cases) {
    TextureBlendController::FillHoles(c.in);
    ASSERT_EQ(c.in.size(), c.out.size());
    for (size_t i = 0; i < c.in.size(); ++i) EXPECT_NEAR(c.in[i], c.out[i], 1e-6) << i;
  }
}

struct BlendFixture : CharaFixture {
  Node* chara = BuildModel();
  AnimatorGroup* group = Group(chara);
  SkinnedMesh* face = chara->Find("hm101/he0100")->Get<SkinnedMesh>();
  TextureBlendController* blend = chara->Find("FacialTexBlend")->Add<TextureBlendController>();
  BlendFixture() {
    blend->BlendMesh.Reset(face);
    blend->Parent.Reset(chara);
    // Set before the model is activated, since this is the strength that must come back when
    // DisableRim is cleared.
    face->materials[0].rim_strength = 0.6f;
    chara->SetActive(true);
    Step();
  }
  float Mix() const { return face->materials[0].texture_mix; }
  float BodyTime() const { return group->BodyAnimator()->CurrentState(0).normalized_time; }
};

TEST(TextureBlendController, TheMixFollowsTheCurveOverTheMotionAndHoldsItsLastPoint) {
  BlendFixture f;
  // The eleven points lie on a straight line from 0 to 1, so the expected mix is simply the
  // normalized time that the blend read.
  f.blend->Request("face", "face_blush",
                   {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1}, "f_smile", "nod");
  f.group->Play("nod", 0);
  f.Step();  // the motion starts; the blend waited for it
  EXPECT_EQ(f.Mix(), 0);
  for (int i = 0; i < 7; ++i) {
    f.Step();
    // The blend read the time before this frame's animation moved it on.
    EXPECT_NEAR(f.Mix(), f.BodyTime() - 0.1f, 1e-4) << i;
  }
  f.Step(4);
  EXPECT_FLOAT_EQ(f.Mix(), 1);
  EXPECT_FALSE(f.blend->IsActive());
}

TEST(TextureBlendController, AMotionCutShortSetsTheLastPointAtOnce) {
  BlendFixture f;
  f.dt = 0.05f;
  // With its holes filled the curve rises evenly to 0.8, so 0.35 of the way gives about 0.28. The
  // later jump to 0.8 can therefore only come from the motion being cut short.
  f.blend->Request("face", "face_blush", {0, H, H, H, H, H, H, H, H, H, 0.8f}, "", "nod");
  f.group->Play("nod", 0);
  f.Step(8);  // at 0.35
  EXPECT_LT(f.Mix(), 0.4f);
  f.group->Play("shake", 0);
  f.Step(2);
  EXPECT_FLOAT_EQ(f.Mix(), 0.8f);
  EXPECT_FALSE(f.blend->IsActive());
}

TEST(TextureBlendController, ACurveOfOnePointIsReportedAndTheRimFollowsItsFlag) {
  BlendFixture f;
  f.blend->Request("face", "face_blush", {0.5f}, "", "nod");
  EXPECT_FALSE(f.blend->IsActive());
  EXPECT_FALSE(f.errors.empty());
  f.blend->DisableRim = true;
  f.Step();
  EXPECT_EQ(f.face->materials[0].rim_strength, 0);
  f.face->materials[0].rim_strength = 0.3f;  // written once, not every frame
  f.Step();
  EXPECT_EQ(f.face->materials[0].rim_strength, 0.3f);
  f.blend->DisableRim = false;
  f.Step();
  // The strength from before the rim was disabled returns, not the 0.3 written in the meantime.
  EXPECT_EQ(f.face->materials[0].rim_strength, 0.6f);
}

TEST(NeckRotator, ASpeedOfAHalfHalvesTheRemainingTurnEachFrame) {
  CharaFixture f;
  Node* neck = f.world->CreateNode("neck");
  Node* target = f.world->CreateNode("target");
  target->SetWorldPosition({3, 0, 0});
  auto* rotator = f.world->CreateNode("rotator")->Add<NeckRotator>();
  rotator->joint.Reset(neck);
  rotator->Target.Reset(target);
  rotator->Speed = 0.5f;
  auto angle = [&] {
    const Vec3 forward = neck->WorldRotation() * Vec3{0, 0, -1};
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
    // clamp prevents that.
    return glm::degrees(std::acos(std::clamp(glm::dot(forward, Vec3{1, 0, 0}), -1.0f, 1.0f)));
  };
  EXPECT_NEAR(angle(), 90, 1e-3);
  f.Step();
  EXPECT_NEAR(angle(), 45, 1e-2);
  f.Step();
  EXPECT_NEAR(angle(), 22.5f, 1e-2);
}

TEST(SubJoint, CopiesTheBaseJointsXOrXAndZ) {
  CharaFixture f;
  Node* base = f.world->CreateNode("base");
  base->SetLocalEuler({20, 0, 10});
  // The joint's own y of 30 must survive both modes; z stays 0 with x and becomes the base's 10
  // with xz.
  for (auto [axis, z] : {std::pair{SubJoint::Axis::x, 0.0f}, {SubJoint::Axis::xz, 10.0f}}) {
    Node* j = f.world->CreateNode("sub");
    j->SetLocalEuler({0, 30, 0});
    auto* sub = j->Add<SubJoint>();
    sub->BaseJoint.Reset(base);
    sub->type = axis;
    f.Step();
    const Vec3 e = j->LocalEuler();
    EXPECT_NEAR(e.x, 20, 1e-3);
    EXPECT_NEAR(e.y, 30, 1e-3);
    EXPECT_NEAR(e.z, z, 1e-3);
  }
}

struct LightFixture : CharaFixture {
  SceneController* scene;
  LightData* lamp;
  LightFixture() {
    Node* screen = world->CreateNode("Monitoring");  // its objects stay shown without the focus
    scene = screen->Add<SceneController>();
    world->CreateNode("LightController", screen)->Add<LightController>();
    Node* node = world->CreateNode("Lamp", screen);
    // Inactive while it is being built, so that the components first become active with all three
    // settings filled in.
    node->SetActive(false);
    node->Add<Light>();
    lamp = node->Add<LightData>();
    // The values are the on switch, local position, Euler angles, range and colour, then one more
    // number. Position, angle and range differ between the settings, so a check can tell which one
    // was applied.
    lamp->Morning = {true, {0, 1, 0}, {10, 0, 0}, 5, Color::White(), 1.2f};
    lamp->Daytime = {false, {0, 2, 0}, {20, 0, 0}, 6, Color::White(), 1};
    lamp->Night = {true, {0, 3, 0}, {30, 0, 0}, 7, {0.4f, 0.5f, 1, 1}, 0.5f};
    node->SetActive(true);
    scene->SceneActive(true);
  }
  const Light& light() const { return *lamp->GetNode().Get<Light>(); }
};

TEST(LightController, LightsTakeTheSettingOfTheTimeOfDayAndGoOffWithoutTheFocus) {
  LightFixture f;
  f.Step();
  EXPECT_EQ(f.main->TimeZoneNow(), TimeZone::Night);
  EXPECT_TRUE(f.light().Enabled());
  EXPECT_FLOAT_EQ(f.light().range, 7);
  EXPECT_NEAR(f.lamp->GetNode().LocalEuler().x, 30, 1e-3);
  f.main->ProgressTimeZoneToMorning();
  f.main->ProgressTimeZone(false);  // to the afternoon
  f.scene->TimeChange(f.main->TimeZoneNow());
  f.Step();
  EXPECT_EQ(f.main->TimeZoneNow(), TimeZone::Afternoon);
  EXPECT_FALSE(f.light().Enabled());  // the afternoon setting is off
  // A setting that is switched off still places the lamp; only the light itself is disabled.
  EXPECT_EQ(f.lamp->GetNode().LocalPosition(), (Vec3{0, 2, 0}));
  f.main->ProgressTimeZone(false);  // to the night
  f.scene->TimeChange(f.main->TimeZoneNow());
  f.Step();
  EXPECT_TRUE(f.light().Enabled());
  f.scene->SceneActive(false);
  f.Step();
  EXPECT_FALSE(f.light().Enabled());
  f.scene->SceneActive(true);
  f.Step();
  EXPECT_TRUE(f.light().Enabled());
}

TEST(CameraAnimator, PlaysEachNewShotOnceAndCrossFadesWhileAMoveRuns) {
  CharaFixture f;
  f.WriteAsset("Animations/Animator/VisitationCameraZududi.controller.yaml", R"(
layers:
  - states:
      - {name: visitcambust, motion: {length: 1}}
      - {name: visitcamwide, motion: {length: 1}}
      - {name: visitcamcloseup, motion: {length: 1}}
)");
  auto* cam = f.world->CreateNode("Camera")->Add<CameraAnimator>();
  Animator* anim = cam->GetNode().Get<Animator>();
  // The states last 1 s, so twelve frames of 0.1 s pass the end. With no move running, the next
  // shot is played without a fade.
  f.Step(12);  // the default move has ended
  cam->AddTask("wide");
  cam->AddTask("wide");
  f.Step();
  EXPECT_EQ(cam->CurrentStateName(), "wide");
  EXPECT_FALSE(anim->IsInTransition(0));  // played at once
  f.Step(3);
  // Four frames have run since the shot began, so 0.4 shows that the second "wide" did not start
  // it again.
  EXPECT_NEAR(anim->CurrentState(0).normalized_time, 0.4f, 1e-4);  // not restarted
  cam->AddTask("closeup");
  f.Step();
  EXPECT_TRUE(anim->IsInTransition(0));
  EXPECT_EQ(anim->NextState(0).name, "visitcamcloseup");
  // No state has this name, yet the task still becomes the current state name.
  cam->AddTask("nothing");
  f.Step();
  EXPECT_EQ(cam->CurrentStateName(), "nothing");
}

}  // namespace
}  // namespace virir::test
