// The widget wrappers and their companions, worked by taps and drags through the real pointer
// events.

#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui/custom_graphic_raycaster.h"
#include "ui/pressed_toggle.h"
#include "ui/scroll_rect_ex.h"
#include "ui/toggle_animator.h"
#include "ui/ui_button.h"
#include "ui/ui_slider.h"
#include "ui/ui_toggle.h"
#include "widget_fixture.h"

namespace virir::test {
namespace {

// The middle of the rectangle {100, 100, 200, 100}, which spans x 100 to 300 and y 100 to 200. The
// button, toggle and tab tests place their control there, so a tap here hits it.
constexpr Vec2 kOn{200, 150};

struct ButtonFixture : WidgetFixture {
  Node* canvas = MakeCanvas("c");
  UIButton* button;
  int runs = 0;
  ButtonFixture() {
    Button* b = MakeButton(canvas, "OK", {100, 100, 200, 100}, nullptr);
    button = b->GetNode().Add<UIButton>();
    button->SetupAction([this] { ++runs; });
  }
};

// A tap takes two frames, press and release, so the first one uses up the dead time and the second
// gets through. Deactivating and activating the node starts this over, and the same pair of taps
// adds one run.
TEST(UIButton, IsDeadForTwoFramesAfterItIsEnabled) {
  ButtonFixture f;
  // The press lands in the frame the button appears; its release in the next.
  f.Tap(kOn);
  EXPECT_EQ(f.runs, 0);
  f.Tap(kOn);
  EXPECT_EQ(f.runs, 1);
  f.button->GetNode().SetActive(false);
  f.Step();
  f.button->GetNode().SetActive(true);
  f.Tap(kOn);
  EXPECT_EQ(f.runs, 1) << "enabled again, the count starts again";
  f.Tap(kOn);
  EXPECT_EQ(f.runs, 2);
}

TEST(UIButton, PushSwitchAndInteractiveAndOneActionAtATime) {
  ButtonFixture f;
  // Gets past the two dead frames, so that the tap below fails because of SetCanPush.
  f.Step(2);
  f.button->SetCanPush(false);
  f.Tap(kOn);
  EXPECT_EQ(f.runs, 0);
  EXPECT_TRUE(f.button->IsInteractive()) << "keeps its look";
  // Turning interactivity on also lifts the block set by SetCanPush(false): the next tap runs the
  // action.
  f.button->SetInteractive(true);
  f.Tap(kOn);
  EXPECT_EQ(f.runs, 1);
  f.button->SetInteractive(false);
  EXPECT_EQ(f.button->GetButton()->CurrentState(), Control::State::Disabled);
  f.Tap(kOn);
  EXPECT_EQ(f.runs, 1);
  f.button->SetInteractive(true);
  int second = 0;
  f.button->SetupAction([&] { ++second; });
  f.Tap(kOn);
  EXPECT_EQ(f.runs, 1);
  EXPECT_EQ(second, 1);
}

// A failed search is not remembered, a successful one is. The first SetText leaves the lookup
// open; once the child exists, the same call finds and keeps it, so the text for "Elsewhere" still
// lands there.
TEST(UIButton, FindsItsLabelOnceAndReportsAMissingOne) {
  ButtonFixture f;
  EXPECT_EQ(f.button->GetText(), "");
  f.button->SetText("確認", "Label");  // no label there: nothing happens
  Node* label = f.world->CreateNode("Label", &f.button->GetNode());
  label->Add<UiRect>();
  auto* text = label->Add<Text>();
  f.button->SetText("確認", "Label");
  f.button->SetText("取消", "Elsewhere");  // later paths are not looked at
  EXPECT_EQ(text->GetText(), "取消");
  EXPECT_EQ(f.button->GetText(), "取消");
}

// SetupAction clears the toggle's listeners and adds its own, hence the count of 1. On() switches
// without a callback, so the first tap turns the toggle off and the second on: heard is {false,
// true}.
TEST(UIToggle, RunsItsActionForThePlayerOnly) {
  WidgetFixture f;
  Node* canvas = f.MakeCanvas("c");
  Node* n = f.MakeRect(canvas, "Mute", {100, 100, 200, 100});
  n->Add<UiImage>();
  auto* toggle = n->Add<Toggle>();
  toggle->on_value_changed.Add([](bool) {});  // the template's listener goes too
  auto* wrapper = n->Add<UIToggle>();
  std::vector<bool> heard;
  wrapper->SetupAction([&](bool on) { heard.push_back(on); });
  wrapper->On();
  EXPECT_TRUE(toggle->IsOn());
  f.Tap(kOn);
  f.Tap(kOn);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  EXPECT_EQ(toggle->on_value_changed.Count(), 1u);

  int ons = 0;
  // The toggle is on at this point, so the first tap switches it off without a call and the second
  // gives the single run.
  wrapper->SetupAction([&] { ++ons; });
  f.Tap(kOn);
  f.Tap(kOn);
  EXPECT_EQ(ons, 1) << "the plain action runs only on switching on";
}

TEST(UISlider, PassesTheWholeNumberAndSetsSilently) {
  WidgetFixture f;
  Node* canvas = f.MakeCanvas("c");
  Node* n = f.MakeRect(canvas, "Volume", {0, 100, 1000, 100});
  n->Add<UiImage>();
  auto* slider = n->Add<Slider>();
  slider->SetRange(0, 5);
  auto* wrapper = n->Add<UISlider>();
  std::vector<int> heard;
  wrapper->Setup([&](int v) { heard.push_back(v); });
  wrapper->SetSlider(4);
  EXPECT_FLOAT_EQ(slider->Value(), 4);
  f.Tap({540, 150});  // 2.7 of 5
  // 540 / 1000 * 5 is 2.7 and the callback gets 2: the fraction is cut off, as rounding would give
  // 3.
  EXPECT_EQ(heard, std::vector<int>{2});
  // true means the value 1, not the upper end of the range, which is 5.
  wrapper->SetSlider(true);
  EXPECT_FLOAT_EQ(slider->Value(), 1);
  EXPECT_EQ(heard, std::vector<int>{2});
}

// A list of ten buttons, 150 high, in a view 600 high from y 600.
struct ListFixture : WidgetFixture {
  ScrollRectEx* view;
  UiRect* content;
  int clicks = 0;
  ListFixture() {
    Node* canvas = MakeCanvas("c");
    Node* v = MakeRect(canvas, "List", {100, 600, 800, 600});
    v->Add<UiImage>();
    view = v->Add<ScrollRectEx>();
    view->SetHorizontal(false);
    view->SetInertia(false);
    // In the view's coordinates the content reaches from -900 to 600, so its top meets the view's
    // top and 900 are left to scroll. Row0 fills the uppermost 150, on screen y 1050 to 1200,
    // where the strokes start at 1120.
    content = MakeRect(v, "Content", {0, -900, 800, 1500})->Get<UiRect>();
    view->SetContent(content);
    Button* first = MakeButton(&content->GetNode(), "Row0", {0, 1350, 800, 150}, &clicks);
    (void)first;
    Step();
  }
};

TEST(ScrollRectEx, LetsASmallMoveTapTheButtonAndScrollsOnALargerOne) {
  // 2.5 % of 1920 is 48: a drag of 38 has been taken from the button, but still clicks it.
  {
    ListFixture f;
    const float before = f.content->AnchoredPosition().y;
    f.Stroke({400, 1120}, {400, 1158}, 15);
    EXPECT_EQ(f.clicks, 1);
    EXPECT_EQ(f.content->AnchoredPosition().y, before);
  }
  {
    ListFixture f;
    const float before = f.content->AnchoredPosition().y;
    f.Stroke({400, 1120}, {400, 1178}, 15);
    EXPECT_EQ(f.clicks, 0);
    EXPECT_GT(f.content->AnchoredPosition().y, before);
  }
  {
    // Held still for a second, the list may move.
    ListFixture f;
    const float before = f.content->AnchoredPosition().y;
    f.Down({400, 1120});
    f.Hold({400, 1120}, 31);
    // 45 in all, less than the 48 that a fresh drag needs, yet the list scrolls because of the
    // hold before.
    for (float y : {1135.0f, 1150.0f, 1165.0f}) f.Move({400, y});
    f.Up({400, 1165});
    EXPECT_EQ(f.clicks, 0);
    EXPECT_GT(f.content->AnchoredPosition().y, before);
  }
}

TEST(PressedToggle, StaysPushedInWhileOn) {
  WidgetFixture f;
  Node* canvas = f.MakeCanvas("c");
  Node* n = f.MakeRect(canvas, "Tab", {100, 100, 200, 100});
  auto* image = n->Add<UiImage>();
  auto* toggle = n->Add<PressedToggle>();
  f.Step(5);
  EXPECT_EQ(image->Tint(), Color::White());
  f.Tap(kOn);
  f.Step(5);
  EXPECT_LT(image->Tint().r, 0.8f) << "on: pressed in";
  EXPECT_TRUE(toggle->IsOn());
  toggle->SetIsOn(false);
  f.Step(5);
  EXPECT_EQ(image->Tint(), Color::White());
}

TEST(ToggleAnimator, PushesTheValueUnlessItHasNoParameter) {
  WidgetFixture f;
  auto controller = std::make_shared<AnimatorController>();
  controller->params.push_back({"IsOn", ParamType::Bool, 0});
  for (const char* id : {"IsOn", ""}) {
    Node* n = f.world->CreateNode("Switch");
    // Inactive while it is put together, so that the components find the controller and the id in
    // place when they come alive.
    n->SetActive(false);
    auto* toggle = n->Add<Toggle>();
    auto* animator = n->Add<Animator>();
    animator->controller = controller;
    n->Add<ToggleAnimator>()->id = id;
    n->SetActive(true);
    f.Step();
    EXPECT_FALSE(animator->GetBool("IsOn"));
    toggle->SetIsOn(true);
    f.Step();
    // *id is the first character, 0 for the empty name: the animator's bool must follow the toggle
    // for "IsOn" and stay false for "".
    EXPECT_EQ(animator->GetBool("IsOn"), *id != 0) << id;
  }
}

// Both images cover the tested point, and the sort order of 5 stays the same throughout. Priority
// alone moves the hit: 5 gives the upper image, -1 the one on the lower canvas.
TEST(CustomGraphicRaycaster, RanksItsCanvasByItsOwnPriority) {
  WidgetFixture f;
  UiImage* low = f.MakeImage(f.MakeCanvas("low", 0), "low", {0, 0, 400, 400});
  Node* high = f.world->CreateNode("high");
  high->Add<UiRect>();
  high->Add<Canvas>()->SetSortOrder(5);
  auto* raycaster = high->Add<CustomGraphicRaycaster>();
  raycaster->priority = 5;
  UiImage* over = f.MakeImage(high, "over", {0, 0, 400, 400});
  EXPECT_EQ(f.HitAt({100, 100}), &over->GetNode());
  raycaster->priority = -1;
  EXPECT_EQ(f.HitAt({100, 100}), &low->GetNode()) << "drawn above, hit below";
}

}  // namespace
}  // namespace virir::test
