// The touch marker as cooked, over the common screen, moved by a real finger.

#include "story/touch_ui.h"

#include "../ui/common_screen.h"
#include "engine/anim/animator.h"
#include "engine/ui/group.h"

namespace virir::test {
namespace {

// Instantiates the cooked template in a fresh engine. If the load fails, `touch` stays null, so
// each test asserts it before use.
struct Marker : CommonScreen {
  TouchUI* touch = nullptr;
  Animator* anim = nullptr;
  Marker() : CommonScreen({1080, 1920}) {
    auto t = engine.GetAssets().Load<Template>("Prefabs/Visit/TouchUI");
    EXPECT_TRUE(t);
    if (!t) return;
    touch = Instantiate(*t)->GetInChildren<TouchUI>();
    anim = touch->GetNode().Get<Animator>();
    Frames(2);
  }
  // Measured in the same screen coordinates as the pushed input events, so the two compare
  // directly.
  Vec2 Centre() const { return touch->GetNode().Get<UiRect>()->ScreenBounds().Center(); }
  std::string State() const { return std::string(anim->CurrentState().name); }
  float Alpha() const { return touch->GetNode().Get<Group>()->Alpha(); }
};

// Allows one unit of difference on each axis.
void ExpectAt(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1);
  EXPECT_NEAR(got.y, want.y, 1);
}

TEST(TouchUI, ATapOrASuccessShowsOnceUnderTheFingerThenHides) {
  for (const bool success : {false, true}) {
    SCOPED_TRACE(success ? "success" : "tap");
    Marker m;
    ASSERT_NE(m.touch, nullptr);
    EXPECT_EQ(m.State(), "Hidden");
    EXPECT_FLOAT_EQ(m.Alpha(), 0);
    // The finger goes down before the call, because the marker appears where the touch is.
    m.Push(InputEvent::Kind::Down, {300, 700});
    if (success)
      m.touch->Success();
    else
      m.touch->Tap();
    m.Frames(4);
    EXPECT_EQ(m.State(), success ? "Success" : "Tap");
    EXPECT_GT(m.Alpha(), 0.5f);
    ExpectAt(m.Centre(), {300, 700});
    // Comparing the whole list also fails on a second effect, so this holds the marker to one per
    // touch.
    EXPECT_EQ(m.Effects(), std::vector<std::string>{"99"});
    // Moving the finger afterwards leaves the marker where the touch was.
    m.Push(InputEvent::Kind::Move, {600, 900});
    ExpectAt(m.Centre(), {300, 700});
    m.Push(InputEvent::Kind::Up, {600, 900});
    // Nothing asks the marker to hide; its animator must get back to Hidden within these frames.
    m.Frames(30);
    EXPECT_EQ(m.State(), "Hidden");
    EXPECT_FLOAT_EQ(m.Alpha(), 0);
  }
}

TEST(TouchUI, WhileSwipingItFollowsTheFinger) {
  Marker m;
  ASSERT_NE(m.touch, nullptr);
  m.Push(InputEvent::Kind::Down, {200, 400});
  m.touch->Swipe(true);
  m.touch->Swipe(true);  // a repeat changes nothing
  m.Frames(3);
  EXPECT_EQ(m.State(), "Swipe");
  EXPECT_TRUE(m.touch->isSwipe);
  // Two moves show that it keeps following and doesn't just jump once.
  for (const Vec2 at : {Vec2{260, 430}, Vec2{320, 460}}) {
    m.Push(InputEvent::Kind::Move, at);
    m.Frames(1);
    ExpectAt(m.Centre(), at);
  }
  EXPECT_GT(m.Alpha(), 0.5f);
  // The swipe ends before the finger moves on, so the marker must fade out at {320, 460}, the last
  // point it followed, and not at {700, 700}.
  m.touch->Swipe(false);
  m.Push(InputEvent::Kind::Move, {700, 700});
  m.Frames(15);
  EXPECT_EQ(m.State(), "Hidden");
  ExpectAt(m.Centre(), {320, 460});
  EXPECT_EQ(m.errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace virir::test
