// The monitor quests' steps through advances and days, and the present events that their
// completion and the story's rows bring each morning.

#include "story_fixture.h"

namespace virir::test {
namespace {

using Progress = MonitorQuestMan::QuestProgress;
using FlagProgress = virir::FlagProgress;

struct Quests : StoryTest {
  MonitorQuestMan& Q() { return *game->quests; }
  MonitorPresentMan& P() { return *game->presents; }
  void QuestTable(const std::string& rows) {
    WriteFile(tables.path() / "Data/04Monitoring/MonitoringQuestData1_kansi_quest_1.csv", rows);
  }
  void PresentTable(const std::string& rows) {
    WriteFile(tables.path() / "Data/04Monitoring/MonitoringPresentEventList1_List1.csv", rows);
  }
  void Income(const std::string& rows) {
    WriteFile(tables.path() / "Data/03Message/IncomeTable1_bo1.csv", rows);
  }
  /// Night to morning: the date changes.
  void NextMorning() { game->main->ProgressTimeZoneToMorning(); }
  void Restart() {
    game->store->SaveAll();
    game.reset();
    game = std::make_unique<StoryGame>(saves.path(), tables.path());
    game->Continue();
  }
};

// name, id, type, -, -, days, then seven cells to the topic.
std::string Step(const std::string& id, const std::string& type, const std::string& days = "") {
  return "觀察," + id + "," + type + ",,," + days + ",,,,,,,\n";
}

TEST_F(Quests, StepsAdvanceByCallsAndByDaysAndTellTheTopicStore) {
  QuestTable(Step("qa_0000", "差し入れ") + Step("qa_0001", "差し入れ", "3") +
             Step("qa_0002", "日数経過", "1") + Step("qa_0003", "日数経過", "0") +
             Step("qb_0000", "その他", "0"));
  Income("bo1_0001,,,,,,,,qa_0001,,,,,,,\nbo1_0002,,,,,,,,qa_0001,,,,,,,\n");
  Boot();
  EXPECT_EQ(Q().GetQuestDataList("qa_0000").progressStr(), "qa_0099");
  EXPECT_EQ(Q().GetQuestsProgressI("qa_0000"), -1);
  Q().ChangeProgress("qa_0000");  // no days: completed at once
  EXPECT_EQ(Q().GetProgress("qa_0000"), Progress::Completed);
  EXPECT_EQ(Q().GetQuestsProgressS("qa_0000"), "qa_0000");
  Q().ChangeProgress("qa_0001");
  EXPECT_EQ(Q().GetProgress("qa_0001"), Progress::Wait);
  NextMorning();
  NextMorning();
  EXPECT_EQ(Q().GetProgress("qa_0001"), Progress::Wait);
  EXPECT_EQ(Q().GetQuestDataList("qa_0001")[1].DayCount, 2);
  // A self-running step waits for the steps before it.
  EXPECT_EQ(Q().GetProgress("qa_0002"), Progress::NotRun);
  NextMorning();  // the third day completes it, and the store hears of it twice
  EXPECT_EQ(Q().GetProgress("qa_0001"), Progress::Completed);
  EXPECT_EQ(game->topics->IncomeWaitList(), (std::deque<std::string>{"bo1_0001", "bo1_0002"}));
  EXPECT_EQ(Q().GetProgress("qa_0002"), Progress::NotRun);  // not before the next date change
  NextMorning();                                            // starts and completes with its one day
  EXPECT_EQ(Q().GetProgress("qa_0002"), Progress::Completed);
  EXPECT_EQ(Q().GetProgress("qa_0003"), Progress::NotRun);
  NextMorning();  // zero days: starts and completes at the same date change
  EXPECT_EQ(Q().GetProgress("qa_0003"), Progress::Completed);
  // Put in waiting, a zero-day step completes at the next date change; the record keeps it.
  Q().ChangeProgress("qb_0000");
  Restart();
  EXPECT_EQ(Q().GetProgress("qb_0000"), Progress::Wait);
  NextMorning();
  EXPECT_EQ(Q().GetProgress("qb_0000"), Progress::Completed);
  EXPECT_EQ(Q().GetQuestsProgressI("qa_0000"), 3);
  EXPECT_EQ(Q().GetQuestName(1), "觀察");
  // Unknown ids.
  EXPECT_EQ(Q().GetProgress("zz_0000"), Progress::NotRun);
  EXPECT_FALSE(Q().IsComplete("qa_0009"));
  EXPECT_TRUE(Q().GetQuestDataList("zz_0000").List_.empty());
}

TEST_F(Quests, AStepIdOutOfItsPlaceIsAnErrorWithFileAndLine) {
  QuestTable(Step("qa_0000", "差し入れ") + Step("qa_0002", "差し入れ"));
  Boot();
  ASSERT_FALSE(game->errors.empty());
  EXPECT_NE(game->errors[0].find("MonitoringQuestData1_kansi_quest_1"), std::string::npos);
  EXPECT_NE(game->errors[0].find(":2"), std::string::npos) << game->errors[0];
}

TEST_F(Quests, BrokenQuestAndPresentTablesNameTheFileAndLine) {
  const struct {
    bool quests;
    std::string rows, file, says;
  } cases[] = {
      {true, Step("qa_0000", "差し入れ") + "觀察,qa_0001,差し入れ\n",
       "MonitoringQuestData1_kansi_quest_1", ":2"},
      {false, "pr_a,,,pre1_0011,,,,,,\npr_b,,,pre1_0012\n", "MonitoringPresentEventList1_List1",
       ":2"},
      {false, "pr_a,,,pre1_0011,,,,,,\npr_a,,,pre1_0012,,,,,,\n",
       "MonitoringPresentEventList1_List1", "listed twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    SetUp();
    if (c.quests)
      QuestTable(c.rows);
    else
      PresentTable(c.rows);
    Boot();
    ASSERT_FALSE(game->errors.empty());
    EXPECT_NE(game->errors[0].find(c.file), std::string::npos) << game->errors[0];
    EXPECT_NE(game->errors[0].find(c.says), std::string::npos) << game->errors[0];
  }
}

TEST_F(Quests, PresentsAreReservedOnAMorningAndPlayOneATimeInTableOrder) {
  QuestTable(Step("qa_0000", "差し入れ"));
  // id, name, -, event, scenario term, quest term, flag term, item, -, topic
  PresentTable(
      "pr_a,,,pre1_0011,,,,item_a,,\n"
      "pr_b,,,pre1_0012,ev1_0000,qa_0000,,,,t_gift\n"
      "pr_c,,,pre1_0013,,,f1_seen,,,\n");
  Boot();
  NextMorning();
  EXPECT_EQ(P().ReserveTableIDList(), Strings{"pr_a"});  // no terms
  game->scenario->CheckCommandProc(false);
  game->scenario->CheckEventEndProc(true);  // ev1_0000 completed
  NextMorning();
  EXPECT_EQ(P().ReserveTableIDList(), Strings{"pr_a"});  // the quest step is not done
  Q().ChangeProgress("qa_0000");
  game->player->OnPlayerFlag("f1_seen", true);
  NextMorning();
  EXPECT_EQ(P().ReserveTableIDList(), (Strings{"pr_a", "pr_b", "pr_c"}));
  EXPECT_EQ(P().GetFlagState("pr_b"), FlagProgress::Running);

  EXPECT_TRUE(P().CheckReserveEvent());
  EXPECT_EQ(P().LoadPresentEventID(), "pre1_0011");
  EXPECT_EQ(game->adventure->LoadAdvEventID(), "pre1_0011");
  EXPECT_EQ(P().GetTableData().GetItemID, "item_a");
  P().CheckEventEndProc();
  EXPECT_EQ(P().GetFlagState("pr_a"), FlagProgress::Completed);
  EXPECT_EQ(P().LoadPresentEventID(), "");
  // Left before its end: still reserved after a restart, and plays again.
  EXPECT_TRUE(P().CheckReserveEvent());
  Restart();
  EXPECT_EQ(P().ReserveTableIDList(), (Strings{"pr_b", "pr_c"}));
  EXPECT_EQ(P().LoadPresentEventID(), "");
  EXPECT_TRUE(P().CheckReserveEvent());
  EXPECT_EQ(P().GetTableData().GetTopicID, "t_gift");
  P().ChangeFlagState("pr_a", FlagProgress::NotRun);  // completed rows stay completed
  EXPECT_EQ(P().GetFlagState("pr_a"), FlagProgress::Completed);
}

TEST_F(Quests, AMorningWithAVisitRequestedReservesNoPresent) {
  PresentTable("pr_a,,,pre1_0011,,,,,,\n");
  Boot();
  game->At("ev1_0003", "", TimeZone::Night);
  game->visits->ChangeVisitState("menkai1_ID_0001", VisitTableMan::VisitState::CanRequest);
  ASSERT_TRUE(game->visits->RequestVisit());
  NextMorning();
  EXPECT_TRUE(P().ReserveTableIDList().empty());
  EXPECT_FALSE(P().CheckReserveEvent());
}

TEST_F(Quests, ASavedReservationThatNamesNoRowIsDropped) {
  PresentTable("pr_a,,,pre1_0011,,,,,,\n");
  Boot();
  auto record = game->store->GetSaveData<Save::Present>();
  *record->ReserveTableIDList = {"pr_gone", "pr_a"};
  game->store->SetSaveData(record);
  Restart();
  EXPECT_EQ(P().ReserveTableIDList(), Strings{"pr_a"});
  EXPECT_TRUE(P().CheckReserveEvent());
  EXPECT_EQ(P().LoadPresentEventID(), "pre1_0011");
}

}  // namespace
}  // namespace virir::test
