// The gesture classifier, the swipe and long-press relays and the name cleaner, fed by a finger
// through the real input queue.

#include "engine/ui/button.h"
#include "ui/input_check.h"
#include "ui/input_manager.h"
#include "ui/long_tap_event.h"
#include "ui/swipe_event.h"
#include "widget_fixture.h"

#include <string>
#include <vector>

namespace virir::test {
namespace {

// Every event the classifier raised, as "kind x,y" (a swipe as "swipe x,y>x,y").
struct Gestures {
  std::vector<std::string> log;
  Gestures() {
    InputManager::Clear();
    InputManager::ReqState() = InputManager::State::None;
    auto at = [](Vec2 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); };
    InputManager::EventSingleTap() = [this, at](Vec2 p) { log.push_back("tap " + at(p)); };
    InputManager::EventHold() = [this, at](Vec2 p) { log.push_back("hold " + at(p)); };
    InputManager::EventUp() = [this, at](Vec2 p) { log.push_back("up " + at(p)); };
    InputManager::EventSwipe() = [this, at](Vec2 a, Vec2 b) {
      log.push_back("swipe " + at(a) + ">" + at(b));
    };
  }
};

struct ManagerFixture : WidgetFixture {
  InputManager* manager;
  ManagerFixture() {
    manager = world->CreateNode("Input")->Add<InputManager>();
    Step();
  }
};

using Log = std::vector<std::string>;

TEST(InputManager, ClassifiesEachPressOnce) {
  // At 30 frames a second a hold is decided on the 20th frame after the press.
  struct Case {
    const char* name;
    std::function<void(WidgetFixture&)> press;
    Log want;
  };
  const Case cases[] = {
      {"a short press is a tap at the release, with no up",
       [](WidgetFixture& f) {
         f.Down({100, 100});
         f.Hold({100, 100}, 8);
         f.Up({110, 105});
       },
       {"tap 110,105"}},
      {"held still, a hold once; moving after it is no swipe; the release is an up",
       [](WidgetFixture& f) {
         f.Down({100, 100});
         f.Hold({100, 100}, 20);
         f.Hold({300, 100}, 5);
         f.Up({300, 100});
       },
       {"hold 100,100", "up 300,100"}},
      {"moved exactly 30 before the hold, a swipe from the press point",
       [](WidgetFixture& f) {
         f.Down({100, 100});
         f.Move({118, 124});  // 18² + 24² = 900
         f.Move({140, 124});
         f.Up({140, 124});
       },
       {"swipe 100,100>118,124", "up 140,124"}},
      {"moved 29, still a tap",
       [](WidgetFixture& f) {
         f.Down({100, 100});
         f.Move({129, 100});
         f.Up({129, 100});
       },
       {"tap 129,100"}},
      {"a press the frame after a tap's release is not classified while it lasts",
       [](WidgetFixture& f) {
         f.Down({100, 100});
         f.Up({100, 100});
         f.Down({500, 500});
         f.Hold({500, 500}, 25);
         f.Up({500, 500});
       },
       {"tap 100,100", "up 500,500"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManagerFixture f;
    Gestures g;
    c.press(f);
    f.Step(2);
    EXPECT_EQ(g.log, c.want);
  }
}

TEST(InputManager, DisabledIgnoresTheFingerThatWasDownWhenInputCameBack) {
  ManagerFixture f;
  Gestures g;
  InputManager::ReqState() = InputManager::State::Disable;
  f.Down({100, 100});
  f.Hold({100, 100}, 25);
  InputManager::ReqState() = InputManager::State::Enable;
  f.Hold({100, 100}, 25);
  f.Up({100, 100});
  f.Step(2);
  EXPECT_EQ(g.log, Log{});
  f.Down({200, 200});
  f.Up({200, 200});
  EXPECT_EQ(g.log, Log{"tap 200,200"});
}

TEST(InputManager, DirectApproachWaitsThenRunsOnceAndAwaitsTheLift) {
  ManagerFixture f;
  Gestures g;
  int started = 0;
  f.Down({100, 100});
  InputManager::StartDirectApproach([&] { ++started; });
  f.Hold({100, 100}, 23);  // 0.77 s
  EXPECT_EQ(started, 0);
  f.Hold({100, 100}, 2);
  EXPECT_EQ(started, 1);
  f.Hold({100, 100}, 25);
  f.Up({100, 100});
  f.Step(2);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(g.log, Log{});
  f.Down({300, 300});
  f.Up({300, 300});
  EXPECT_EQ(g.log, Log{"tap 300,300"});
  // Without the manager there is nothing to wait on: no crash, nothing runs.
  f.world->DestroyNow(&f.manager->GetNode());
  InputManager::StartDirectApproach([&] { ++started; });
  f.Step(30);
  EXPECT_EQ(started, 1);
}

TEST(InputManager, ASecondManagerRemovesItself) {
  ManagerFixture f;
  Node* second = f.world->CreateNode("Second");
  second->Add<InputManager>();
  f.Step();
  EXPECT_EQ(f.world->FindPath("Second"), nullptr);
  EXPECT_EQ(InputManager::Ins(), f.manager);
}

struct SwipeFixture : WidgetFixture {
  SwipeEvent* swipe;
  SwipeFixture() {
    Node* canvas = MakeCanvas("c");
    Node* area = MakeRect(canvas, "area", {0, 0, 1080, 800});
    area->Add<UiImage>();
    swipe = area->Add<SwipeEvent>();
  }
};

TEST(SwipeEvent, MeasuresTheDragAcrossTheScreenAndKeepsTheLastVelocity) {
  SwipeFixture f;
  f.Down({540, 400});
  EXPECT_TRUE(f.swipe->IsTouch());
  EXPECT_FLOAT_EQ(f.swipe->DragDistance(), 0);
  EXPECT_FLOAT_EQ(f.swipe->Velocity(), 0) << "the first frame of a touch is measured from itself";
  f.Move({432, 400});
  f.Move({270, 400});
  EXPECT_NEAR(f.swipe->DragDistance(), -0.25f, 1e-5f);
  EXPECT_FLOAT_EQ(f.swipe->Velocity(), -162);
  f.Up({270, 400});
  EXPECT_FALSE(f.swipe->IsTouch());
  EXPECT_FLOAT_EQ(f.swipe->Velocity(), -162);

  // A new touch far from where the last one ended is no flick.
  f.Down({900, 400});
  EXPECT_FLOAT_EQ(f.swipe->Velocity(), 0);
  f.Move({910, 400});
  EXPECT_FLOAT_EQ(f.swipe->Velocity(), 10);
}

TEST(LongTapEvent, TellsShortAndLongPressesApart) {
  struct Case {
    const char* name;
    int held_frames;  // after the press frame, at 30 a second
    bool slide_off;
    Log want;
  };
  const Case cases[] = {
      {"half a second", 15, false, {"down", "up"}},
      // 61 frames down: the 30th reaches the second and begins, the 31 after it go on.
      {"two seconds", 60, false, {"down", "begin", "on*31", "end"}},
      {"slid off before the time", 10, true, {"down", "exit", "up"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WidgetFixture f;
    Node* canvas = f.MakeCanvas("c");
    Node* n = f.MakeRect(canvas, "press", {100, 100, 300, 300});
    n->Add<UiImage>();
    auto* tap = n->Add<LongTapEvent>();
    tap->LongTapTime = 1;
    Log log;
    int on = 0;
    tap->EventPointerDown.Add([&] { log.push_back("down"); });
    tap->EventPointerUp.Add([&] { log.push_back("up"); });
    tap->EventPointerExit.Add([&] { log.push_back("exit"); });
    tap->EventBeginLongTap.Add([&] { log.push_back("begin"); });
    tap->EventOnLongTap.Add([&] { ++on; });
    tap->EventEndLongTap.Add([&] {
      log.push_back("on*" + std::to_string(on));
      log.push_back("end");
    });
    f.Down({200, 200});
    f.Hold({200, 200}, c.held_frames);
    if (c.slide_off) f.Move({800, 800});
    f.Up(c.slide_off ? Vec2{800, 800} : Vec2{200, 200});
    EXPECT_EQ(log, c.want);
  }
}

// A finger that slides off ends the press there: coming back and lifting clicks nothing.
TEST(LongTapEvent, ASlideOffEndsThePressForGood) {
  WidgetFixture f;
  Node* canvas = f.MakeCanvas("c");
  Node* n = f.MakeRect(canvas, "press", {100, 100, 300, 300});
  n->Add<UiImage>();
  auto* tap = n->Add<LongTapEvent>();
  tap->LongTapTime = 1;
  Log log;
  tap->EventPointerUp.Add([&] { log.push_back("up"); });
  n->Add<Button>()->on_click.Add([&] { log.push_back("click"); });
  f.Down({200, 200});
  f.Move({800, 800});
  f.Move({200, 200});
  f.Up({200, 200});
  EXPECT_EQ(log, (Log{"up"}));

  log.clear();
  f.Step();
  f.Down({200, 200});
  f.Up({200, 200});
  EXPECT_EQ(log, (Log{"up", "click"})) << "the next press is a press again";
}

TEST(InputCheck, RemovesBlanksRestoresTheDefaultAndCutsWholeCharacters) {
  struct Case {
    std::string in, want;
  };
  const Case cases[] = {
      {"a b\tc\u3000", "abc"},
      {"\n \t\u3000", "預設"},
      {"abcdefg", "abcde"},
      {"林 曉 星", "林曉星"},
      // U+20BB7 takes two UTF-16 units: at the cut it would be split, so it goes whole.
      {"abcd\U00020BB7e", "abcd"},
      {"ab\U00020BB7cd", "ab\U00020BB7c"},
  };
  for (const Case& c : cases) EXPECT_EQ(InputCheck::Clean(c.in, "預設"), c.want) << c.in;
}

}  // namespace
}  // namespace virir::test
