#include "engine/ui/button.h"

#include "engine/ui/group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/trigger_target.h"
#include "engine/ui/ui_image.h"
#include "fixture.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

void ExpectColor(Color got, Color want) {
  EXPECT_NEAR(got.r, want.r, 1e-5f);
  EXPECT_NEAR(got.g, want.g, 1e-5f);
  EXPECT_NEAR(got.b, want.b, 1e-5f);
  EXPECT_NEAR(got.a, want.a, 1e-5f);
}

// Counts what reaches a node, as a game script listening to the pointer would.
struct PointerLog : Component, PointerDownHandler, PointerUpHandler {
  int downs = 0, ups = 0;
  void OnPointerDown(PointerEvent&) override { ++downs; }
  void OnPointerUp(PointerEvent&) override { ++ups; }
};

TEST(Button, ClicksWhenReleasedOverItAndUpGoesToThePressedOne) {
  UiFixture f;
  Node* canvas = f.MakeCanvas("c");
  int a_clicks = 0, b_clicks = 0;
  Button* a = f.MakeButton(canvas, "a", {100, 100, 200, 100}, &a_clicks);
  auto* a_log = a->GetNode().Add<PointerLog>();
  Button* b = f.MakeButton(canvas, "b", {100, 300, 200, 100}, &b_clicks);
  auto* b_log = b->GetNode().Add<PointerLog>();

  f.Tap({150, 150});
  EXPECT_EQ(a_clicks, 1);

  f.Down({150, 150});
  EXPECT_EQ(a->CurrentState(), Control::State::Pressed);
  EXPECT_LT(a->TargetGraphic()->Tint().r, 1);  // the press shows in the frame it happens
  f.Step(3);
  ExpectColor(a->TargetGraphic()->Tint(), {0.78f, 0.78f, 0.78f, 1});
  f.Move({150, 350});  // slid onto b: a no longer shows pressed, but keeps the press
  EXPECT_EQ(a->CurrentState(), Control::State::Normal);
  f.Up({150, 350});
  EXPECT_EQ(a_clicks, 1);
  EXPECT_EQ(b_clicks, 0);
  EXPECT_EQ(a_log->ups, 2);
  EXPECT_EQ(b_log->downs + b_log->ups, 0);

  // Pressed on empty space and released on a: nothing.
  f.Down({600, 600});
  f.Move({150, 150});
  f.Up({150, 150});
  EXPECT_EQ(a_clicks, 1);
}

TEST(Button, DisabledButtonShowsItAndStillBlocksThePointer) {
  UiFixture f;
  Node* canvas = f.MakeCanvas("c");
  int behind_clicks = 0, clicks = 0;
  f.MakeButton(canvas, "behind", {0, 0, 500, 500}, &behind_clicks);
  Button* b = f.MakeButton(canvas, "b", {100, 100, 200, 100}, &clicks);
  b->SetInteractable(false);
  f.Step(5);
  EXPECT_EQ(b->CurrentState(), Control::State::Disabled);
  ExpectColor(b->TargetGraphic()->Tint(), {0.78f, 0.78f, 0.78f, 0.5f});
  f.Tap({150, 150});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(behind_clicks, 0);

  f.Tap({400, 400});
  EXPECT_EQ(behind_clicks, 1);
  // A group that is not interactable disables the controls below it.
  auto* group = canvas->Add<Group>();
  group->SetInteractable(false);
  f.Tap({400, 400});
  EXPECT_EQ(behind_clicks, 1);
  group->SetInteractable(true);
  f.Tap({400, 400});
  EXPECT_EQ(behind_clicks, 2);
  // Every active control can be listed, a disabled one too; an inactive one is not.
  EXPECT_EQ(Control::AllActive(*f.world).size(), 2u);
  b->GetNode().SetActive(false);
  EXPECT_EQ(Control::AllActive(*f.world).size(), 1u);
}

struct TriggerLog : Component, TriggerTarget {
  std::vector<std::string> set;
  void SetTrigger(std::string_view name) override { set.emplace_back(name); }
  void ResetTrigger(std::string_view) override {}
};

TEST(Button, LooksCanChangeByRenamedAnimatorTriggers) {
  UiFixture f;
  Button* b = f.MakeButton(f.MakeCanvas("c"), "b", {100, 100, 200, 100}, nullptr);
  auto* anim = b->GetNode().Add<TriggerLog>();
  b->SetTransition(Transition::Triggers);
  b->SetTriggerNames("Idle", "Hover", "Push", "Off");
  f.Down({150, 150});
  f.Up({150, 150});
  b->SetInteractable(false);
  f.Step();
  EXPECT_EQ(anim->set, (std::vector<std::string>{"Push", "Idle", "Off"}));
}

// A round icon button's picture is mostly see-through, so a tint hardly shows on it: it takes
// pictures of its own for the press and for disabled, over its resting one, and no tint. Its
// icon takes the disabled colour while it is disabled, and only then.
TEST(Button, LooksCanChangeByPicturesOfItsOwn) {
  UiFixture f;
  Button* b = f.MakeButton(f.MakeCanvas("c"), "b", {100, 100, 200, 100}, nullptr);
  auto* image = b->GetNode().Get<UiImage>();
  UiImage* icon = f.MakeImage(&b->GetNode(), "icon", {120, 120, 40, 40});
  const auto rest = std::make_shared<Sprite>(), pressed = std::make_shared<Sprite>(),
             disabled = std::make_shared<Sprite>();
  image->SetSprite(rest);
  b->SetTransition(Transition::SpriteSwap);
  b->SetSprites(pressed, disabled);
  b->SetIconGraphic(icon);
  f.Step();
  EXPECT_EQ(image->ActiveSprite(), rest.get());
  f.Down({150, 150});
  EXPECT_EQ(image->ActiveSprite(), pressed.get()) << "the press shows in the frame it happens";
  ExpectColor(image->Tint(), Color::White());
  ExpectColor(icon->Tint(), Color::White());
  f.Move({150, 350});
  EXPECT_EQ(image->ActiveSprite(), rest.get());
  f.Up({150, 350});
  b->SetInteractable(false);
  f.Step();
  EXPECT_EQ(image->ActiveSprite(), disabled.get());
  ExpectColor(icon->Tint(), b->DisabledColor());
  ExpectColor(image->Tint(), Color::White());
  b->SetInteractable(true);
  f.Step();
  EXPECT_EQ(image->ActiveSprite(), rest.get());
  EXPECT_EQ(image->GetSprite(), rest);
  ExpectColor(icon->Tint(), Color::White());
}

TEST(Toggle, GroupKeepsOneOnAndChangesByCodeTellTheListeners) {
  UiFixture f;
  Node* canvas = f.MakeCanvas("c");
  auto* group = canvas->Add<ToggleGroup>();
  std::vector<std::string> log;
  Toggle* t[3];
  for (int i = 0; i < 3; ++i) {
    Node* n = f.MakeRect(canvas, "t" + std::to_string(i), {100, 100 + 200.f * i, 100, 100});
    n->Add<UiImage>();
    t[i] = n->Add<Toggle>();
    t[i]->SetGroup(group);
    t[i]->on_value_changed.Add(
        [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
  }
  f.Step();  // the group starts with one on
  EXPECT_TRUE(t[0]->IsOn());
  log.clear();

  f.Tap({150, 350});
  EXPECT_EQ(log, (std::vector<std::string>{"0-", "1+"}));
  f.Tap({150, 350});  // tapping the one that is on leaves it on
  t[1]->SetIsOn(false);
  EXPECT_TRUE(t[1]->IsOn());
  t[2]->SetIsOn(true);  // by code: the listeners hear it all the same
  EXPECT_EQ(log, (std::vector<std::string>{"0-", "1+", "1-", "2+"}));

  group->SetAllowSwitchOff(true);
  f.Tap({150, 550});
  EXPECT_FALSE(group->AnyOn());
}

TEST(Slider, PressAndDragSetTheValueAndPlaceFillAndHandle) {
  UiFixture f;
  Node* canvas = f.MakeCanvas("c");
  Node* root = f.MakeRect(canvas, "slider", {100, 100, 400, 40});
  root->Add<UiImage>();
  auto* slider = root->Add<Slider>();
  slider->SetRange(0, 200);
  auto stretched = [&](Node* parent, const char* name) {
    auto* r = f.world->CreateNode(name, parent)->Add<UiRect>();
    r->SetAnchors({0, 0}, {1, 1});
    r->SetSizeDelta({0, 0});
    return r;
  };
  UiRect* fill_area = stretched(root, "fill area");
  UiRect* fill = stretched(&fill_area->GetNode(), "fill");
  UiRect* handle_area = stretched(root, "handle area");
  Node* handle = f.world->CreateNode("handle", &handle_area->GetNode());
  auto* handle_rect = handle->Add<UiRect>();
  handle_rect->SetSizeDelta({20, 40});
  handle->Add<UiImage>();
  slider->SetFillRect(fill);
  slider->SetHandleRect(handle_rect);
  std::vector<float> heard;
  slider->on_value_changed.Add([&](float v) { heard.push_back(v); });

  f.Down({200, 120});  // a quarter of the way along
  EXPECT_FLOAT_EQ(slider->Value(), 50);
  f.Move({400, 120});
  f.Up({400, 120});
  EXPECT_FLOAT_EQ(slider->Value(), 150);
  EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.75f);
  EXPECT_NEAR(handle_rect->ScreenBounds().Center().x, 400, 1e-3f);

  // Grabbing the handle off centre does not make it jump; dragging past the end stops there.
  f.Down({405, 120});
  EXPECT_FLOAT_EQ(slider->Value(), 150);
  f.Move({800, 120});
  f.Up({800, 120});
  EXPECT_FLOAT_EQ(slider->Value(), 200);

  slider->SetWholeNumbers(true);
  slider->SetValue(33.4f);  // by code
  EXPECT_EQ(heard, (std::vector<float>{50, 150, 200, 33}));
}

TEST(TextField, ClickOpensTheKeyboardAndEndEditHearsWhatWasTyped) {
  UiFixture f;
  Node* canvas = f.MakeCanvas("c");
  Node* n = f.MakeRect(canvas, "field", {100, 100, 600, 120});
  n->Add<UiImage>();
  auto* field = n->Add<TextField>();
  auto* shown = f.MakeRect(n, "text", {0, 0, 600, 120})->Add<Text>();
  auto* placeholder = f.MakeRect(n, "placeholder", {0, 0, 600, 120})->Add<Text>();
  placeholder->SetText("Your name");
  field->SetTextComponent(shown);
  field->SetPlaceholder(placeholder);
  std::vector<std::string> ended, changed;
  field->on_end_edit.Add([&](std::string s) { ended.push_back(s); });
  field->on_value_changed.Add([&](std::string s) { changed.push_back(s); });

  f.Tap({300, 150});
  const KeyboardState& kb = f.world->GetInput().Keyboard();
  ASSERT_TRUE(kb.visible);
  EXPECT_EQ(kb.placeholder, "Your name");
  EXPECT_EQ(kb.text, "");
  EXPECT_EQ(kb.field, (Rect{100, 100, 600, 120}));
  EXPECT_TRUE(placeholder->Enabled());

  InputEvent typed;
  typed.kind = InputEvent::Kind::Text;
  typed.text = "阿杜";
  f.world->GetInput().Push(typed);
  f.Step();
  EXPECT_EQ(field->GetText(), "阿杜");
  EXPECT_EQ(shown->GetText(), "阿杜");
  EXPECT_FALSE(placeholder->Enabled());
  EXPECT_TRUE(ended.empty());

  InputEvent done;
  done.kind = InputEvent::Kind::KeyboardDone;
  f.world->GetInput().Push(done);
  f.Step();
  EXPECT_EQ(ended, (std::vector<std::string>{"阿杜"}));
  EXPECT_FALSE(kb.visible);
  EXPECT_FALSE(field->IsEditing());
  field->SetText("杜芙");  // a change made by code tells the listeners too
  EXPECT_EQ(changed, (std::vector<std::string>{"阿杜", "杜芙"}));
}

}  // namespace
}  // namespace virir::test
