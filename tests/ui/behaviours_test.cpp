// The small behaviours that templates carry, and the touch tracker.

#include "engine/ui/ui_image.h"
#include "ui/change_texture.h"
#include "ui/expand_item_list.h"
#include "ui/loading.h"
#include "ui/touch_input_controller.h"
#include "ui/ui_npc_icon.h"
#include "ui/ui_tween_color.h"
#include "ui/ui_tween_scale.h"
#include "widget_fixture.h"

#include <memory>

namespace virir::test {
namespace {

// A node that is given its fields before its hooks run, as a template's node is.
template <class T>
T* Dormant(WidgetFixture& f, Node*& node, const std::string& name = "Element") {
  // The node goes back through the reference because the caller has to activate it once the fields
  // are set. The rect and the image are added before T, so T's hooks can find them.
  node = f.world->CreateNode(name);
  node->SetActive(false);
  node->Add<UiRect>()->SetSizeDelta({100, 100});
  node->Add<UiImage>();
  return node->Add<T>();
}

TEST(UITweenScale, LoopsFromTheStartOrDoesNothingWithoutLooping) {
  // Each setting gets a world of its own, so the second run starts with no time spent.
  for (bool loop : {false, true}) {
    WidgetFixture f;
    Node* n;
    auto* tween = Dormant<UITweenScale>(f, n);
    tween->WH0 = {100, 100};
    tween->WH1 = {200, 300};
    tween->scaleTime = 1;
    tween->isLoop = loop;
    tween->PingPong = false;
    n->SetActive(true);
    // At 30 steps a second, 15 steps are half of scaleTime, and the width is halfway from 100 to
    // 200. One step moves it by about 3.3, so a tolerance of 4 allows for one step either way.
    f.Step(15);  // half way
    const Vec2 half = n->Get<UiRect>()->Size();
    // 31 steps in all, one past the end: a looping tween is back near 100, where one that stopped
    // at WH1 would read 200.
    f.Step(16);  // past the end: from the start again
    const Vec2 again = n->Get<UiRect>()->Size();
    if (!loop) {
      EXPECT_EQ(half, Vec2(100, 100));
      EXPECT_EQ(again, Vec2(100, 100));
    } else {
      EXPECT_NEAR(half.x, 150, 4);
      EXPECT_NEAR(again.x, 100, 8);
    }
  }
}

TEST(UITweenColor, RunsOnceAfterItsDelayAndStays) {
  WidgetFixture f;
  Node* n;
  auto* tween = Dormant<UITweenColor>(f, n);
  tween->RGBA0 = {1, 1, 1, 1};
  tween->RGBA1 = {0, 0, 0, 1};
  tween->colTime = 0.5f;
  tween->colDelay = 0.5f;
  n->SetActive(true);
  // 12 steps are 0.4 s, still inside the delay of 0.5 s.
  f.Step(12);
  EXPECT_EQ(n->Get<UiImage>()->GetColor(), Color(1, 1, 1, 1)) << "still waiting";
  // 42 steps are 1.4 s, past the 1.0 s that delay and run take together. A tween that started over
  // would no longer show RGBA1 exactly.
  f.Step(30);
  EXPECT_EQ(n->Get<UiImage>()->GetColor(), Color(0, 0, 0, 1));
}

TEST(ChangeTexture, AnIndexOutsideTheListKeepsThePicture) {
  WidgetFixture f;
  Node* n;
  auto* change = Dormant<ChangeTexture>(f, n);
  auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>();
  change->ImageTex = {a, b};
  change->CIndex = 1;
  n->SetActive(true);
  f.Step();
  UiImage* image = n->Get<UiImage>();
  EXPECT_EQ(image->GetSprite(), b);
  // One past the end of a list of two. The new index is noticed in the next step, with no call to
  // announce it.
  change->CIndex = 2;
  f.Step();
  EXPECT_EQ(image->GetSprite(), b);
  // A valid index works again at once: the bad one left nothing blocked.
  change->CIndex = 0;
  f.Step();
  EXPECT_EQ(image->GetSprite(), a);
}

TEST(UINpcIcon, NamesThePictureFromTheNodeNameAndReportsAShortName) {
  struct Case {
    const char* name;
    const char* icon;
    const char* decal;  // "" for none
  };
  // The first number alone names the icon, both numbers together name the decal. A second number
  // of 0 means no decal, the same as leaving it out.
  const Case cases[] = {
      {"NpcIcon_03_1", "npc_03", "npc_03_1"},
      {"NpcIcon_03_0", "npc_03", ""},
      {"NpcIcon_07", "npc_07", ""},
  };
  for (const Case& c : cases) {
    const auto names = UINpcIcon::PictureNames(c.name);
    ASSERT_TRUE(names) << c.name;
    EXPECT_EQ(names->icon, c.icon);
    // An absent decal reads as "" here, so the table can write both as a plain string.
    EXPECT_EQ(names->decal.value_or(""), c.decal);
  }
  EXPECT_FALSE(UINpcIcon::PictureNames("NpcIcon"));

  WidgetFixture f;
  std::vector<std::string> errors;
  // Set before the node wakes, because the icon reports during SetActive itself; no step runs
  // before the errors are counted.
  f.world->on_error = [&](const std::string& m) { errors.push_back(m); };
  Node* n;
  Dormant<UINpcIcon>(f, n, "Npc");
  n->SetActive(true);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("'Npc'"), std::string::npos);
}

TEST(ExpandItemList, OpensOnlyFromClosedAndClosesOnlyFromOpen) {
  WidgetFixture f;
  Node* n;
  auto* list = Dormant<ExpandItemList>(f, n);
  n->SetActive(true);
  f.Step();
  // Closing a list that is already closed leaves it in Collapse.
  list->ReverseAnim();
  EXPECT_EQ(list->CurrentState(), ExpandItemList::State::Collapse);
  list->PlayAnim();
  list->PlayAnim();
  EXPECT_EQ(list->CurrentState(), ExpandItemList::State::Deploy);
  EXPECT_TRUE(list->isAnimEnd()) << "with no animator there is nothing to wait for";
  list->ReverseAnim();
  // Once closing has begun the answer is false, even with no animator to wait for.
  EXPECT_FALSE(list->isAnimEnd());
}

TEST(Loading, AWindowWithoutItsGaugeIsReportedAndStillHiddenUntilShown) {
  WidgetFixture f;
  std::vector<std::string> errors;
  f.world->on_error = [&](const std::string& m) { errors.push_back(m); };
  Node* window = f.world->CreateNode("Window");
  window->SetActive(false);
  Node* caption = f.world->CreateNode("Caption", window);
  auto* loading = window->Add<Loading>();
  window->SetActive(true);
  f.Step();
  // Activation and a whole step have passed, yet the missing gauge is reported a single time.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("ゲージのオブジェクトが見つからない"), std::string::npos);
  EXPECT_FALSE(caption->ActiveSelf());
  // The flag is polled: the caption changes in the step after it is set, in both directions.
  loading->isActive = true;
  f.Step();
  EXPECT_TRUE(caption->ActiveSelf());
  loading->isActive = false;
  f.Step();
  EXPECT_FALSE(caption->ActiveSelf());
}

TEST(TouchInputController, EndsAReleaseAndDropsItTheFrameAfter) {
  WidgetFixture f;
  auto* tracker = f.world->CreateNode("Touches")->Add<Quorvel::TouchInputController>();
  const auto& impl = tracker->Impl();
  f.Up({10, 10});  // a release with no press changes nothing
  EXPECT_TRUE(impl.Ends().empty() && impl.Stays().empty());
  // Repeated so that a touch left over from one round would show as a wrong count in the next.
  for (int press = 0; press < 3; ++press) {
    f.Down({100, 200});
    ASSERT_EQ(impl.Begins().size(), 1u);
    EXPECT_EQ(impl.Begins()[0].State, Quorvel::Touch::STATE::BEGIN);
    f.Up({100, 200});
    EXPECT_TRUE(impl.Begins().empty());
    ASSERT_EQ(impl.Ends().size(), 1u);
    EXPECT_EQ(impl.Ends()[0].State, Quorvel::Touch::STATE::END);
    EXPECT_TRUE(impl.Stays().empty()) << "the ended touch left the held ones";
    f.Step();
    EXPECT_TRUE(impl.Ends().empty()) << "gone the frame after";
  }
  // Two touches with the same Id are equal wherever they are. The hash has to agree with that, so
  // it cannot depend on the position; with Id 0 it is 0.
  Quorvel::Touch a, b;
  a.Id = b.Id = 0;
  b.SetPosition({5, 5});
  EXPECT_EQ(a, b);
  EXPECT_EQ(std::hash<Quorvel::Touch>()(a), 0u);
  EXPECT_EQ(b.ToString(), "ID:0STATE:BEGINPOS:(5.0, 5.0)TimeStamp:0");
}

}  // namespace
}  // namespace virir::test
