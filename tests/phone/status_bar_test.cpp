// The phone's status bar on the common screen of the real game: the header's modes, the tab bar
// with its separators and sliding cursor, and the clock of the time of day.

#include "phone_game.h"

#include "engine/anim/animator.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "ui/ui_duda_header_tab.h"
#include "ui/ui_header_time.h"
#include "ui/ui_man.h"
#include "ui/ui_virir_os_footer.h"
#include "ui/ui_virir_os_header.h"
#include "ui/ui_virir_status_bar.h"

namespace virir::test {
namespace {

// Drives the status bar of a game booted without a renderer and checks what the scene nodes then
// show: which are active, their text and their positions. Each test boots its own game and has to
// reach the home screen before it fetches the header, tab bar or clock. Changes that take time are
// followed by running frames, and each test ends by checking that no error was logged.
Node* Child(Node* n, std::string_view path) { return NodeComponent::GetDeepChildObject(n, path); }
Node* Child(Component* c, std::string_view path) { return Child(&c->GetNode(), path); }

TEST(StatusBar, HeaderModesShowTheirPartsAndOnlyHeaderHidesTheFooter) {
  PhoneGame g;
  ASSERT_TRUE(g.ReachHome()) << g.LoggedError();
  UIVirirOsHeader* header = UIVirirStatusBar::Header();
  UIVirirOsFooter* footer = UIVirirStatusBar::Footer();
  ASSERT_TRUE(header && footer);
  Node* clock = Child(header, "Time_mask");
  Node* tabs = Child(header, "Tab_00");
  Node* title = Child(header, "CategoryName");
  // Both lambdas look the image up again at each call, so they report the state after the latest
  // mode change.
  auto frame = [&] { return Child(header, "ImageFrame_T")->Get<UiImage>()->Enabled(); };
  auto strip = [&] { return Child(title, "Header")->Get<UiImage>()->Enabled(); };

  header->OpenCategoryName("相簿", false);
  EXPECT_TRUE(title->ActiveSelf());
  EXPECT_FALSE(clock->ActiveSelf());
  EXPECT_TRUE(frame()) << "without its strip the title sits on the frame";
  EXPECT_FALSE(strip());
  EXPECT_EQ(Child(title, "Text")->Get<Text>()->GetText(), "相簿");
  header->OpenCategoryName("相簿", true);
  EXPECT_FALSE(frame());
  EXPECT_TRUE(strip());

  // This mode hides the footer node itself, and the plain Open below has to bring it back.
  UIVirirStatusBar::OpenOnlyHeader("設定");
  EXPECT_FALSE(footer->GetNode().ActiveSelf());
  UIVirirStatusBar::Open();
  EXPECT_TRUE(footer->GetNode().ActiveSelf());

  header->OpenTimeZoneAndOneTab("訊息");
  EXPECT_TRUE(clock->ActiveSelf());
  EXPECT_TRUE(tabs->ActiveSelf());
  EXPECT_FALSE(title->ActiveSelf());
  header->Close();
  EXPECT_FALSE(clock->ActiveSelf() || tabs->ActiveSelf() || title->ActiveSelf() || frame());
  EXPECT_EQ(g.LoggedError(), "");
}

TEST(StatusBar, TabsHaveSeparatorsBetweenThemAndTheCursorFollowsThePlayersPick) {
  PhoneGame g;
  ASSERT_TRUE(g.ReachHome()) << g.LoggedError();
  UIDudaHeaderTab* bar = UIMan::DudaHeaderTab();
  ASSERT_NE(bar, nullptr);
  std::vector<std::string> pushed;
  bar->Open();
  // Cleared first, so that indexes 0 to 2 below are exactly the three tabs made here.
  bar->Clear();
  // Only the middle tab passes true as the last argument, so index 1 starts with its new icon
  // showing. The callback copies the name pointer, since the loop variable ends with each pass.
  for (const char* name : {"故事", "日常", "紀錄"})
    bar->CreateButton(
        name, [&pushed, name] { pushed.push_back(name); }, name == std::string("日常"));
  ASSERT_EQ(bar->ButtonList().size(), 3u);
  EXPECT_TRUE(Child(bar->ButtonList()[1].Get(), "IconNew")->ActiveSelf());
  bar->UpdateNewIcon(1, false);
  EXPECT_FALSE(Child(bar->ButtonList()[1].Get(), "IconNew")->ActiveSelf());
  std::vector<bool> lines;
  for (const Handle<Node>& tab : bar->ButtonList())
    lines.push_back(Child(tab.Get(), "Line")->ActiveSelf());
  // A separator stands between a tab and the next, so the last tab has none: three tabs give true,
  // true, false.
  EXPECT_EQ(lines, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(Child(bar->ButtonList()[1].Get(), "Text")->Get<Text>()->GetText(), "日常");

  bar->SelectButton(0);
  bar->Open();
  g.Frames(3);
  Node* cursor = Child(bar, "Cursor");
  EXPECT_EQ(bar->CurrentState(), UIDudaHeaderTab::State::Wait);
  EXPECT_FLOAT_EQ(cursor->LocalPosition().x, bar->ButtonList()[0]->LocalPosition().x);
  EXPECT_TRUE(pushed.empty()) << "selecting by code runs no action";

  Node* third = bar->ButtonList()[2].Get();
  // The tap runs two frames, one for the press and one for the release. That is enough for the
  // action to run once, while the cursor is still on its way.
  g.Tap(*third);
  EXPECT_EQ(pushed, std::vector<std::string>{"紀錄"});
  EXPECT_EQ(bar->CurrentState(), UIDudaHeaderTab::State::Move);
  g.Seconds(0.5f);
  EXPECT_EQ(bar->CurrentState(), UIDudaHeaderTab::State::Wait);
  EXPECT_FLOAT_EQ(cursor->LocalPosition().x, third->LocalPosition().x);

  // One tab that names the screen: selected, and the cursor under it two frames later.
  bar->ClearAndCreatePanel("設定");
  // After this frame the three old tabs are gone from the list. The tab left is also the last one,
  // hence no separator.
  g.Frames(1);
  EXPECT_EQ(bar->ButtonList().size(), 1u);
  EXPECT_FALSE(Child(bar->ButtonList()[0].Get(), "Line")->ActiveSelf());
  g.Frames(2);
  EXPECT_EQ(bar->CurrentState(), UIDudaHeaderTab::State::Wait);
  EXPECT_FLOAT_EQ(cursor->LocalPosition().x, bar->ButtonList()[0]->LocalPosition().x);
  EXPECT_EQ(g.LoggedError(), "");
}

TEST(StatusBar, TheClockPlaysOneStepAndShowsTheTimeOfNowWhenOpenedAgain) {
  PhoneGame g;
  ASSERT_TRUE(g.ReachHome()) << g.LoggedError();
  UIHeaderTime* clock = UIVirirStatusBar::Header()->TimeZone();
  Animator* anim = clock->GetNode().Get<Animator>();
  // The steps below count on starting at night, because ChangeAnim goes on from the state the
  // clock is in.
  ASSERT_EQ(clock->CurrentState(), UIHeaderTime::State::Night);
  clock->ChangeAnim();
  EXPECT_EQ(clock->CurrentState(), UIHeaderTime::State::NightToMorning);
  // The state changes within the call, but the animator is checked only after frames have run.
  g.Frames(2);
  EXPECT_TRUE(anim->CurrentState(0).IsName("Night_Morning"));
  clock->ChangeAnim();  // during a change: nothing
  EXPECT_EQ(clock->CurrentState(), UIHeaderTime::State::NightToMorning);
  g.Seconds(1);
  EXPECT_EQ(clock->CurrentState(), UIHeaderTime::State::Morning);
  // The time of day did not change: shown afresh, the clock is back at night at once.
  clock->ChangeAnim();
  // No frame runs between the change begun above and this pair, so it is the reopening that puts
  // the clock back to night.
  clock->Close();
  clock->Open();
  EXPECT_EQ(clock->CurrentState(), UIHeaderTime::State::Night);
  EXPECT_EQ(g.LoggedError(), "");
}

}  // namespace
}  // namespace virir::test
