/*
 * Tests AnimatorGroup, which sends one motion request to the body and face models' animators
 * together, and the small animator helpers beside it. Most tests ask for a motion by name, advance
 * the world in steps of 0.1 s and read the state, normalized time or joint position that results.
 * Normalized time is a fraction of the state's length, so the expected numbers follow from the
 * number of steps and the clip lengths in the controllers. Clips and controllers are written as
 * files into the fixture's folder before they are loaded.
 */
#include "presentation/character/animator_group.h"

#include "chara_fixture.h"
#include "engine/scene/node.h"
#include "presentation/character/animator_delay_trigger.h"
#include "presentation/character/animator_extension.h"
#include "presentation/character/animator_finish_event_trigger.h"

namespace virir::test {
namespace {

// Layer indices, in the order in which kTestController lists its layers.
constexpr int kBody = 0, kHair = 1, kFace = 2, kLip = 3;

// The members are initialised in this order, so the group is added while the model is still
// inactive. Activating it and taking one step then leaves every test with running default states.
struct GroupFixture : CharaFixture {
  Node* chara = BuildModel();
  AnimatorGroup* group = Group(chara);
  GroupFixture() {
    chara->SetActive(true);
    Step();
  }
};

TEST(AnimatorGroup, ABodyMotionDrivesBothModelsAndItsHairAFaceOnlyItsLayer) {
  GroupFixture f;
  f.group->CrossFade("nod", 0.1f, kBody);
  f.group->CrossFade("f_smile", 0.1f, kFace);
  EXPECT_EQ(f.group->CurrentBodyMotionName(), "nod");
  EXPECT_EQ(f.group->CurrentHairMotionName(), "nod_h");
  EXPECT_EQ(f.group->CurrentFaceMotionName(), "f_smile");
  EXPECT_EQ(f.group->CurrentLipMotionName(), "");
  // Three steps make 0.3 s against fades of 0.1 s.
  f.Step(3);  // past the fades
  for (Animator* a : {f.group->BodyAnimator(), f.group->FaceAnimator()}) {
    EXPECT_EQ(a->CurrentState(kBody).name, "nod");
    EXPECT_EQ(a->CurrentState(kHair).name, "nod_h");
    EXPECT_EQ(a->CurrentState(kFace).name, "f_smile");
    // Nothing was asked of the lip layer, so it stays in the controller's default state even
    // though the group reports no current lip motion.
    EXPECT_EQ(a->CurrentState(kLip).name, "hm001_l001");
  }
  // A layer that does not exist gives an empty name.
  EXPECT_EQ(f.group->CurrentMotionName(7), "");
}

TEST(AnimatorGroup, ASecondRequestForTheSameStateRunsOnOrRestartsAsTheTemplateSays) {
  for (bool replay : {false, true}) {
    GroupFixture f;
    f.group->IsReplayOnSameMotion = replay;
    f.group->Play("nod", kBody);
    f.Step(5);  // 0.4 into the 1 s motion
    f.group->Play("nod", kBody);
    f.Step();
    // Running on counts all six steps of 0.1 s over the 1 s state, 0.6; a restart counts only the
    // last step, 0.1.
    const float expected = replay ? 0.1f : 0.6f;  // the step after the request
    EXPECT_NEAR(f.group->BodyAnimator()->CurrentState(kBody).normalized_time, expected, 1e-4)
        << replay;
    // Reading the hair layer of the other model shows that the rule reaches both animators and the
    // hair motion that follows the body.
    EXPECT_NEAR(f.group->FaceAnimator()->CurrentState(kHair).normalized_time, expected, 1e-4)
        << replay;
  }
}

TEST(AnimatorGroup, SetAnimationPutsInTheRealClipsAndEveryLayerGoesOnWhereItWas) {
  GroupFixture f;
  // The real nod is 2 s long and bends the neck.
  f.WriteAsset("Animations/nod.anim.yaml", R"(
length: 2
curves:
  - {path: null/_j000/_j001/_j002/_j003, target: Node, property: euler.x, keys: [[0, 0], [2, 40]]}
)");
  f.group->Play("nod", kBody);
  f.group->Play("f_smile", kFace);
  f.Step(4);
  f.group->SetAnimation({"nod", "f_smile", "no_such_motion", "nod"});
  // The unknown name is left out and the repeated nod is listed once. f_smile stays although no
  // clip file was written for it.
  EXPECT_EQ(f.group->SetMotionNameList(), (std::vector<std::string>{"nod", "f_smile"}));
  EXPECT_EQ(f.group->CurrentBodyMotionName(), "nod");
  f.Step();
  const Animator& body = *f.group->BodyAnimator();
  EXPECT_EQ(body.CurrentState(kBody).name, "nod");
  EXPECT_FLOAT_EQ(body.CurrentState(kBody).length, 2);
  // Went on from 0.4, now through the 2 s clip: 0.4 + 0.1 / 2.
  EXPECT_NEAR(body.CurrentState(kBody).normalized_time, 0.45f, 1e-4);
  // The face keeps its 1 s placeholder, so the same step takes it from 0.4 to 0.5.
  EXPECT_NEAR(body.CurrentState(kFace).normalized_time, 0.5f, 1e-4);
  const Node* neck = f.group->BodyRoot()->Find("null/_j000/_j001/_j002/_j003");
  // Evenly spaced, 0.9 s of 2 s would give 40 * 0.45 = 18 degrees; the margin of 2 allows for the
  // easing.
  EXPECT_NEAR(neck->LocalEuler().x, 18, 2);  // 0.9 s into the real clip; its keys ease
}

TEST(AnimatorGroup, PinsBothSkeletonRootsAfterTheAnimation) {
  GroupFixture f;
  f.WriteAsset("Animations/shake.anim.yaml", R"(
length: 1
curves:
  - {path: "null", target: Node, property: position.x, keys: [[0, 0], [1, 3]]}
)");
  f.group->SetAnimation({"shake"});
  f.group->Play("shake", kBody);
  f.Step(4);
  // The clip has moved x away from its start by now, so equality holds only if the group writes
  // the default position after the animators have run.
  EXPECT_EQ(f.group->BodyNull()->LocalPosition(), f.group->DefaultNULLPostion());
  EXPECT_EQ(f.group->FaceNull()->LocalPosition(), f.group->DefaultNULLPostion());
  f.group->IsFixNullPosition = false;
  f.Step();
  // With the pin off the clip shows through: halfway between keys 0 and 3, x is about 1.5.
  EXPECT_GT(f.group->BodyNull()->LocalPosition().x, 1);
}

TEST(AnimatorGroup, AModelWithoutItsRootsIsReportedAndIgnoresRequests) {
  CharaFixture f;
  Node* empty = f.world->CreateNode("empty");
  auto* group = empty->Add<AnimatorGroup>();
  // The node is active, so the missing roots are reported by the time Add returns, before any
  // step.
  EXPECT_FALSE(f.errors.empty());
  group->CrossFade("nod", 0.1f, kBody);
  group->SetLipLayer(false);
  group->SetAnimationAll();
  f.Step();
  EXPECT_EQ(group->BodyAnimator(), nullptr);
}

TEST(AnimatorExtension, AnswersByStateAndConvertsSecondsByTheStatesLength) {
  GroupFixture f;
  Animator& body = *f.group->BodyAnimator();
  f.group->Play("nod", kBody);
  f.Step(2);
  // The state is found by its name with the layer in front as well as by the bare name used below.
  EXPECT_NEAR(AnimatorExtension::NormalizeTime(body, "Body.nod", kBody), 0.2f, 1e-4);
  // A state that is not the current one gives 0.
  EXPECT_EQ(AnimatorExtension::NormalizeTime(body, "shake", kBody), 0);
  EXPECT_FALSE(AnimatorExtension::IsEndAnimation(body, "nod", kBody));
  // Ten steps in all bring the 1 s state, which does not loop, to its end.
  f.Step(8);
  EXPECT_TRUE(AnimatorExtension::IsEndAnimation(body, "nod", kBody));
  EXPECT_TRUE(AnimatorExtension::IsEndState(body, kBody));
  AnimatorExtension::SetNormalizeTime(body, 0.5f, kBody);
  f.Step();
  // The step after the jump to 0.5 adds its 0.1 as usual.
  EXPECT_NEAR(AnimatorExtension::NormalizeTime(body, kBody), 0.6f, 1e-4);
  // Half a second of fade over the 1 s state is half its length.
  EXPECT_FLOAT_EQ(AnimatorExtension::SecondsToNormalized(body, 0.5f, kBody), 0.5f);
  f.chara->SetActive(false);
  EXPECT_FALSE(AnimatorExtension::IsName(body, "nod", kBody));
}

TEST(AnimatorFinishEventTrigger, EachClipsEndIsToldOnceHoweverOftenTriggersAreMade) {
  CharaFixture f;
  f.WriteAsset("Animations/Animator/Window.controller.yaml", R"(
layers:
  - states:
      - {name: Open, motion: {length: 0.5}}
)");
  Node* n = f.world->CreateNode("window");
  n->Add<Animator>()->controller = f.Controller("Window");
  auto* first = n->Add<AnimatorFinishEventTrigger>();
  n->Add<AnimatorFinishEventTrigger>();   // a second one on the node adds no second event
  Node* copy = f.world->Instantiate(*n);  // nor does the copy's own
  std::vector<std::string> heard;
  first->OnFinishAnimation.Add([&](const std::string& clip) { heard.push_back(clip); });
  // 0.8 s takes the 0.5 s state well past its end, so an event repeated on later frames would show
  // up in the list.
  f.Step(8);
  EXPECT_EQ(heard, std::vector<std::string>{"Open"});
  ASSERT_NE(copy, nullptr);
}

TEST(AnimatorDelayTrigger, ALifetimeOfZeroTriggersOnTheFirstFrameOnly) {
  CharaFixture f;
  // The one trigger moves the door both ways, so the final state tells one firing from two.
  f.WriteAsset("Animations/Animator/Door.controller.yaml", R"(
parameters: {Go: trigger}
layers:
  - states:
      - {name: Shut, motion: {length: 1, loop: true}}
      - {name: Opened, motion: {length: 1, loop: true}}
    transitions:
      - {from: Shut, to: Opened, when: [[Go]]}
      - {from: Opened, to: Shut, when: [[Go]]}
)");
  Node* door = f.world->CreateNode("door");
  Animator* anim = door->Add<Animator>();
  anim->controller = f.Controller("Door");
  Node* kill = f.world->CreateNode("kill");
  Node* n = f.world->CreateNode("delay");
  auto* delay = n->Add<AnimatorDelayTrigger>();
  delay->animator.Reset(anim);
  delay->TriggerString = "Go";
  delay->KillObject.Reset(kill);
  f.Step(4);
  EXPECT_TRUE(delay->IsTriggered());
  EXPECT_EQ(anim->CurrentState(0).name, "Opened");  // once, or it would be shut again
  // Disabling the component is what removes KillObject; the step lets the removal take effect
  // before the lookup.
  delay->SetEnabled(false);
  f.Step();
  EXPECT_EQ(f.world->FindPath("kill"), nullptr);
}

}  // namespace
}  // namespace virir::test
