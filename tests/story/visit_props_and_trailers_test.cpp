// The visit room's props, and the next-episode trailers as cooked: their two buttons, the clip that
// opens the way on, and the sounds their animation asks for.

#include "story/trailer_event_receiver.h"
#include "story/visit_room_object.h"

#include "../ui/common_screen.h"
#include "engine/anim/animator.h"
#include "engine/anim/controller.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace virir::test {
namespace {

TEST(VisitRoomObject, FindsTheRoomMotionInsideABodyMotion) {
  struct Case {
    const char* body;
    const char* want;  // empty: no match
  };
  const Case cases[] = {
      {"hm001_b0012_s", "b0012"}, {"hm001_eb0012", "eb0012"}, {"xb0012", "b0012"},   {"b001", ""},
      {"hm001_e0012", ""},        {"b0012b0034", "b0012"},    {"eb12345", "eb1234"}, {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    std::string got = "untouched";
    EXPECT_EQ(VisitRoomObject::ParseMotionID(c.body, got), *c.want != 0);
    if (*c.want) {
      EXPECT_EQ(got, c.want);
    }
  }
}

struct Prop : CommonScreen {
  VisitRoomObject* prop = nullptr;
  Animator* anim = nullptr;
  Prop() : CommonScreen({1080, 1920}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 4;
    auto controller =
        std::make_shared<AnimatorController>(*AnimatorController::OneState("Idle", nullptr));
    AnimState state = controller->layers[0].states[0];
    state.name = "b0012";
    state.clip = clip;
    state.short_hash = NameHash("b0012");
    state.full_hash = NameHash("Base Layer.b0012");
    controller->layers[0].states.push_back(state);
    Node* n = world().CreateNode("Chair");
    anim = n->Add<Animator>();
    anim->controller = controller;
    prop = n->Add<VisitRoomObject>();
    Frames(2);
  }
  std::string State() const { return std::string(anim->CurrentState(0).name); }
};

TEST(VisitRoomObject, PlaysTheMatchingStateOnItsOwnForASecondAndStopsWithoutOne) {
  Prop p;
  p.prop->TrySyncMotion("hm001_b0012");
  EXPECT_TRUE(p.prop->IsPlay);
  EXPECT_EQ(p.prop->MotionID, "b0012");
  EXPECT_FLOAT_EQ(p.prop->CoolTime, 1);
  p.Frames(2);
  EXPECT_EQ(p.State(), "b0012");
  p.Frames(15);  // half a second: still on its own
  EXPECT_GT(p.prop->CoolTime, 0.4f);
  const float before = p.anim->CurrentState(0).normalized_time;
  EXPECT_GT(before, 0.1f);
  // The same motion again starts over with a fresh second.
  p.prop->TrySyncMotion("hm001_b0012_h");
  EXPECT_FLOAT_EQ(p.prop->CoolTime, 1);
  p.Frames(1);
  EXPECT_LT(p.anim->CurrentState(0).normalized_time, before);
  // A body motion with no room state of its id stops the prop where it is.
  p.prop->TrySyncMotion("hm001_b0099");
  EXPECT_FALSE(p.prop->IsPlay);
  p.prop->TrySyncMotion("hm001_k0001");
  EXPECT_FALSE(p.prop->IsPlay);
  EXPECT_EQ(p.State(), "b0012");
}

struct Trailer : CommonScreen {
  Node* trailer = nullptr;
  explicit Trailer(const std::string& path) : CommonScreen({1080, 1920}) {
    auto t = engine.GetAssets().Load<Template>(path);
    EXPECT_TRUE(t) << path;
    if (t) trailer = Instantiate(*t, &panel->GetNode());
    Frames(2);
  }
  virir::Button* ButtonOf(const char* name) const {
    Node* n = trailer->FindChild(name);
    return n ? n->Get<virir::Button>() : nullptr;
  }
};

// The finish flow presses nothing itself: the clip must open the way on, or the player is stuck.
TEST(EpNextTrailers, EachOpensItsWayOnOnlyWhenItHasPlayed) {
  for (int chara : {0, 1})
    for (int ep = 0; ep <= 5; ++ep) {
      const std::string path =
          "Prefabs/UI/EpNext/EpNext" + std::to_string(chara) + std::to_string(ep);
      SCOPED_TRACE(path);
      Trailer t(path);
      ASSERT_NE(t.trailer, nullptr);
      virir::Button* start = t.ButtonOf("Button00");
      virir::Button* dismiss = t.ButtonOf("Button01");
      ASSERT_TRUE(start && dismiss);
      EXPECT_NE(t.trailer->Get<TrailerEventReceiver>(), nullptr);
      auto* anim = t.trailer->Get<Animator>();
      ASSERT_NE(anim, nullptr);
      ASSERT_TRUE(anim->HasParameter("Start"));
      Node* title = t.trailer->FindChild("Title");
      ASSERT_NE(title, nullptr);
      EXPECT_NE(title->Get<Text>()->GetText().find("話"), std::string::npos);
      EXPECT_NE(t.trailer->FindChild("Line0")->Get<Text>()->GetText(), "");
      t.Frames(60);
      EXPECT_FALSE(dismiss->Interactable()) << "not before the trailer has played";
      anim->SetTrigger("Start");
      t.Frames(30 * 5);
      EXPECT_FALSE(dismiss->Interactable());
      t.Frames(30 * 3);
      EXPECT_TRUE(dismiss->Interactable());
      EXPECT_EQ(anim->CurrentState().name, "Shown");
      // Once pressed it is off for good: the holding state leaves it alone.
      dismiss->SetInteractable(false);
      t.Frames(10);
      EXPECT_FALSE(dismiss->Interactable());
      EXPECT_TRUE(t.errors.empty()) << t.errors.front();
    }
}

TEST(TrailerEventReceiver, TheTrailersChimeSounds) {
  Trailer t("Prefabs/UI/EpNext/EpNext00");
  ASSERT_NE(t.trailer, nullptr);
  t.trailer->Get<Animator>()->SetTrigger("Start");
  t.Frames(30 * 5);
  const std::vector<std::string> effects = t.Effects();
  EXPECT_NE(std::find(effects.begin(), effects.end(), "212"), effects.end());
  EXPECT_FALSE(t.sound->PlayingBGMs().empty()) << "the music started with the trailer";
}

}  // namespace
}  // namespace virir::test
