#include "presentation/character/player_controller.h"

#include "chara_fixture.h"
#include "engine/scene/node.h"
#include "presentation/character/i_motion_end_listener.h"

namespace virir::test {
namespace {

constexpr int kBody = 0, kFace = 2;

/// The visit's controller: hears which motions ended.
class Visit : public Component, public IMotionEndListener {
 public:
  std::vector<std::string> ended;
  void OnMotionEnd(const MotionData& m) override { ended.push_back(m.Body + "|" + m.Facial); }
};

struct PlayerFixture : CharaFixture {
  Node* chara = BuildModel();
  AnimatorGroup* group = Group(chara);
  PlayerController* player = chara->Add<PlayerController>();
  Visit* visit = world->CreateNode("Visit")->Add<Visit>();
  PlayerFixture() {
    chara->SetActive(true);
    Step();
  }
  Animator& Body() { return *group->BodyAnimator(); }
  /// The fade the body layer runs now, as a fraction of the state being left, read back from
  /// how far the fade has come after one frame of `dt`.
  bool BodyFades() { return Body().IsInTransition(kBody); }
};

TEST(PlayerController, TheFirstMotionCutsInThenInterruptionsAndNaturalEndsFadeByTheirPercents) {
  PlayerFixture f;
  f.dt = 0.01f;
  f.player->RequestAnimation("nod", "f_smile", 10);
  f.Step(2);  // played in the first step, applied in the second
  EXPECT_EQ(f.Body().CurrentState(kBody).name, "nod");
  EXPECT_FALSE(f.BodyFades());

  // Interrupting with -1: 10 % of the 1 s state, so ten frames of 0.01 s.
  f.player->RequestAnimation("shake", "", -1);
  f.Step(2);
  EXPECT_TRUE(f.BodyFades());
  f.Step(8);
  EXPECT_TRUE(f.BodyFades());
  f.Step(2);
  EXPECT_FALSE(f.BodyFades());
  EXPECT_EQ(f.Body().CurrentState(kBody).name, "shake");

  // After the natural end the queued motion fades over 2 %: two frames.
  f.player->QueueAnimation("nod", "", 50);
  f.dt = 0.1f;
  f.Step(10);
  f.dt = 0.01f;
  for (int i = 0; i < 30 && f.Body().CurrentState(kBody).name != "nod"; ++i) f.Step();
  EXPECT_EQ(f.Body().CurrentState(kBody).name, "nod");
  EXPECT_FALSE(f.BodyFades());  // nowhere near 50 %
  EXPECT_EQ(f.visit->ended.front(), "shake|f_smile");
}

TEST(PlayerController, AMotionEndsByEitherPartAndLoopsNeverEnd) {
  // Body | Facial | frames of 0.1 s until its end is told (0: not in 30 frames)
  struct Case {
    const char* body;
    const char* facial;
    int ends_after;
  } cases[] = {
      {"nod", "", 11},
      {"", "f_smile", 11},
      {"idle_s", "f_neutral_s", 0},
      {"idle_s", "f_smile", 11},
      {"no_such", "", 2},
      {"no_such", "f_smile", 11},
      {"no_such", "f_neutral_s", 2},
      {"no_such_s", "", 0},
  };
  for (const Case& c : cases) {
    PlayerFixture f;
    f.player->RequestAnimation(c.body, c.facial, 10);
    int frames = 0;
    while (frames < 30 && f.visit->ended.empty()) {
      f.Step();
      ++frames;
    }
    if (c.ends_after == 0) {
      EXPECT_TRUE(f.visit->ended.empty()) << c.body << " " << c.facial;
      EXPECT_FALSE(f.player->IsMotionEnd);
    } else {
      EXPECT_EQ(frames, c.ends_after) << c.body << " " << c.facial;
      EXPECT_EQ(f.visit->ended.size(), 1u);
    }
    const bool unknown = std::string(c.body).starts_with("no_such");
    EXPECT_EQ(!f.errors.empty(), unknown) << c.body;
  }
}

TEST(PlayerController, ARequestDropsTheQueueAndAWaitingRequestIsNotOverwrittenByIt) {
  PlayerFixture f;
  f.player->QueueAnimation("shake", "", 10);
  f.player->RequestAnimation("nod", "", 10);
  EXPECT_EQ(f.player->QueueCount(), 0u);
  f.Step(12);  // nod ends; nothing queued follows
  EXPECT_EQ(f.Body().CurrentState(kBody).name, "nod");

  // The old motion's finished face ends it while the next body motion still fades in; a request
  // made meanwhile waits for the fade, and the queue behind it must not take its place.
  f.player->RequestAnimation("nod", "f_smile", 10);
  f.Step(12);
  f.player->RequestAnimation("shake", "", 95);
  f.Step();
  ASSERT_TRUE(f.BodyFades());
  f.player->RequestAnimation("nod", "", 10);
  f.player->QueueAnimation("shake", "", 10);
  for (int i = 0; i < 30 && f.player->PlayingMotion().Body == "shake"; ++i) f.Step();
  EXPECT_EQ(f.player->PlayingMotion().Body, "nod");
  EXPECT_EQ(f.player->QueueCount(), 1u);
}

TEST(PlayerController, EyesSwitchOnceAndTheMouthRests) {
  PlayerFixture f;
  Animator* eye = f.chara->Find("hm101/he0300/meL")->Get<Animator>();
  f.player->SetEyeAnimation("01");
  f.Step(3);
  const float t = eye->CurrentState(0).normalized_time;
  f.player->SetEyeAnimation("01");  // no restart
  f.Step();
  EXPECT_EQ(eye->CurrentState(0).name, "meL_eye01");
  EXPECT_NEAR(eye->CurrentState(0).normalized_time, t + 0.1f, 1e-4);
  EXPECT_EQ(f.player->EyeAnimNo(), "01");
  f.player->InitLipMotion();
  f.Step();
  EXPECT_GE(f.group->FaceAnimator()->CurrentState(3).normalized_time, 1);
}

TEST(PlayerController, HidingTwiceStillShowsEveryRendererAgain) {
  PlayerFixture f;
  std::vector<MeshRenderer*> all;
  f.chara->GetAllInChildren(all, true);
  ASSERT_EQ(all.size(), 6u);
  all[1]->SetEnabled(false);  // one switched off by the costume's own choice stays off
  f.player->SetDraw(false);
  f.player->SetDraw(false);
  for (MeshRenderer* r : all) EXPECT_FALSE(r->Enabled());
  f.player->SetDraw(true);
  for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->Enabled(), i != 1) << i;
}

TEST(MotionData, MinusOneStandsForTheDefaultAndLoopsAreAllNamesEndingInS) {
  EXPECT_EQ(MotionData("a", "", -1).BodyHokan, 10);
  EXPECT_TRUE(MotionData().IsLoopMotionData());
  EXPECT_TRUE(MotionData("idle_s", "", 0).IsLoopMotionData());
  EXPECT_FALSE(MotionData("idle_s", "f_smile", 0).IsLoopMotionData());
  EXPECT_TRUE(MotionData("a", "b", 1).IsEqualData(MotionData("a", "b", 7)));
  EXPECT_EQ(MotionData("a", "b", 2.5f).ToString(), "b:a f:b h:2.5");
}

}  // namespace
}  // namespace virir::test
