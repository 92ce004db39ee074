#include "engine/anim/animator.h"

#include "../scene/fixture.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

/// A component with one animatable number and an event receiver.
class Dial : public Component {
 public:
  float level = 0;
  float other = 5;
  std::vector<std::string> heard;
  static void Describe(Fields<Dial>& f) {
    f.Field("level", &Dial::level).Field("other", &Dial::other);
    f.Handler("Heard", &Dial::Heard).Handler("HeardInt", &Dial::HeardInt);
  }
  void Heard(std::string s) { heard.push_back(s); }
  void HeardInt(int i) { heard.push_back(std::to_string(i)); }
};

std::shared_ptr<AnimationClip> Ramp(std::string name, float len, bool loop, float from, float to) {
  auto c = std::make_shared<AnimationClip>();
  c->name = std::move(name);
  c->length = len;
  c->loop = loop;
  c->curves.push_back({"", "Dial", "level", Curve::Linear(0, from, len, to)});
  c->curves.push_back({"Missing/Node", "Dial", "level", Curve::Linear(0, 9, 1, 9)});  // ignored
  return c;
}

struct AnimFixture : WorldFixture {
  Node* node;
  Dial* dial;
  Animator* anim;
  std::shared_ptr<AnimatorController> ctrl = std::make_shared<AnimatorController>();

  AnimFixture() {
    registry.Add<Dial>("Dial");
    registry.Add<Animator>("Animator", ComponentKind::Animator);
    world->AddSystem<AnimatorSystem>(Phase::Animate);
    AnimLayer base;
    base.name = "Base Layer";
    auto state = [](std::string n, std::shared_ptr<AnimationClip> clip) {
      AnimState s;
      s.name = n;
      s.clip = std::move(clip);
      s.short_hash = NameHash(n);
      s.full_hash = NameHash("Base Layer." + n);
      return s;
    };
    base.states.push_back(state("Idle", Ramp("idle", 1, true, 0, 0)));
    base.states.push_back(state("Rise", Ramp("rise", 0.5f, false, 0, 10)));
    base.states.push_back(state("Fall", Ramp("fall", 1, false, 10, 0)));
    ctrl->params = {{"Go", ParamType::Trigger, 0}, {"Up", ParamType::Bool, 0}};
    AnimTransition go{0, 1, {{0, AnimCondition::Op::IsSet, 0}}, std::nullopt, 0, 0};
    AnimTransition down{1, 2, {}, 1.0f, 0, 0};
    base.transitions = {go, down};
    ctrl->layers.push_back(base);
    node = world->CreateNode("n");
    dial = node->Add<Dial>();
    auto a = std::make_unique<Animator>();
    a->controller = ctrl;
    anim = static_cast<Animator*>(node->AddComponent(std::move(a), registry.Find("Animator")));
  }
};

TEST(Animator, StateNamesAndHashes) {
  EXPECT_EQ(NameHash("Base Layer.Idle"), 1432961145);
  EXPECT_EQ(NameHash("Idle"), 2081823275);
  AnimFixture f;
  f.Step();
  EXPECT_TRUE(f.anim->CurrentState(0).IsName("Idle"));
  EXPECT_TRUE(f.anim->CurrentState(0).IsName("Base Layer.Idle"));
  EXPECT_FALSE(f.anim->CurrentState(0).IsName("Rise"));
}

TEST(Animator, PlayIsQueuedUntilTheNextStep) {
  AnimFixture f;
  f.Step();
  bool same_step = true, next_step = false;
  auto* probe = f.Add(f.node, "probe");
  probe->on_hook = [&](Recorder&, const char* h) {
    if (std::string(h) == "update") {
      f.anim->Play("Rise");
      same_step = f.anim->CurrentState(0).IsName("Idle");
    }
    if (std::string(h) == "late") next_step = f.anim->CurrentState(0).IsName("Rise");
  };
  f.Step();
  EXPECT_TRUE(same_step);
  EXPECT_TRUE(next_step);
}

TEST(Animator, NormalisedTimeGrowsAndANonLoopingClipHoldsItsLastPose) {
  AnimFixture f;
  f.anim->Play("Rise", 0, 0.0f);
  for (int i = 0; i < 30; ++i) f.Step(1.0f / 30);  // 1 s of a 0.5 s clip, then the exit to Fall
  // Rise ended after 0.5 s and went on to Fall by its exit time.
  EXPECT_TRUE(f.anim->CurrentState(0).IsName("Fall"));
  f.anim->Play("Fall", 0, 3.0f);  // a start time above 1 is valid
  f.Step(0);
  EXPECT_FLOAT_EQ(f.anim->CurrentState(0).normalized_time, 3.0f);
  EXPECT_FLOAT_EQ(f.dial->level, 0);  // Fall's last pose
  EXPECT_FLOAT_EQ(f.dial->other, 5);  // a clip changes only what it animates
}

TEST(Animator, PlayWithoutTimeGoesOnWithTimeRestarts) {
  AnimFixture f;
  f.Step();
  for (int i = 0; i < 15; ++i) f.Step(1.0f / 30);
  const float t = f.anim->CurrentState(0).normalized_time;
  EXPECT_GT(t, 0.45f);
  f.anim->Play("Idle");
  f.Step(0);
  EXPECT_FLOAT_EQ(f.anim->CurrentState(0).normalized_time, t);
  f.anim->Play("Idle", 0, 0.25f);
  f.Step(0);
  EXPECT_FLOAT_EQ(f.anim->CurrentState(0).normalized_time, 0.25f);
}

TEST(Animator, AHeldAnimatorKeepsItsTimeAndPoseAndMovesOnFromThere) {
  AnimFixture f;
  f.anim->Play("Fall", 0, 0.0f);
  for (int i = 0; i < 6; ++i) f.Step(1.0f / 30);
  const float t = f.anim->CurrentState(0).normalized_time;
  const float level = f.dial->level;
  ASSERT_LT(level, 10);
  f.anim->SetHeld(true);
  for (int i = 0; i < 6; ++i) f.Step(1.0f / 30);
  EXPECT_FLOAT_EQ(f.anim->CurrentState(0).normalized_time, t);
  EXPECT_FLOAT_EQ(f.dial->level, level);
  f.anim->SetHeld(false);
  f.Step(1.0f / 30);
  EXPECT_NEAR(f.anim->CurrentState(0).normalized_time, t + 1.0f / 30, 1e-5f) << "started over";

  f.anim->SetHeld(true);
  f.anim->Play("Rise", 0, 0.0f);
  f.Step(1.0f / 30);
  EXPECT_TRUE(f.anim->CurrentState(0).IsName("Fall")) << "a request went through while held";
  f.anim->SetHeld(false);
  f.Step(1.0f / 30);
  EXPECT_TRUE(f.anim->CurrentState(0).IsName("Rise")) << "the request was lost";
}

TEST(Animator, CrossFadeKeepsOldStateCurrentAndCanBeInterrupted) {
  AnimFixture f;
  f.Step();
  f.anim->CrossFade("Fall", 0.5f);  // half of Idle's one second
  f.Step(0.1f);
  EXPECT_TRUE(f.anim->IsInTransition(0));
  EXPECT_TRUE(f.anim->CurrentState(0).IsName("Idle"));
  EXPECT_TRUE(f.anim->NextState(0).IsName("Fall"));
  EXPECT_GT(f.dial->level, 0);  // blending towards Fall's 10
  EXPECT_LT(f.dial->level, 10);
  f.anim->CrossFade("Rise", 0.2f);  // interrupts: Fall becomes the state being left
  f.Step(0);
  EXPECT_TRUE(f.anim->CurrentState(0).IsName("Fall"));
  EXPECT_TRUE(f.anim->NextState(0).IsName("Rise"));
  for (int i = 0; i < 10; ++i) f.Step(0.1f);
  EXPECT_FALSE(f.anim->IsInTransition(0));
  f.anim->CrossFade("Idle", 0);  // zero is valid
  f.Step(0);
  EXPECT_TRUE(f.anim->CurrentState(0).IsName("Idle"));
}

TEST(Animator, TriggersTransitionOnceAndDeactivationResetsStateAndTriggers) {
  AnimFixture f;
  f.Step();
  f.anim->SetTrigger("Go");
  f.Step();
  EXPECT_TRUE(f.anim->CurrentState(0).IsName("Rise"));
  EXPECT_FALSE(f.anim->GetBool("Go"));  // consumed
  f.anim->SetTrigger("Go");
  f.node->SetActive(false);
  f.anim->Play("Fall");  // inactive node: a silent no-op
  f.anim->Play("Nowhere");
  f.node->SetActive(true);
  f.Step();
  EXPECT_TRUE(f.anim->CurrentState(0).IsName("Idle"));
  EXPECT_FALSE(f.anim->GetBool("Go"));
}

TEST(Animator, ATriggerFromAnyStateIntoThePlayingStateRestartsItAndIsConsumed) {
  AnimFixture f;
  // Hit sends any state to Rise; Up holding true keeps any state at Idle.
  f.ctrl->params.push_back({"Hit", ParamType::Trigger, 0});
  f.ctrl->layers[0].transitions.push_back({-1, 1, {{2, AnimCondition::Op::IsSet, 0}}, {}, 0, 0});
  f.ctrl->layers[0].transitions.push_back({-1, 0, {{1, AnimCondition::Op::Equal, 1}}, {}, 0, 0});
  f.node->SetActive(false);  // built again with the new parameter
  f.node->SetActive(true);
  f.anim->Play("Rise", 0, 0.0f);
  for (int i = 0; i < 6; ++i) f.Step(1.0f / 30);
  ASSERT_TRUE(f.anim->CurrentState(0).IsName("Rise"));
  ASSERT_GT(f.anim->CurrentState(0).normalized_time, 0.3f);
  f.anim->SetTrigger("Hit");
  f.Step(1.0f / 30);
  EXPECT_TRUE(f.anim->CurrentState(0).IsName("Rise"));
  EXPECT_LT(f.anim->CurrentState(0).normalized_time, 0.1f);  // restarted
  EXPECT_FALSE(f.anim->GetBool("Hit"));
  // Rise ends in Fall, which no trigger left over sends back to Rise.
  for (int i = 0; i < 30; ++i) f.Step(1.0f / 30);
  EXPECT_TRUE(f.anim->CurrentState(0).IsName("Fall"));

  // A bool that holds takes Idle once and then lets it run.
  f.anim->SetBool("Up", true);
  for (int i = 0; i < 10; ++i) f.Step(1.0f / 30);
  EXPECT_TRUE(f.anim->CurrentState(0).IsName("Idle"));
  EXPECT_GT(f.anim->CurrentState(0).normalized_time, 0.2f);
}

TEST(Animator, EventsFireOnTheNodeIncludingOneAtTheClipsLength) {
  AnimFixture f;
  f.anim->AddEvent("rise", {0.5f, "Heard", ClipEvent::Arg::String, 0, "end"});
  f.anim->AddEvent("rise", {0.25f, "HeardInt", ClipEvent::Arg::Int, 7, ""});
  f.Step();
  f.anim->Play("Rise", 0, 0.0f);
  for (int i = 0; i < 15; ++i) f.Step(1.0f / 30);
  EXPECT_EQ(f.dial->heard, (std::vector<std::string>{"7", "end"}));
}

TEST(Animator, LayersBlendByWeightAndClipsCanBeReplacedByName) {
  AnimFixture f;
  // A second layer holds the dial at 10 and is weighted a quarter over the base's 0.
  AnimLayer top;
  top.name = "Top";
  AnimState hold;
  hold.name = "Hold";
  hold.clip = Ramp("hold", 1, true, 10, 10);
  top.states.push_back(hold);
  top.weight = 0.25f;
  f.ctrl->layers.push_back(top);
  f.anim->Rebind();
  f.node->SetActive(false);
  f.node->SetActive(true);
  f.Step();
  EXPECT_NEAR(f.dial->level, 2.5f, 1e-4);
  f.anim->SetLayerWeight(1, 1);
  f.Step();
  EXPECT_NEAR(f.dial->level, 10, 1e-4);
  // The base's idle clip replaced for this animator only: the top layer still wins at weight 1.
  f.anim->SetLayerWeight(1, 0);
  f.anim->OverrideClip("idle", Ramp("idle", 1, true, 7, 7));
  f.Step();
  EXPECT_NEAR(f.dial->level, 7, 1e-4);
  EXPECT_EQ(f.anim->LayerIndex("Top"), 1);
  EXPECT_TRUE(f.anim->HasState(0, NameHash("Base Layer.Rise")));
  f.anim->Play(NameHash("Base Layer.Rise"), -1, 0.0f);  // by the hash of its full name
  f.Step(0);
  EXPECT_TRUE(f.anim->CurrentState(0).IsName("Rise"));
}

TEST(Animator, APlayMadeDuringActivationBeatsTheDefaultState) {
  AnimFixture f;
  f.node->SetActive(false);
  // A component before the animator on the node plays a state from its enable hook.
  auto opener = std::make_unique<Recorder>();
  opener->on_hook = [&f](Recorder&, const char* h) {
    if (std::string(h) == "enable") f.anim->Play("Fall");
  };
  Node& n = *f.node;
  n.AddComponent(std::move(opener), f.registry.Find("Recorder"));
  // Move the animator after the opener: re-add it last.
  f.world->Destroy(f.anim);
  auto a = std::make_unique<Animator>();
  a->controller = f.ctrl;
  f.anim = static_cast<Animator*>(n.AddComponent(std::move(a), f.registry.Find("Animator")));
  n.SetActive(true);
  f.Step();
  EXPECT_TRUE(f.anim->CurrentState(0).IsName("Fall"));
}

TEST(Animator, AnAnimatedComponentThatDiesIsLeftAlone) {
  AnimFixture f;
  f.anim->Play("Rise", 0, 0.0f);
  f.Step();
  f.world->Destroy(f.dial);              // the node lives on; its numbers are gone
  for (int i = 0; i < 5; ++i) f.Step();  // under the sanitizers: no write into freed memory
  f.dial = f.node->Add<Dial>();
  f.anim->Rebind();  // a target that was missing is looked for again only when asked
  f.Step();
  EXPECT_GT(f.dial->level, 0);
}

}  // namespace
}  // namespace virir::test
