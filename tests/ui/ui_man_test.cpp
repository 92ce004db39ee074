/*
 * Puts questions to UIMan's static methods, and lets UICommonCtrl create the shared UI, in small
 * worlds built anew by each test. Components that answer an interface from public fields stand in
 * for the game's managers: a test puts one on a node, changes its fields and asks again. Nothing
 * hands the component to UIMan, which has to find it, so several tests first ask while there is
 * none and expect the quiet default.
 */
#include "engine/assets/template.h"
#include "save/chara_records.h"
#include "save/system_records.h"
#include "ui/i_messenger_state.h"
#include "ui/i_obb_loader.h"
#include "ui/i_running_events.h"
#include "ui/i_scenario_rows.h"
#include "ui/ui_common_ctrl.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

#include <map>

namespace virir::test {
namespace {

using Location = UIDef::Location;

// The map's running events and the story's rows, as the adventure manager and the story engine
// answer them.
class EventsDouble : public Component, public IRunningEvents, public IScenarioRows {
 public:
  Events scenario;
  Events sub;
  std::map<std::string, bool> must_icon;  // event id -> IsMustIcon of its row
  std::string blocked;                    // the one event the green flash keeps off
  bool endless = false;

  Events RunningScenarioEvents() const override { return scenario; }
  Events RunningSubEvents() const override { return sub; }
  bool IsCantRunningGreenFlash(std::string_view id, AdventureArea) const override {
    return id == blocked;
  }
  // Gives true or false from the event's row, and nullopt when there is no such id. For so9_9999
  // this leaves the beach unmarked, where a plain false would have made it a main event.
  std::optional<bool> IsMustIconOfEvent(std::string_view id) const override {
    auto it = must_icon.find(std::string(id));
    if (it == must_icon.end()) return std::nullopt;
    return it->second;
  }
  bool IsEndlessMode() const override { return endless; }
};

// A story event whose row lacks the must icon makes the place a main event, one whose row has it a
// sub event. A running sub event gives the sub mark as long as no story event overrules it.
TEST(UIMan, AnswersMainAndSubEventsByTheLastRunningEventAtThePlace) {
  UiGame game;
  auto* events = game.world->CreateNode("Events")->Add<EventsDouble>();
  events->must_icon = {{"so1_0100", false}, {"so1_0200", true}, {"so1_0300", false}};
  struct Case {
    IRunningEvents::Events scenario;
    IRunningEvents::Events sub;
    std::string blocked;
    bool main;
    bool sub_event;
  };
  const AdventureArea beach = AdventureArea::Beach;
  const Case cases[] = {
      {{}, {}, "", false, false},
      // Without, then with the must icon: the last decides both.
      {{{"so1_0100", beach}, {"so1_0200", beach}}, {}, "", false, true},
      {{{"so1_0200", beach}, {"so1_0100", beach}}, {}, "", true, false},
      // A sub event is overruled by a story event without the icon.
      {{{"so1_0300", beach}}, {{"ev_sub", beach}}, "", true, false},
      {{}, {{"ev_sub", beach}}, "", false, true},
      // The green flash keeps the event off the sub mark only.
      {{{"so1_0200", beach}}, {}, "so1_0200", false, false},
      // An event without a row, or at another place, counts for neither.
      {{{"so9_9999", beach}, {"so1_0200", AdventureArea::Park}}, {}, "", false, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    events->scenario = c.scenario;
    events->sub = c.sub;
    events->blocked = c.blocked;
    EXPECT_EQ(UIMan::IsMainEvent(Location::Beach_____), c.main) << i;
    EXPECT_EQ(UIMan::IsSubEvent(Location::Beach_____), c.sub_event) << i;
    EXPECT_EQ(UIMan::IsEvent(Location::Beach_____), c.main || c.sub_event) << i;
  }
  // The text after << is evaluated when the check fails, so errors[0] is not read from an empty
  // list.
  EXPECT_TRUE(game.errors.empty()) << game.errors[0];
}

// FlowGame, unlike UiGame, creates no UIMan node. Both setters must then be dropped quietly: the
// rate still reads 1 after 0.5 was set, and the tutorial flag stays false.
TEST(UIMan, WithoutItsObjectReadsTheDefaultsAndSetsNothing) {
  FlowGame game;
  UIMan::SetIsTutorial(true);
  UIMan::SetScrollRectVerticalRate(0.5f);
  EXPECT_FALSE(UIMan::IsTutorial());
  EXPECT_FLOAT_EQ(UIMan::ScrollRectVerticalRate(), 1);
  EXPECT_FLOAT_EQ(UIMan::ScrollRectVerticalRateForMsgLog(), 1);
  EXPECT_FALSE(UIMan::IsTitleLoad());
  UIMan::Static().IsEndStartup = true;  // class-level: there without the object
  EXPECT_TRUE(UIMan::Static().IsEndStartup);
}

// The value is set once, before there is a story component. That it appears when endless turns
// true shows that the setter kept it and the getter was hiding it: None without a component, None
// while endless is false, then Under02.
TEST(UIMan, TheDreamUnderwearCountsOnlyInTheEndlessMode) {
  UiGame game;
  EXPECT_EQ(UIMan::LastLocation(), Location::None______);
  UIMan::SetCurrentUnderWearForOurDream(UIDef::UnderWear::Under02);
  EXPECT_EQ(UIMan::CurrentUnderWearForOurDream(), UIDef::UnderWear::None);
  auto* story = game.world->CreateNode("Story")->Add<EventsDouble>();
  EXPECT_EQ(UIMan::CurrentUnderWearForOurDream(), UIDef::UnderWear::None);
  story->endless = true;
  EXPECT_EQ(UIMan::CurrentUnderWearForOurDream(), UIDef::UnderWear::Under02);
}

class MessengerDouble : public Component, public IMessengerState {
 public:
  bool progress = false, key_topic = false, scenario = false, reply = false, end_wait = false;
  bool IsTopicProgress() const override { return progress; }
  bool IsHaveKeyTopic() const override { return key_topic; }
  bool IsSenario() const override { return scenario; }
  bool CanSendReply() const override { return reply; }
  bool IsEndWait() const override { return end_wait; }
};

// While no topic is in progress, a key topic alone makes a scenario message. During a topic the
// scenario flag decides instead, and a conversation waits if a reply can be sent or its end is
// awaited.
TEST(UIMan, AsksTheMessengerWhetherAConversationWaits) {
  UiGame game;
  EXPECT_FALSE(UIMan::IsScenarioMessage());
  EXPECT_FALSE(UIMan::IsMessage());
  auto* m = game.world->CreateNode("Messenger")->Add<MessengerDouble>();
  m->key_topic = true;
  EXPECT_TRUE(UIMan::IsScenarioMessage());
  // key_topic is still true from above, so the false that follows shows that a topic in progress
  // takes precedence over it.
  m->progress = true;  // a conversation that is no scenario one
  m->reply = true;
  EXPECT_FALSE(UIMan::IsScenarioMessage());
  EXPECT_TRUE(UIMan::IsMessage());
  m->scenario = true;
  EXPECT_TRUE(UIMan::IsScenarioMessage());
  m->reply = false;
  m->end_wait = true;
  EXPECT_TRUE(UIMan::IsScenarioMessage());
  EXPECT_TRUE(UIMan::IsMessage());
}

// The answers come from the written file, not from the store's data in memory: SetSaveData alone
// changes nothing for IsWaitngMode, SaveAll does. The story saved here counts as Zududi's, so
// Duv's answers stay false.
TEST(UIMan, ReadsTheSavedStoryOfEachCrewMemberFromItsFile) {
  UiGame game;
  game.NewGame();
  EXPECT_FALSE(UIMan::IsHaveSaveData_Zududi());
  auto scenario = game.store->GetSaveData<Save::Scenario>();
  scenario->ScenarioID = "ev1_0390";
  scenario->ScenarioState = SysDef::ScenarioState::WAIT;
  game.store->SetSaveData(scenario);
  EXPECT_FALSE(UIMan::IsWaitngMode()) << "not written yet";
  game.store->SaveAll();
  EXPECT_TRUE(UIMan::IsHaveSaveData_Zududi());
  EXPECT_TRUE(UIMan::IsWaitngMode());
  EXPECT_FALSE(UIMan::IsHaveSaveData_Duv());
  EXPECT_FALSE(UIMan::IsWaitngMode(UIDef::Chara::Duv));
}

class Expansion : public Component, public IObbLoader {
 public:
  bool done = false;
  bool IsDone() override { return done; }
};

// Two gates are tried in turn, no loader and a loader that is not done. Both must leave the node
// empty; once done is true, the prefabs become its children.
TEST(UICommonCtrl, MakesTheCommonUiOnceTheExpansionFileIsReady) {
  UiGame game;
  game.WriteAsset("Prefabs/UI/Common/BackLog.yaml", "node: BackLog\n");
  RegisterTemplateLoader(*game.assets, *game.world);
  Node* common_ui = game.world->CreateNode("CommonUI");
  auto* ctrl = common_ui->Add<UICommonCtrl>();
  game.Step();
  game.Step();
  EXPECT_TRUE(common_ui->Children().empty()) << "no loader: not ready";
  auto* loader = game.world->CreateNode("Loader")->Add<Expansion>();
  game.Step();
  EXPECT_TRUE(common_ui->Children().empty());
  loader->done = true;
  game.Step();
  game.Step();
  EXPECT_TRUE(ctrl->IsCreated());
  ASSERT_EQ(common_ui->Children().size(), 1u);
  EXPECT_EQ(common_ui->Children()[0]->Name(), "BackLog");
  // The other seven are not written here: each is reported, once.
  EXPECT_EQ(game.errors.size(), 7u) << game.errors[0];
}

}  // namespace
}  // namespace virir::test
