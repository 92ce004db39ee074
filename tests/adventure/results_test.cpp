// The end of an event in the real game: a present's topic and item, each in its dialog, the app
// that the phone reopens on after a walk or a replay from a message, and a visit's before-event
// going on to the visit.

#include "adventure_game.h"
#include "collections/item_man.h"
#include "flow/main_system.h"
#include "progress/adventure_man.h"
#include "progress/monitor_present_man.h"
#include "progress/scenario_man.h"
#include "progress/topic_man.h"
#include "progress/visit_table_man.h"
#include "save/chara_records.h"
#include "save/edit_record.h"
#include "save/save_data_manager.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_system.h"

namespace virir::test {
namespace {

std::string Row(const std::string& id, const std::string& command, ScriptRow cells = {}) {
  cells.push_back({kId, id});
  cells.push_back({kCommand, command});
  return ScriptLine(cells);
}

template <class F>
bool WaitUntil(AdventureGame& g, F done, int frames = 600) {
  for (int i = 0; i < frames && !done(); ++i) g.Frames(1);
  return done();
}

DialogController* Dialog(AdventureGame& g) {
  WaitUntil(
      g, [] { return DialogSystem::GetLatestDialogController() != nullptr; }, 120);
  return DialogSystem::GetLatestDialogController();
}

// The text of the dialog on top, every label of it.
std::string DialogText(DialogController* dialog) {
  std::vector<Text*> texts;
  dialog->GetNode().GetAllInChildren(texts, false);
  std::string all;
  for (Text* t : texts) all += t->GetText() + "|";
  return all;
}

void TapOK(AdventureGame& g) {
  g.Frames(10);  // a dialog takes a push once it has eased in
  Node* ok = AdventureGame::FindNamed(&DialogSystem::GetLatestDialogController()->GetNode(),
                                      "DialogButton1_OK");
  ASSERT_NE(ok, nullptr);
  g.Tap(ok->Get<UiRect>()->ScreenBounds().Center());
}

// The present manager starts the present as the monitoring screen does; its topic is announced
// first and then its item, each dialog's button going on, and the end completes the present
// without moving the time of day.
TEST(AdventureResults, APresentGivesItsTopicThenItsItemAndIsCompleted) {
  AdventureGame g;
  g.File("Data/04Monitoring/MonitoringPresentEventList1_List1.csv",
         {"pr1_9001,測試的包裹,,te1_0007,,,,g_tea,,wu1_0103"});
  g.Script("PresentEvent1_te1_0_S",
           {Row("007000", "フェードイン（黒）", {{kTime, "0.2"}}),
            Row("007001", "会話", {{kText, "包裹到了。"}, {kEnd, "終了"}})});
  ItemMan::Ins()->OnTriggerInitialize();
  TopicMan::Ins()->OnTriggerInitialize();
  MonitorPresentMan& presents = *MonitorPresentMan::Ins();
  presents.OnTriggerInitialize();
  presents.CheckRunningTerm();
  const std::string topic = TopicMan::Ins()->GetTopicData("wu1_0103").Name;
  ASSERT_FALSE(topic.empty());
  ASSERT_EQ(TopicMan::Ins()->GetTopicState("wu1_0103"), ITopicStore::TopicState::NotGet);
  const TimeZone before = MainSystem::Ins()->TimeZoneNow();

  ASSERT_TRUE(presents.CheckReserveEvent());
  ASSERT_TRUE(WaitUntil(g, [&] { return g.Player() != nullptr; }));
  EXPECT_TRUE(AdventureEventMan::Ins()->IsLoadingPresent());
  ASSERT_TRUE(WaitUntil(g, [&] { return g.Line() == "包裹到了。"; }));
  g.TapWindow();
  g.TapWindow();

  DialogController* first = Dialog(g);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(DialogText(first).find(topic), std::string::npos) << DialogText(first);
  EXPECT_EQ(TopicMan::Ins()->GetTopicState("wu1_0103"), ITopicStore::TopicState::Get);
  TapOK(g);
  ASSERT_TRUE(WaitUntil(g, [&] {
    DialogController* d = DialogSystem::GetLatestDialogController();
    return d && d != first;
  }));
  EXPECT_NE(DialogText(Dialog(g)).find("高山烏龍茶"), std::string::npos);
  EXPECT_EQ(ItemMan::Ins()->GetHaveCount("g_tea"), 1);
  TapOK(g);

  ASSERT_TRUE(
      WaitUntil(g, [] { return SceneMan::Ins()->CurrentScene() == SceneMan::Scene::MainMenu; }));
  EXPECT_EQ(presents.GetFlagState("pr1_9001"), FlagProgress::Completed);
  EXPECT_TRUE(presents.ReserveTableIDList().empty());
  EXPECT_TRUE(presents.LoadPresentEventID().empty());
  EXPECT_EQ(MainSystem::Ins()->TimeZoneNow(), before);
  for (const auto& e : g.Errors()) ADD_FAILURE() << e;
}

// At the story's ending the event leaves for the title once the ending has been seen through
// (the record's endless dialog), and for the phone before that.
TEST(AdventureResults, AtTheEndingTheEventLeavesForTheTitleOnceTheEndingWasSeen) {
  for (const bool seen : {true, false}) {
    SCOPED_TRACE(seen ? "ending seen" : "ending not yet seen");
    AdventureGame g;
    g.Script("AdventureEvent1_wk1_0_S",
             {Row("012000", "フェードイン（黒）", {{kTime, "0.2"}}),
              Row("012001", "会話", {{kText, "海風停了。"}, {kEnd, "終了"}})});
    // A game in progress, with its story records.
    SaveDataManager::I()->RefleshAllSaveData(false, true, false);
    g.Frames(20);
    ScenarioMan::Ins()->OnTriggerInitialize();
    ScenarioMan::Ins()->SetInProgressID("ev1_0680", true);
    ASSERT_TRUE(ScenarioMan::Ins()->IsEndingScenario());
    ASSERT_TRUE(
        story::EditRecord<Save::Scenario>([&](Save::Scenario& r) { r.IsEndlessDialog = seen; }));
    g.OpenWalkEvent("wk1_0012");
    ASSERT_TRUE(WaitUntil(g, [&] { return g.Line() == "海風停了。"; }));
    g.TapWindow();
    g.TapWindow();
    const SceneMan::Scene expected = seen ? SceneMan::Scene::Title : SceneMan::Scene::MainMenu;
    EXPECT_TRUE(WaitUntil(g, [&] { return SceneMan::Ins()->CurrentScene() == expected; }));
    for (const auto& e : g.Errors()) ADD_FAILURE() << e;
  }
}

// Plays on by taps, taking the first answer of each choice, until `done`.
template <class F>
bool PlayUntil(AdventureGame& g, F done) {
  for (int i = 0; i < 400 && !done(); ++i) {
    Node* answer = g.Find("Adventure/UI/RootPanel/SelectAnswers/List/Button00");
    if (answer && answer->ActiveInTree())
      g.Tap("Adventure/UI/RootPanel/SelectAnswers/List/Button00");
    else if (g.Find("Adventure/UI/RootPanel/TextAreaPanel/BG"))
      g.TapWindow();
    g.Frames(4);
  }
  return done();
}

// What the map chose at the cafeteria, with the town's own scripts: its first visit's greeting
// (a sub event) and, once the day has no dishes, its miss, whose sheet the reward finds from the
// row id. Each is given a topic and items here; they are announced one dialog at a time, the
// topic first, and the end moves the morning on to the afternoon, so the phone reopens on the map.
TEST(AdventureResults, AWalksTopicAndItemsComeInTurnAndTheTimeMovesOn) {
  const std::string episodes = "1,1,1,1,1,1,1,1,1";
  std::vector<std::string> misses;
  for (int n = 0; n <= 10; ++n) {
    const std::string id = AdventureMan::SukaRowID(0, n);
    const bool cafe = n == 10;
    misses.push_back(id + ",撲空,その他," + (cafe ? "su1_a950" : "su1_99" + id.substr(8)) +
                     (cafe ? ",wu1_0103,g_tea," : ",,,") + episodes + ",,,,,,,,,");
  }
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::vector<std::string>>> tables;
    bool greeting;  // the first visit's sub event, else the miss
    const char* road;
    std::vector<std::string> items;
  } cases[] = {
      {"a sub event with two items",
       {{"AdventureTableSub1_01_Sub",
         {"sub1_first11,初次來到海風食堂,食堂,初回訪問,ad1_1110,wu1_0103,g_tea,,it_red_soil,," +
          episodes + ",-1,,,,,"}}},
       true,
       "sub1_first11",
       {"g_tea", "it_red_soil"}},
      // No dishes today: the cafeteria's sheet is empty.
      {"a miss",
       {{"AdventureTable1_01_suka_T", misses}, {"AdventureTable1_01_shokudo_T", {}}},
       false,
       "suka1_T_10",
       {"g_tea"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdventureGame g;
    for (const auto& [table, rows] : c.tables) g.Script(table, rows);
    ItemMan::Ins()->OnTriggerInitialize();
    TopicMan::Ins()->OnTriggerInitialize();
    AdventureMan& adventure = *AdventureMan::Ins();
    adventure.OnTriggerInitialize();
    MainSystem::Ins()->ProgressTimeZoneToMorning();
    adventure.AddAreaVisitNum(AdventureMan::Area::Cafeteria);
    if (c.greeting) adventure.CheckSubEvent();
    adventure.SelectEvent(AdventureMan::Area::Cafeteria);
    ASSERT_EQ(adventure.RoadAdvTableID(), c.road);
    g.OpenWalkEvent(adventure.LoadAdvEventID());
    ASSERT_TRUE(PlayUntil(g, [] { return DialogSystem::GetLatestDialogController() != nullptr; }));

    const std::string topic = TopicMan::Ins()->GetTopicData("wu1_0103").Name;
    DialogController* shown = Dialog(g);
    EXPECT_NE(DialogText(shown).find(topic), std::string::npos) << DialogText(shown);
    for (const std::string& item : c.items) {
      TapOK(g);
      ASSERT_TRUE(WaitUntil(g, [&] {
        DialogController* d = DialogSystem::GetLatestDialogController();
        return d && d != shown;
      }));
      shown = Dialog(g);
      const std::string name = ItemMan::Ins()->GetItemData(item)->Name;
      EXPECT_NE(DialogText(shown).find(name), std::string::npos) << DialogText(shown);
      EXPECT_EQ(ItemMan::Ins()->GetHaveCount(item), 1) << item;
    }
    TapOK(g);
    EXPECT_EQ(g.PhoneOpensOn(), VIRIR_OS::State::AdvMap);
    EXPECT_EQ(MainSystem::Ins()->TimeZoneNow(), TimeZone::Afternoon);
    EXPECT_EQ(TopicMan::Ins()->GetTopicState("wu1_0103"), ITopicStore::TopicState::Get);
    if (c.greeting) {
      EXPECT_EQ(adventure.SubEventFlags().at(c.road), FlagProgress::Completed);
    }
    for (const auto& e : g.Errors()) ADD_FAILURE() << e;
  }
}

// A walk in the morning leaves the afternoon's walk: the phone reopens on the map. From the
// player's room, or once it is night, it opens at home.
TEST(AdventureResults, AfterAWalkThePhoneOpensOnTheMapOnlyForTheAfternoon) {
  struct Case {
    int advances;  // from the morning
    const char* bg;
    VIRIR_OS::State expected;
  };
  for (const Case& c :
       {Case{0, "bg_park", VIRIR_OS::State::AdvMap}, Case{1, "bg_park", VIRIR_OS::State::MainMenu},
        Case{0, "bg_00", VIRIR_OS::State::MainMenu}}) {
    SCOPED_TRACE(std::string(c.bg) + " after " + std::to_string(c.advances));
    AdventureGame g;
    g.PictureIfMissing("Textures/Images/BG/bg_park");
    g.Script("AdventureEvent1_wk1_0_S",
             {Row("002000", "フェードイン（黒）", {{kTime, "0.2"}, {kBg, c.bg}}),
              Row("002001", "会話", {{kText, "走了一圈。"}, {kEnd, "終了"}})});
    MainSystem::Ins()->ProgressTimeZoneToMorning();
    for (int i = 0; i < c.advances; ++i) MainSystem::Ins()->ProgressTimeZone(true);
    g.OpenWalkEvent("wk1_0002");
    ASSERT_TRUE(WaitUntil(g, [&] { return g.Line() == "走了一圈。"; }));
    g.TapWindow();
    g.TapWindow();
    EXPECT_EQ(g.PhoneOpensOn(), c.expected);
    for (const auto& e : g.Errors()) ADD_FAILURE() << e;
  }
}

/// A visit of its own, open to be requested, whose before-event is a short test script.
std::string TestVisit(AdventureGame& g, VisitTableMan& visits) {
  g.File("Data/05Visit/VisitTable1_menkai1.csv",
         {"menkai1_ID_9004,監視クエ,v1_9004,te1_0009,te1_0011,,測試,測試的面會。,Pure"});
  // The visit itself: one row that ends it at once.
  g.File("Data/05Visit/VisitEvent1_sp_v1_9004.csv", {"0,,,,面会終了" + std::string(80, ',')});
  g.Script("ScenarioEvent1_te1_0_S",
           {Row("009000", "フェードイン（黒）", {{kTime, "0.2"}}),
            Row("009001", "会話", {{kText, "走廊很安靜。"}}),
            Row("009002", "会話", {{kText, "窗口的燈亮了。"}, {kEnd, "終了"}}),
            Row("011000", "フェードイン（黒）", {{kTime, "0.2"}}),
            Row("011001", "会話", {{kText, "回程的路上起風了。"}, {kEnd, "終了"}})});
  visits.OnTriggerInitialize();
  EXPECT_TRUE(visits.ChangeVisitState("menkai1_ID_9004", VisitTableMan::VisitState::CanRequest));
  return "menkai1_ID_9004";
}

// A visit's before-event hands out nothing, and its end goes on to the visit; the after-event
// that follows the visit ends it and returns to the phone.
TEST(AdventureResults, AVisitsEventsPlayBeforeAndAfterIt) {
  AdventureGame g;
  VisitTableMan& visits = *VisitTableMan::Ins();
  const std::string id = TestVisit(g, visits);
  ASSERT_TRUE(visits.RequestVisit(id));
  ASSERT_TRUE(visits.StartRequestVisit());
  ASSERT_TRUE(WaitUntil(g, [&] { return g.Player() != nullptr; }));
  EXPECT_EQ(AdventureEventMan::Ins()->CurrentLoadEventType(),
            AdventureEventMan::EventType::PreVisit);
  bool rewarded = false;
  // The event is over once the visit manager has taken it back; what the visit itself makes of
  // this test visit is not this screen's concern.
  EXPECT_TRUE(PlayUntil(g, [&] {
    rewarded = rewarded || DialogSystem::GetLatestDialogController() != nullptr;
    return visits.NowRequestPreID().empty();
  }));
  EXPECT_FALSE(rewarded);
  for (const auto& e : g.Errors()) ADD_FAILURE() << e;
  ASSERT_TRUE(
      WaitUntil(g, [] { return SceneMan::Ins()->CurrentScene() == SceneMan::Scene::Visitation; }));

  // The visit ends itself: its after-event plays, and then the phone.
  ASSERT_TRUE(WaitUntil(g, [&] {
    return g.Player() && AdventureEventMan::Ins()->CurrentLoadEventType() ==
                             AdventureEventMan::EventType::AfterVisit;
  }));
  EXPECT_TRUE(
      PlayUntil(g, [] { return SceneMan::Ins()->CurrentScene() == SceneMan::Scene::MainMenu; }));
  EXPECT_TRUE(visits.NowRequestAfterID().empty());
  EXPECT_EQ(visits.GetVisitState(id), VisitTableMan::VisitState::Completed);
  for (const auto& e : g.Errors()) ADD_FAILURE() << e;
}

// A replay started from a message and ended from the menu: nothing is given, and the phone is
// asked to reopen on the messenger it came from.
TEST(AdventureResults, AReplayEndedFromTheMenuReturnsToTheMessenger) {
  AdventureGame g;
  VisitTableMan& visits = *VisitTableMan::Ins();
  const std::string id = TestVisit(g, visits);
  UIMan::SetIsSpVisitFromMessage(true);
  visits.StartGalleryVisit(id);
  ASSERT_TRUE(WaitUntil(g, [&] { return g.Player() != nullptr; }));
  g.Seconds(1.5f);
  g.Tap(AdventureGame::FindNamed(g.Find("Common"), "Btn_Log")
            ->Get<UiRect>()
            ->ScreenBounds()
            .Center());
  DialogController* menu = Dialog(g);
  ASSERT_NE(menu, nullptr);
  g.Frames(10);
  Node* end = AdventureGame::FindNamed(&menu->GetNode(), "DialogButton4_T3");
  ASSERT_NE(end, nullptr);
  g.Tap(end->Get<UiRect>()->ScreenBounds().Center());
  // The phone has no messenger app yet to open, so the request itself is what shows.
  ASSERT_TRUE(WaitUntil(g, [&] {
    return g.Player() && g.Player()->CurrentState() == AdvEventController::State::None;
  }));
  EXPECT_TRUE(VIRIR_OS::IsNeedStateChange());
  EXPECT_EQ(VIRIR_OS::NextState(), VIRIR_OS::State::Messenger);
  EXPECT_FALSE(visits.IsPlayGallery());
  for (const auto& e : g.Errors()) ADD_FAILURE() << e;
}

}  // namespace
}  // namespace virir::test
