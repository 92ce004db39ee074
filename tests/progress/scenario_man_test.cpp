// The story engine's single steps on the fixture story and on small tables of their own: what
// occurs, what waits, what a command answers, and what breaks loudly.

#include "core/content_error.h"
#include "story_fixture.h"
#include "ui/ui_man.h"

namespace virir::test {
namespace {

using Zone = TimeZone;
using EndingPoint = MainSystem::EndingPoint;

struct Engine : StoryTest {
  ScenarioMan& S() { return *game->scenario; }
  VisitTableMan& V() { return *game->visits; }
  FlagProgress State(const std::string& id) { return S().GetFlagState(id); }
};

TEST_F(Engine, ANewGameStartsOnTheFirstRowWhoseCommandPlaysItsEventAtOnce) {
  Boot();
  EXPECT_EQ(S().InProgressID(), "ev1_0000");
  EXPECT_EQ(S().CalcIDRange(), 0);
  EXPECT_TRUE(S().CheckCommandProc(false));
  EXPECT_EQ(game->adventure->LoadAdvEventID(), "so1_0001");
  EXPECT_EQ(S().ExecutionID(), "ev1_0000");
  EXPECT_EQ(State("ev1_0000"), FlagProgress::Running);
  S().CheckEventEndProc(true);
  // The row's topic, and the move to the next row, which the first row's empty range end makes a
  // range of one row; that row occurs at once.
  EXPECT_EQ(game->topics->TopicGetList(), (Strings{"t_always", "t_intro"}));
  EXPECT_EQ(S().InProgressID(), "ev1_0001");
  EXPECT_EQ(S().InProgressRange(), "");
  EXPECT_EQ(S().ReserveAutoEventData().ID, "ev1_0001");
  EXPECT_EQ(S().ExecutionID(), "");
  // Moving on saved: the file holds the new row.
  EXPECT_EQ(game->store->ScenarioData()->ScenarioID, "ev1_0001");
}

TEST_F(Engine, TwoAutomaticRowsOfOneCheckEachStartOnceAndTheMonitoringRowWaitsThroughThem) {
  Boot();
  game->At("ev1_0004", "ev1_0006", Zone::Afternoon);
  S().CheckRunningTerm(false, false);
  EXPECT_EQ(S().ReservedAutoEvents().size(), 2u);
  EXPECT_EQ(S().MonitorEventID(), "ev1_0004");
  EXPECT_TRUE(S().IsRunMonitorEvent());
  S().CheckRunningTerm(false, false);  // nothing occurs twice
  ASSERT_EQ(S().ReservedAutoEvents().size(), 2u);

  for (const char* row : {"ev1_0005", "ev1_0006"}) {
    game->adventure->SetLoadEventID("");
    ASSERT_TRUE(S().CheckReserveAutoEvent());
    EXPECT_EQ(S().ExecutionID(), row);
    S().CheckEventEndProc(true);
    EXPECT_EQ(State(row), FlagProgress::Completed);
    // The monitoring row executes again, and its time of day still counts.
    EXPECT_EQ(S().ExecutionID(), "ev1_0004");
  }
  EXPECT_FALSE(S().CheckReserveAutoEvent());
  game->main->ProgressTimeZone(false);  // to the night, which the row allows
  EXPECT_TRUE(S().IsRunMonitorEvent());
  game->main->ProgressTimeZone(false);  // to the morning, which it does not
  EXPECT_FALSE(S().IsRunMonitorEvent());
  game->main->ProgressTimeZone(false);
  S().CheckEventEndProc(true);
  EXPECT_EQ(S().MonitorEventID(), "");
  EXPECT_EQ(S().InProgressID(), "ev1_0023");
}

TEST_F(Engine, AMonitoringRowThatOccursDuringAnotherEventLeavesThatEventItsOwnEnd) {
  Boot();
  game->At("ev1_0004", "ev1_0006", Zone::Morning);
  S().CheckEventStartProc("adv1_opt1", ScenarioType::Advent);  // an errand is being played
  game->main->ProgressTimeZone(true);
  EXPECT_EQ(S().MonitorEventID(), "ev1_0004");
  EXPECT_EQ(S().ExecutionID(), "opt1_0001");
  S().CheckEventEndProc(true);
  EXPECT_TRUE(TownDouble::Has("still:still1_opt"));
  EXPECT_EQ(State("ev1_0004"), FlagProgress::Running);
  EXPECT_EQ(S().ExecutionID(), "ev1_0004");
}

TEST_F(Engine, TermsDecideWhichRowsOfTheRangeOccur) {
  Boot();
  game->At("ev1_0002", "ev1_0003", Zone::Night);
  S().CheckRunningTerm(false, false);
  // The adventure waits for daylight; the visit ignores the time but needs intimacy and a topic.
  EXPECT_EQ(State("ev1_0002"), FlagProgress::NotRun);
  EXPECT_EQ(State("ev1_0003"), FlagProgress::NotRun);
  game->topics->AddStockTopic("t_intro");
  game->topics->ProgressTopicState("t_intro", ITopicStore::TopicState::Complete);
  S().CheckRunningTerm(false, true);
  EXPECT_EQ(State("ev1_0003"), FlagProgress::NotRun);  // intimacy 0 of 1
  S().AddShortIntimacy(20);
  EXPECT_EQ(S().ShortIntimacyPoint(), 15);
  S().CheckRunningTerm(false, true);
  EXPECT_EQ(State("ev1_0003"), FlagProgress::Running);
  EXPECT_EQ(V().GetVisitState("menkai1_ID_0001"), VisitTableMan::VisitState::CanRequest);
  S().AddShortIntimacy(-40);
  EXPECT_EQ(S().ShortIntimacyPoint(), 0);

  // A room row that allows the afternoon waits there only when the time moved on after an
  // adventure.
  game->At("ev1_0005", "", Zone::Afternoon);
  S().CheckRunningTerm(true, false);
  EXPECT_EQ(State("ev1_0005"), FlagProgress::NotRun);
  S().CheckRunningTerm(false, false);
  EXPECT_EQ(State("ev1_0005"), FlagProgress::Running);
}

TEST_F(Engine, FinishedRangesHandOutTheirOptionRowsAndUnplayedOnesVanishAtTheNextMove) {
  Boot();
  game->At("ev1_0002", "ev1_0003", Zone::Morning);
  S().CheckRunningTerm(false, false);
  S().CheckEventStartProc("adv1_0002", ScenarioType::Advent);
  S().CheckEventEndProc(true);
  // The first id of the row's options, up to its first empty cell; the range is not done yet.
  EXPECT_EQ(S().OptionReserveList(), Strings{"opt1_0001"});
  EXPECT_EQ(S().InProgressID(), "ev1_0002");
  S().CheckEventStartProc("menkai1_ID_0001", ScenarioType::Visit);
  S().CheckEventEndProc(true);
  EXPECT_EQ(S().InProgressID(), "ev1_0004");
  EXPECT_EQ(S().InProgressRange(), "ev1_0006");
  ASSERT_EQ(TownDouble::Waiting().size(), 1u);
  EXPECT_EQ(TownDouble::Waiting()[0].first, "adv1_opt1");
  EXPECT_EQ(TownDouble::Waiting()[0].second, AdventureArea::Farm);

  // Finishing the Option event gives its still and changes no state.
  S().CheckEventStartProc("adv1_opt1", ScenarioType::Advent);
  EXPECT_EQ(S().ExecutionID(), "opt1_0001");
  S().CheckEventEndProc(true);
  EXPECT_TRUE(TownDouble::Has("still:still1_opt"));
  EXPECT_EQ(S().InProgressID(), "ev1_0004");
}

TEST_F(Engine, TheRangeIsStoredBeforeTheMoveSaves) {
  Boot();
  game->At("ev1_0002", "ev1_0003", Zone::Morning);
  for (const char* row : {"ev1_0002", "ev1_0003"}) {
    S().CheckEventStartProc(row, ScenarioType::Auto);
    S().CheckEventEndProc(true);
  }
  const auto saved = game->store->ScenarioData();
  EXPECT_EQ(saved->ScenarioID, "ev1_0004");
  EXPECT_EQ(saved->InProgressRange, "ev1_0006");
}

TEST_F(Engine, PastTheTablesLastRowTheStoryStaysAndSaysWhere) {
  WriteFile(tables.path() / "Data/00Main/ScenarioTable1_ev_0.csv",
            ScenarioRow(
                {{0, "ev1_0000"}, {2, "自動"}, {9, "so1_0001"}, {13, "1"}, {14, "1"}, {15, "1"}}));
  Boot();
  S().CheckRunningTerm(false, false);
  ASSERT_TRUE(S().CheckReserveAutoEvent());
  S().CheckEventEndProc(true);
  EXPECT_EQ(S().InProgressID(), "ev1_0000");
  ASSERT_EQ(game->errors.size(), 1u);
  EXPECT_NE(game->errors[0].find("ScenarioTable1_ev_0"), std::string::npos) << game->errors[0];
  EXPECT_NE(game->errors[0].find("ev1_0000"), std::string::npos);
}

TEST_F(Engine, CommandsAnswerTrueOnlyWhenTheyStartedASceneChange) {
  const std::string visits = "v_ok,シナリオ,m,before,,,名,文,Pure\n";
  WriteFile(tables.path() / "Data/05Visit/VisitTable1_menkai1.csv", visits);
  struct Case {
    std::string type, command, visit;
    bool manual;
    bool answer;
  };
  const Case cases[] = {
      {"自動", "指定発生", "", false, false},        // only the tutorial asks for it
      {"自動", "指定発生", "", true, true},          //
      {"散策", "自動発生", "", false, false},        // an occurrence command on no automatic row
      {"面会", "自動申請", "v_ok", false, true},     // the visit's before-event opens
      {"面会", "自動申請", "v_none", false, false},  // a visit that is not there
      {"自動", "特殊散策地削除", "", false, false}, {"自動", "", "", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + " " + c.command + " " + c.visit);
    WriteFile(tables.path() / "Data/00Main/ScenarioTable1_ev_0.csv",
              ScenarioRow(
                  {{0, "ev1_0000"}, {2, c.type}, {9, "so1_0001"}, {10, c.visit}, {11, c.command}}) +
                  ScenarioRow({{0, "ev1_0001"}}));
    Boot();
    EXPECT_EQ(S().CheckCommandProc(c.manual), c.answer);
  }
  // The cape is locked again each time for the first character.
  EXPECT_EQ(TownDouble::Areas()[size_t(AdventureArea::WindCape)], -2);
}

TEST_F(Engine, AnEndingGoesToTheFirstLeadingLetterAndRequestsItsVisitTheNextMorning) {
  struct Case {
    float a, b, c;
    Zone zone;
    std::string row, before;
  };
  const Case cases[] = {{5, 5, 3, Zone::Night, "ev1_0603", "so1_0603b"},
                        {2, 5, 5, Zone::Morning, "ev1_0604", "so1_0604b"},
                        {1, 2, 7, Zone::Afternoon, "ev1_0605", "so1_0605b"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Boot();
    game->At("ev1_0603", "", c.zone);
    game->main->AddEndingPoint(EndingPoint::A, c.a);
    game->main->AddEndingPoint(EndingPoint::B, c.b);
    game->main->AddEndingPoint(EndingPoint::C, c.c);
    game->adventure->SetLoadEventID("");
    ASSERT_TRUE(S().CheckCommandProc(false));
    EXPECT_EQ(S().InProgressID(), c.row);
    EXPECT_EQ(S().ExecutionID(), c.row);
    EXPECT_EQ(game->main->TimeZoneNow(), Zone::Morning);
    EXPECT_EQ(V().NowRequestPreID(), c.before);
    EXPECT_EQ(game->adventure->LoadAdvEventID(), c.before);
    // In memory only: the file keeps the command row until the story moves on.
    EXPECT_EQ(game->store->GetSaveData<Save::Scenario>()->ScenarioID, "ev1_0603");
    EXPECT_TRUE(S().IsEndingScenario());
  }
}

TEST_F(Engine, TheEndingsEndOpensTheEndlessRowOnlyWhenMovingOnAndAContinueStartsItAgain) {
  Boot();
  game->At("ev1_0603", "", Zone::Morning);
  // A continue on the ending row keeps it: the ending is still to come.
  S().ProgressScenario("ev1_0603");
  EXPECT_EQ(S().InProgressID(), "ev1_0603");
  EXPECT_EQ(game->town->shell_returns, 0);
  ASSERT_TRUE(S().CheckCommandProc(false));
  ASSERT_TRUE(V().CheckPreVisitEndProc());
  V().CheckVisitEndProc();
  ASSERT_TRUE(V().CheckStartVisitAfter());
  S().CheckEventEndProc(true);
  EXPECT_EQ(S().InProgressID(), "ev1_0695");
  EXPECT_EQ(game->town->shell_returns, 1);
  EXPECT_EQ(game->main->GetScenarioState(), SysDef::ScenarioState::NORMAL);  // not saved yet
  ASSERT_TRUE(V().CheckAfterVisitEndProc());
  EXPECT_EQ(game->main->GetScenarioState(), SysDef::ScenarioState::ENDLESS);
  EXPECT_TRUE(game->store->ScenarioData()->IsEndlessDialog);
}

TEST_F(Engine, TheWaitingRowMovesOnAndOpensTheMenuWhenNoAutomaticRowStarts) {
  WriteFile(tables.path() / "Data/00Main/ScenarioTable1_ev_0.csv",
            ScenarioRow({{0, "ev1_0000"}}) + ScenarioRow({{0, "ev1_0090"}, {2, "次回予告"}}) +
                ScenarioRow({{0, "ev1_0101"},
                             {2, "散策"},
                             {8, "公園"},
                             {9, "adv1_0101"},
                             {13, "1"},
                             {14, "1"},
                             {15, "1"}}));
  Boot();
  EXPECT_FALSE(S().CheckNextScenarioInWaitMode());  // not waiting
  S().SetInProgressID("ev1_0090", false);
  EXPECT_EQ(game->main->GetScenarioState(), SysDef::ScenarioState::WAIT);
  S().AddShortIntimacy(4);
  EXPECT_FALSE(S().CheckNextScenarioInWaitMode());
  EXPECT_EQ(S().InProgressID(), "ev1_0101");
  EXPECT_EQ(S().ShortIntimacyPoint(), 0);
  EXPECT_EQ(TownDouble::Waiting().size(), 1u);
  EXPECT_FALSE(S().CheckNextScenarioInWaitMode());  // moved on: nothing more to do
  EXPECT_EQ(S().InProgressID(), "ev1_0101");
}

TEST_F(Engine, AContinueDuringTheTrailerReservesItOnlyOnAWaitingRow) {
  for (const char* row : {"ev1_0090", "ev1_0101"}) {
    SCOPED_TRACE(row);
    Boot();
    auto record = game->store->GetSaveData<Save::Scenario>();
    record->IsNextNoticePlay = true;
    game->store->SetSaveData(record);
    EXPECT_FALSE(UIMan::Static().IsNextEpisodeFromContinue);
    game->At(row, "", Zone::Morning);
    EXPECT_TRUE(UIMan::Static().IsNextEpisodeFromContinue);
    S().ProgressScenario(row);
    EXPECT_EQ(S().IsReserveTrailer(), std::string(row) == "ev1_0090");
  }
}

// The map's marks are asked of the UI state, which finds the rows of the events that wait there in
// the story engine: a row without the normal mark is a main event, one with it a sub event, and an
// event that no row plays counts for neither.
TEST_F(Engine, TheMapsEventMarksAnswerFromTheRowsThatPlayTheWaitingEvents) {
  using Loc = UIDef::Location;
  Boot();
  game->At("ev1_0002", "ev1_0006", Zone::Morning);
  EXPECT_FALSE(UIMan::IsEvent(Loc::Park______));
  S().CheckRunningTerm(false, false);  // the park's adventure row occurs and waits on the map
  ASSERT_EQ(TownDouble::Waiting().size(), 1u);
  EXPECT_TRUE(UIMan::IsMainEvent(Loc::Park______));
  EXPECT_FALSE(UIMan::IsSubEvent(Loc::Park______));
  EXPECT_FALSE(UIMan::IsEvent(Loc::Farm______));

  // Its end hands out an Option row, which the map puts up in its place, beside an event of no
  // row; an Option row without the mark is a main event too.
  S().CheckEventStartProc("adv1_0002", ScenarioMan::Type::Advent);
  S().CheckEventEndProc(true);
  ASSERT_EQ(S().OptionReserveList(), Strings{"opt1_0001"});
  TownDouble::SetWaiting({{"adv1_unknown", AdventureArea::Library}});
  for (const char* id : {"opt1_0001", "opt1_0002"}) {
    const ScenarioTableData row = S().GetTableData(id, ScenarioSheet::Option);
    game->adventure->AddScenarioEvent(row.EventID, row.EventArea);
  }
  ASSERT_EQ(TownDouble::Waiting().size(), 3u);
  struct Case {
    Loc place;
    bool main, sub;
  };
  for (const Case& c : {Case{Loc::Farm______, false, true}, Case{Loc::Park______, true, false},
                        Case{Loc::Library___, false, false}}) {
    SCOPED_TRACE(int(c.place));
    EXPECT_EQ(UIMan::IsMainEvent(c.place), c.main);
    EXPECT_EQ(UIMan::IsSubEvent(c.place), c.sub);
  }
  // The last event at a place decides.
  game->adventure->AddScenarioEvent("adv1_0002", AdventureArea::Farm);
  EXPECT_TRUE(UIMan::IsMainEvent(Loc::Farm______));
  EXPECT_FALSE(UIMan::IsSubEvent(Loc::Farm______));
}

// The underwear worn in monitoring is handed on only once the story has reached its endless mode.
TEST_F(Engine, TheUIStateKeepsTheMonitoringUnderwearOnlyInTheEndlessMode) {
  Boot();
  game->world->CreateNode("UIMan", game->world->FindPath("Common"))->Add<UIMan>();
  UIMan::SetCurrentUnderWearForOurDream(UIDef::UnderWear::Under02);
  EXPECT_EQ(UIMan::CurrentUnderWearForOurDream(), UIDef::UnderWear::None);
  game->At("ev1_0695", "", Zone::Morning);
  EXPECT_EQ(UIMan::CurrentUnderWearForOurDream(), UIDef::UnderWear::Under02);
}

TEST_F(Engine, ABrokenTableStopsTheLoadWithItsFileAndLine) {
  struct Case {
    std::string file, text, where;
  };
  const Case cases[] = {
      {"Data/00Main/ScenarioTable1_ev_0.csv", ScenarioRow({{0, "ev1_0000"}}) + "ev1_0001,,自動\n",
       "ScenarioTable1_ev_0:2"},
      {"Data/00Main/ScenarioTable1_ev_1.csv",
       ScenarioRow({{0, "opt1_0001"}}) + ScenarioRow({{0, "opt1_0001"}}), "ScenarioTable1_ev_1:2"},
      {"Data/05Visit/VisitTable1_menkai1.csv", "menkai1_ID_0001,シナリオ,a,b\n",
       "VisitTable1_menkai1:1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    CopyFixtureTables(tables.path());
    WriteFile(tables.path() / c.file, c.text);
    StoryGame broken(saves.path(), tables.path());
    broken.store->RefleshAllSaveData(false, true, false);
    for (int frame = 0; frame < 20; ++frame) broken.Step();
    broken.Step();
    try {
      broken.scenario->OnTriggerInitialize();
      broken.visits->OnTriggerInitialize();
      ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace virir::test
