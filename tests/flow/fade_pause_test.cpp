/*
 * Checks fades, pausing and timers frame by frame in a small world. Fades and pauses are asked for
 * through static calls that reach the manager living in the current world, so a test creates that
 * manager first; f.Step then advances time, and the result is read from the image, the components
 * or the manager itself. Steps are 0.125 s, which a float holds exactly, so many sums can be
 * compared for equality. State must not leak from one world to the next, which one of the pause
 * tests checks.
 */
#include "../engine/scene/fixture.h"
#include "engine/anim/animator.h"
#include "engine/ui/group.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/texture_image.h"
#include "engine/ui/ui.h"
#include "flow/fade_manager.h"
#include "flow/game_timer.h"
#include "flow/group_fade.h"
#include "flow/i_color_table.h"
#include "flow/i_sound_man.h"
#include "flow/non_pause_object.h"
#include "flow/pause_manager.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

using Type = FadeManager::Type;
using State = FadeManager::State;

// Registers the component types before a test creates nodes. The image pointer stays null until
// MakeFade is called, so a test that reads colours has to call that first.
struct FlowWorld : WorldFixture {
  FlowWorld() {
    RegisterUiComponents(registry);
    registry.Add<Animator>("Animator", ComponentKind::Animator);
    registry.Add<FadeManager>("FadeManager");
    registry.Add<PauseManager>("PauseManager");
    registry.Add<NonPauseObject>("NonPauseObject");
    registry.Add<GroupFade>("GroupFade");
  }
  // Puts the image on the same node as the manager and adds it first, so it is already there when
  // the manager arrives. The tests read the fade's colour and opacity from it.
  FadeManager* MakeFade() {
    Node* n = world->CreateNode("FadeManager");
    image = n->Add<TextureImage>();
    return n->Add<FadeManager>();
  }
  TextureImage* image = nullptr;
};

// Reads the fade in its own update; created before the fade manager, it still runs after it.
class FadeProbe : public Component {
 public:
  std::vector<float> seen;

 protected:
  void OnUpdate() override { seen.push_back(FadeManager::Ins()->FadeAlpha()); }
};

TEST(FadeManager, InstantFadesCoverAtOnceAndLeaveTheActiveFlag) {
  FlowWorld f;
  FadeManager* fade = f.MakeFade();
  EXPECT_EQ(f.image->GetColor().a, 0);  // starts transparent

  FadeManager::setBlackOut(0, true);
  EXPECT_EQ(fade->FadeState(), State::ON);
  EXPECT_EQ(f.image->GetColor(), Color::Black());
  EXPECT_FALSE(FadeManager::IsFade());
  EXPECT_FALSE(fade->IsFadeActive());  // only a timed out-fade sets it

  FadeManager::setBlackOut(1, true);
  EXPECT_TRUE(fade->IsFadeActive());
  // Forced, so it replaces the one-second black-out still running instead of waiting for it.
  FadeManager::setBlackIn(0, true);
  EXPECT_EQ(fade->FadeAlpha(), 0);
  EXPECT_TRUE(fade->IsFadeActive());  // an instant in-fade does not clear it
  FadeManager::setWhiteIn(0.5f, true);
  // Four steps make up the whole 0.5 s. The end of a timed in-fade is what clears the active flag,
  // and the colour has turned white although the opacity is 0.
  for (int i = 0; i < 4; ++i) f.Step(0.125f);
  EXPECT_FALSE(fade->IsFadeActive());
  EXPECT_EQ(f.image->GetColor(), (Color{1, 1, 1, 0}));
}

TEST(FadeManager, TimedFadeIsLinearAndEndsOff) {
  FlowWorld f;
  FadeManager* fade = f.MakeFade();
  FadeManager::setWhiteOut(0.5f, true);
  EXPECT_TRUE(FadeManager::IsFade());
  // A forced fade moves on in the very first step: 0.125 of 0.5 s is a quarter of the way.
  f.Step(0.125f);
  EXPECT_FLOAT_EQ(f.image->GetColor().a, 0.25f);
  EXPECT_EQ(f.image->GetColor().r, 1);
  for (int i = 0; i < 3; ++i) f.Step(0.125f);
  EXPECT_EQ(fade->FadeAlpha(), 1);
  EXPECT_EQ(fade->FadeState(), State::OFF);  // a timed out-fade ends OFF, not ON
  EXPECT_EQ(fade->FadeType(), Type::None);
  EXPECT_TRUE(fade->IsTaskComplete());
}

TEST(FadeManager, ForcedFadeTakesOverFromTheCurrentOpacityAndDropsTheQueue) {
  FlowWorld f;
  FadeManager* fade = f.MakeFade();
  FadeManager::setBlackOut(0.5f, true);
  f.Step(0.125f);
  f.Step(0.125f);
  FadeManager::setWhiteOut(1, false);  // queued behind the running fade
  FadeManager::setBlackIn(0.5f, true);
  EXPECT_FLOAT_EQ(fade->FadeAlpha(), 0.5f);  // no jump
  EXPECT_FALSE(fade->IsTaskComplete());
  f.Step(0.125f);
  // The new fade takes its full 0.5 s to go from 0.5 down to 0, so a quarter of that time removes
  // a quarter of the opacity: 0.5 * 0.75 = 0.375.
  EXPECT_FLOAT_EQ(fade->FadeAlpha(), 0.375f);
  // The in-fade is over after four steps in all; the two extra ones give a fade left in the queue
  // time to start and to show. A surviving white-out would stand at 0.125 by then.
  for (int i = 0; i < 5; ++i) f.Step(0.125f);
  EXPECT_EQ(fade->FadeAlpha(), 0);  // the queued white-out never ran
  EXPECT_TRUE(fade->IsTaskComplete());
}

TEST(FadeManager, QueuedFadesRunOneAfterAnotherFromTheFrameAfterTheEnd) {
  FlowWorld f;
  FadeManager* fade = f.MakeFade();
  FadeManager::setBlackOut(0.25f, false);
  FadeManager::setBlackIn(0.25f, false);
  EXPECT_FALSE(FadeManager::IsFade());  // a queued fade starts on the next update
  std::vector<Type> kinds;
  std::vector<float> alphas;
  for (int i = 0; i < 5; ++i) {
    f.Step(0.125f);
    kinds.push_back(fade->FadeType());
    alphas.push_back(fade->FadeAlpha());
  }
  // Each queued fade spends one update on starting, with the opacity unmoved, and the update that
  // finishes a fade already reports None. The next fade is therefore first seen one frame later.
  EXPECT_EQ(kinds, (std::vector<Type>{Type::BlackOut, Type::BlackOut, Type::None, Type::BlackIn,
                                      Type::BlackIn}));
  // Started at 0; 0.5 after one step; done at 1; the second starts from 1 and runs on.
  EXPECT_EQ(alphas, (std::vector<float>{0, 0.5f, 1, 1, 0.5f}));
}

TEST(FadeManager, UpdatesBeforeEveryOtherComponent) {
  FlowWorld f;
  auto* probe = f.world->CreateNode("Probe")->Add<FadeProbe>();
  f.MakeFade();
  FadeManager::setBlackOut(1, true);
  f.Step(0.125f);
  f.Step(0.125f);
  // The probe sees each frame's new opacity. Had it run before the manager, it would have read 0
  // and then 0.125.
  EXPECT_EQ(probe->seen, (std::vector<float>{0.125f, 0.25f}));
}

// Both colours differ from pure black and white, so the test cannot pass on built-in ones. Any
// entry other than fadeblack gets the light colour.
class Palette : public Component, public IColorTable {
 public:
  Color GetColor(ColorDefine::Define d) const override {
    return d == ColorDefine::Define::fadeblack ? Color{0.1f, 0.1f, 0.2f, 1}
                                               : Color{1, 0.9f, 0.8f, 1};
  }
};

TEST(FadeManager, TakesItsColoursFromTheColourTable) {
  FlowWorld f;
  f.MakeFade();
  // Added after the manager, which must therefore cope with a table that turns up later than
  // itself.
  f.world->CreateNode("Colors")->Add<Palette>();
  FadeManager::setBlackOut(0, true);
  EXPECT_EQ(f.image->GetColor(), (Color{0.1f, 0.1f, 0.2f, 1}));
  FadeManager::setWhiteIn(0, true);
  // Red, green and blue come from the table, but the opacity is the fade's own: the entry has
  // alpha 1 and the finished in-fade shows 0.
  EXPECT_EQ(f.image->GetColor(), (Color{1, 0.9f, 0.8f, 0}));
}

// Records calls in order and never runs the callback given to RequestSE. Being INonPause, it stays
// enabled during a pause and is told of it through Pause and Resume instead.
class Sound : public Component, public ISoundMan, public INonPause {
 public:
  std::vector<std::string> calls;
  void RequestSE(int id, std::function<void()>) override {
    calls.push_back("se" + std::to_string(id));
  }
  void Pause() override { calls.push_back("pause"); }
  void Resume() override { calls.push_back("resume"); }
};

class Script : public Component {};
class Exempt : public Component, public INonPause {};

// One screen holds a case of each kind: plain, inactive, already disabled, exempt by interface,
// exempt by node and destroyed midway. All are set up before the pause, since the pause acts on
// what it finds then.
TEST(PauseManager, FreezesScriptsRaycastersAndAnimatorsButNotTheExempt) {
  FlowWorld f;
  f.registry.Add<Script>("Script");
  f.registry.Add<Exempt>("Exempt");
  f.registry.Add<Sound>("Sound");
  Node* common = f.world->CreateNode("Common");
  auto* pause = common->Add<PauseManager>();
  auto* sound = common->Add<Sound>();

  Node* screen = f.world->CreateNode("Screen");
  auto* script = screen->Add<Script>();
  auto* raycaster = screen->Add<Raycaster>();
  auto* image = screen->Add<TextureImage>();
  auto* animator = screen->Add<Animator>();
  animator->speed = 2;
  auto* exempt = screen->Add<Exempt>();
  Node* hidden = f.world->CreateNode("Hidden", screen);
  hidden->SetActive(false);
  auto* sleeping = hidden->Add<Script>();  // inactive, but enabled: paused as well
  auto* off = screen->Add<Script>();
  off->SetEnabled(false);  // disabled by its own code before the pause
  Node* kept = f.world->CreateNode("Kept", screen);
  kept->Add<NonPauseObject>();
  auto* kept_script = kept->Add<Script>();
  auto* below_kept = f.world->CreateNode("Below", kept)->Add<Script>();  // one node only
  auto* doomed = screen->Add<Script>();

  PauseManager::Pause();
  // The second call must change nothing. Saving the state again would record the animator's speed
  // as 0 and the scripts as disabled, and resuming would then bring back the frozen state.
  PauseManager::Pause();
  EXPECT_TRUE(PauseManager::isPaused());
  EXPECT_FALSE(script->Enabled());
  EXPECT_FALSE(raycaster->Enabled());
  EXPECT_FALSE(sleeping->Enabled());
  EXPECT_FALSE(below_kept->Enabled());
  EXPECT_EQ(animator->speed, 0);
  // Pictures stay enabled, so the screen does not go blank while it is frozen.
  EXPECT_TRUE(image->Enabled());
  EXPECT_TRUE(exempt->Enabled());
  EXPECT_TRUE(kept_script->Enabled());
  EXPECT_TRUE(pause->Enabled());
  EXPECT_TRUE(sound->Enabled());

  // Gone between pause and resume, so Resume has to get past a script that was there when the
  // pause began.
  f.world->Destroy(doomed);
  PauseManager::Resume();
  EXPECT_FALSE(PauseManager::isPaused());
  EXPECT_TRUE(script->Enabled());
  EXPECT_TRUE(raycaster->Enabled());
  EXPECT_TRUE(sleeping->Enabled());
  EXPECT_TRUE(below_kept->Enabled());
  // Resuming enables only what the pause had disabled; a script switched off beforehand stays off.
  EXPECT_FALSE(off->Enabled());
  EXPECT_EQ(animator->speed, 2);
  EXPECT_EQ(sound->calls, (std::vector<std::string>{"pause", "resume"}));
  // Without a pause to end, this does nothing, and the sound manager hears no second resume.
  PauseManager::Resume();
  EXPECT_EQ(sound->calls.size(), 2u);
}

// The inner block destroys its world while still paused. The second world has no PauseManager at
// all, and the static query must still answer false there.
TEST(PauseManager, EachWorldStartsUnpaused) {
  {
    FlowWorld f;
    f.world->CreateNode("Common")->Add<PauseManager>();
    PauseManager::Pause();
    EXPECT_TRUE(PauseManager::isPaused());
  }
  FlowWorld g;
  EXPECT_FALSE(PauseManager::isPaused());
}

// The 0.5 s fade reaches 0 on its fourth step but is still on the node when the fifth begins, and
// is gone after it. A life of 0 finishes and removes itself within a single step.
TEST(GroupFade, FadesTheGroupAndRemovesItself) {
  struct Case {
    GroupFade::FadeType type;
    float life;
    std::vector<float> alphas;  // after each step of 0.125 s
  } cases[] = {
      {GroupFade::FadeType::Out, 0.5f, {0.75f, 0.5f, 0.25f, 0, 0}},
      {GroupFade::FadeType::In, 0, {1}},
  };
  for (const Case& c : cases) {
    FlowWorld f;
    Node* n = f.world->CreateNode("Background");
    auto* group = n->Add<Group>();
    auto* fade = n->Add<GroupFade>();
    fade->SetType(c.type);
    fade->SetLifeTime(c.life);
    fade->Run();
    // The starting opacity holds as soon as Run returns, before any step, so a group fading in
    // does not flash at full strength first.
    EXPECT_EQ(group->Alpha(), c.type == GroupFade::FadeType::In ? 0 : 1);
    for (float expected : c.alphas) {
      ASSERT_NE(n->Get<GroupFade>(), nullptr);
      f.Step(0.125f);
      EXPECT_FLOAT_EQ(group->Alpha(), expected);
    }
    EXPECT_EQ(n->Get<GroupFade>(), nullptr);
    // Only the component goes; its node stays in the world.
    EXPECT_NE(f.world->FindPath("Background"), nullptr);
  }
}

// Step only sets the frame time. A timer moves when its own Update is called, and then adds that
// last frame's time, so one created after the step still counts it.
TEST(GameTimer, CountsFrameTime) {
  FlowWorld f;
  GameTimer none(0, false);
  f.Step(0.125f);
  EXPECT_TRUE(none.Update(1));
  EXPECT_FALSE(none.IsTimeUp());  // a limit of 0 answers true but never sets the flag
  EXPECT_EQ(none.ElapsedTime(), 0);

  GameTimer t(0.25f, false);
  EXPECT_FALSE(t.Update(1));
  EXPECT_EQ(t.TimeRate(), 0.5f);
  f.Step(0.125f);
  // 0.125 + 0.125 meets the limit of 0.25 exactly, and reaching it is enough.
  EXPECT_TRUE(t.Update(1));
  f.Step(0.125f);
  EXPECT_TRUE(t.Update(1));
  // Time goes on counting past the limit: 0.375 elapsed leaves 0.25 - 0.375 = -0.125 and a rate of
  // 1.5. Only ClampTimeRate stops at 1.
  EXPECT_EQ(t.LeftTime(), -0.125f);
  EXPECT_EQ(t.TimeRate(), 1.5f);
  EXPECT_EQ(t.ClampTimeRate(), 1);
  // Sets the elapsed time from a share of the limit, 0.25 * 0.25 = 0.0625, and a timer that had
  // run out no longer counts as up.
  t.SetTimeRate(0.25f);
  EXPECT_EQ(t.ElapsedTime(), 0.0625f);
  EXPECT_FALSE(t.IsTimeUp());
  t.SetTimeUp();
  EXPECT_TRUE(t.IsTimeUp());
  t.ResetTime(4);
  EXPECT_EQ(t.LimitTime(), 4);
  EXPECT_EQ(t.ElapsedTime(), 0);
  EXPECT_FALSE(t.IsTimeUp());
}

}  // namespace
}  // namespace virir::test
