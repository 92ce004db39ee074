#include "engine/ui/scroll_view.h"

#include "engine/ui/rect_mask.h"
#include "engine/ui/scrollbar.h"
#include "fixture.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

// A 400 x 400 view at (100, 100) onto a column 1200 tall, its top at the view's top, with a
// button on it, on screen (150, 150) to (450, 230).
struct ScrollFixture : UiFixture {
  Node* canvas = MakeCanvas("c");
  Node* view = MakeRect(canvas, "view", {100, 100, 400, 400});
  ScrollView* scroll = nullptr;
  UiRect* content = nullptr;
  Button* button = nullptr;
  int clicks = 0;

  ScrollFixture() {
    view->Add<UiImage>();
    view->Add<RectMask>();
    scroll = view->Add<ScrollView>();
    scroll->SetHorizontal(false);
    content = world->CreateNode("content", view)->Add<UiRect>();
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1200});
    scroll->SetContent(content);
    button = MakeButton(&content->GetNode(), "button", {50, 850, 300, 80}, &clicks);
    Step();
  }
  float ContentY() const { return content->AnchoredPosition().y; }
};

TEST(ScrollView, NormalizedPositionIsOneAtTheTopAndMovesTheBar) {
  ScrollFixture f;
  std::vector<Vec2> heard;
  f.scroll->on_value_changed.Add([&](Vec2 n) { heard.push_back(n); });
  EXPECT_FLOAT_EQ(f.scroll->VerticalNormalizedPosition(), 1);

  f.scroll->SetVerticalNormalizedPosition(0);  // the bottom: content raised by 1200 - 400
  EXPECT_FLOAT_EQ(f.ContentY(), 800);
  f.scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(f.ContentY(), 400);
  EXPECT_EQ(heard, (std::vector<Vec2>{{0, 0}, {0, 0.5f}}));  // changes by code are heard

  // A bar running bottom to top follows the view, and moves it.
  Node* bar_node = f.MakeRect(f.canvas, "bar", {500, 100, 20, 400});
  auto* bar = bar_node->Add<Scrollbar>();
  bar->SetDirection(SlideDirection::BottomToTop);
  auto* handle = f.world->CreateNode("handle", bar_node)->Add<UiRect>();
  handle->SetSizeDelta({0, 0});
  bar->SetHandleRect(handle);
  f.scroll->SetBars(nullptr, bar);
  f.Step();
  EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
  EXPECT_NEAR(bar->Size(), 1.0f / 3, 1e-5f);
  bar->SetValue(1);
  EXPECT_FLOAT_EQ(f.ContentY(), 0);
  EXPECT_NEAR(handle->ScreenBounds().y, 100 + 400 * (2.0f / 3), 1e-3f);  // at the top
}

TEST(ScrollView, DragStartedOnAButtonScrollsInsteadOfClickingThenCoasts) {
  ScrollFixture f;
  f.Tap({300, 160});
  EXPECT_EQ(f.clicks, 1);

  f.Down({300, 160});
  f.Move({300, 210});  // past the drag threshold: the view takes the drag from the button
  EXPECT_NE(f.button->CurrentState(), Control::State::Pressed);
  f.Move({300, 260});
  f.Move({300, 310});
  f.Move({300, 360});
  EXPECT_FLOAT_EQ(f.ContentY(), 150);  // followed the finger from where the drag began
  ASSERT_EQ(f.HitAt({300, 360}), &f.button->GetNode());  // released over the button, yet
  f.Up({300, 360});
  EXPECT_EQ(f.clicks, 1);

  const float released = f.ContentY();
  f.Step();
  EXPECT_GT(f.ContentY(), released);  // let go, it coasts on
  f.Step(200);
  EXPECT_EQ(f.scroll->Velocity(), Vec2(0));
  EXPECT_LE(f.ContentY(), 800);  // and never past the end for long
}

TEST(ScrollView, PulledPastTheTopItResistsThenSpringsBack) {
  ScrollFixture f;
  f.Down({300, 300});
  for (float y : {250.f, 200.f, 150.f, 100.f}) f.Move({300, y});  // the drag begins at 250
  // The finger is 150 past the end; the content follows a rubber band's share of that.
  EXPECT_NEAR(f.ContentY(), -(1 - 1 / (150 * 0.55f / 400 + 1)) * 400, 1e-3f);
  f.Up({300, 100});
  f.Step(60);
  EXPECT_NEAR(f.ContentY(), 0, 0.01f);
  EXPECT_NEAR(f.scroll->VerticalNormalizedPosition(), 1, 1e-4f);
}

}  // namespace
}  // namespace virir::test
