// The tutorial's chain of rows: terms, progress, the functions that rows release, saving, and the
// end of the tutorial.

#include "save/chara_records.h"
#include "tutorial_fixture.h"

namespace virir::test {
namespace {

using F = MenuFuncMan::MenuFunction;

// A chain of four rows and a gallery row: a talk, an operation that releases the map, a talk that
// releases rest, and the last step, which releases Dream.
struct Chain : TutorialTest {
  void SetUp() override {
    TutorialTest::SetUp();
    Sheet(
        "tuto1_0",
        TutorialRow({{0, "tuto1_0000"}, {2, "説明"}, {3, "talk1_00000"}}) +
            TutorialRow(
                {{0, "tuto1_0091"}, {2, "操作"}, {4, "Button05"}, {11, "MainMenu"}, {23, "散策"}}) +
            TutorialRow({{0, "tuto1_0100"},
                         {2, "説明"},
                         {3, "talk1_00100"},
                         {12, "tuto1_0091"},
                         {23, "時間進行（第一段階）"}}) +
            TutorialRow(
                {{0, "tuto1_0241"}, {2, "説明"}, {3, "talk1_00241"}, {23, "妄想ミニゲーム"}}));
    Sheet("tuto1_1",
          TutorialRow({{0, "tuto1_1000"}, {2, "説明"}, {3, "talk1_01000"}, {11, "Gallery"}}));
    // Pages: a group runs from its key to the next line with a key.
    Sheet("talk1_0",
          "0000,,上,第一頁,\n,,下,第二頁,終了\n0100,,中,休息頁,終了\n"
          "0241,,上,最後,終了\n1000,,上,相簿,終了\n");
  }
  // Runs the row reached, as the overlay would, and completes it.
  void Play() {
    ASSERT_TRUE(tutorial->CheckInprogStartProc()) << tutorial->InprogressID();
    tutorial->CheckTutoEndProc();
  }
};

TEST_F(Chain, ANewGameStartsOnTheFirstRowWithEveryFunctionLockedAndWalksTheChain) {
  Start();
  EXPECT_EQ(tutorial->InprogressID(), "tuto1_0000");
  for (int f = 0; f <= int(F::Num); ++f) EXPECT_FALSE(Open(F(f))) << f;

  ASSERT_TRUE(tutorial->CheckInprogStartProc());
  EXPECT_EQ(tutorial->ExecTutorialID(), "tuto1_0000");
  EXPECT_EQ(tutorial->GetFlagProgress("tuto1_0000"), FlagProgress::Running);
  ASSERT_EQ(tutorial->TextDataList().size(), 2u);  // stops before the key of the next group
  EXPECT_EQ(tutorial->TextDataList()[1].Text, "第二頁");
  EXPECT_EQ(tutorial->TextDataList()[1].DudaPosition, TutorialMan::DudaPosition::Lower);
  EXPECT_TRUE(tutorial->TextDataList()[1].IsEnd);
  tutorial->CheckTutoEndProc();
  EXPECT_EQ(tutorial->InprogressID(), "tuto1_0091");
  EXPECT_EQ(tutorial->ExecTutorialID(), "");
  EXPECT_TRUE(tutorial->TextDataList().empty());

  // The operation row waits for the home screen; an operation row loads no pages.
  Enter("AdvMap");
  EXPECT_FALSE(tutorial->CheckInprogStartProc());
  Enter("MainMenu");
  ASSERT_TRUE(tutorial->CheckInprogStartProc());
  EXPECT_TRUE(tutorial->TextDataList().empty());
  EXPECT_TRUE(tutorial->IsExecTutorialOperationType());
  EXPECT_FALSE(Open(F::Adventure));  // released only when the row completes
  tutorial->CheckTutoEndProc();
  EXPECT_TRUE(Open(F::Adventure));
  EXPECT_FALSE(tutorial->IsExecTutorialOperationType());

  auto record = game->store->GetSaveData<Save::Tutorial>();
  EXPECT_EQ(record->TutorialIndex, 2);
  EXPECT_EQ((*record->TutorialFlags)[0].GetCount(0), 2);
  EXPECT_EQ((*record->TutorialFlags)[0].GetCount(1), 2);
}

TEST_F(Chain, AContinuedGameReleasesTheFunctionsOfTheRowsBeforeTheSavedOne) {
  Start();
  Play();
  Enter("MainMenu");
  Play();
  ASSERT_TRUE(tutorial->CheckInprogStartProc());  // 100 runs when the game is left
  Save();

  Start(true);
  EXPECT_EQ(tutorial->InprogressID(), "tuto1_0100");
  EXPECT_TRUE(Open(F::Adventure));
  EXPECT_FALSE(Open(F::TimeNoGift));  // the row in progress keeps its own function
  EXPECT_EQ(tutorial->GetFlagProgress("tuto1_0100"), FlagProgress::Running);
  EXPECT_EQ(tutorial->ExecTutorialID(), "");
  // A row saved as running starts again.
  ASSERT_TRUE(tutorial->CheckInprogStartProc());
  EXPECT_EQ(tutorial->TextDataList().size(), 1u);
}

TEST_F(Chain, OnlyACompletedLastStepEndsTheTutorialAndItsEndSurvivesAContinue) {
  Start();
  Play();
  Enter("MainMenu");
  Play();
  Play();
  Play();  // 241: the chain stays on the last row
  EXPECT_EQ(tutorial->InprogressID(), "tuto1_0241");
  EXPECT_EQ(game->store->GetSaveData<Save::Tutorial>()->TutorialIndex, 3);
  EXPECT_FALSE(tutorial->IsTutorialEnd);
  EXPECT_FALSE(tutorial->CheckInprogStartProc());
  EXPECT_TRUE(tutorial->IsTutorialEnd);
  EXPECT_FALSE(game->store->GetSaveData<Save::Tutorial>()->IsTutorialEnd);  // memory only
  Save();

  // Continued: the end is known at once and the last row's function is open.
  Start(true);
  EXPECT_TRUE(tutorial->IsTutorialEnd);
  EXPECT_TRUE(Open(F::Dream));
  EXPECT_FALSE(Open(F::Visit));
  // The continue's own call still opens all seven, and writes the end to the record.
  tutorial->FinishedTutorial();
  for (int f = 0; f < int(F::Num); ++f) EXPECT_TRUE(Open(F(f))) << f;
  EXPECT_FALSE(Open(F::Num));
  EXPECT_TRUE(game->store->GetSaveData<Save::Tutorial>()->IsTutorialEnd);
  EXPECT_FALSE(tutorial->CheckInprogStartProc());

  // A new game on the same manager starts its tutorial again.
  tutorial->OnTriggerInitialize();
  game->store->RefleshAllSaveData(false, true, false);
  for (int frame = 0; frame < 19; ++frame) game->Step();
  tutorial->OnTriggerInitialize();
  EXPECT_FALSE(tutorial->IsTutorialEnd);
  EXPECT_EQ(tutorial->InprogressID(), "tuto1_0000");
  EXPECT_FALSE(Open(F::Dream));
}

TEST_F(Chain, AnotherLastRowNeverEndsTheTutorial) {
  Sheet("tuto1_0", TutorialRow({{0, "tuto1_0200"}, {2, "説明"}, {3, "talk1_00100"}}));
  Start();
  Play();
  EXPECT_FALSE(tutorial->CheckInprogStartProc());
  EXPECT_FALSE(tutorial->IsTutorialEnd);
}

TEST_F(Chain, TheGalleryRowIsOfferedOnceOnItsScreenWhateverTheChain) {
  Start();
  EXPECT_FALSE(tutorial->CheckGalleryTutorial());
  Enter("Gallery");
  ASSERT_TRUE(tutorial->CheckGalleryTutorial());
  EXPECT_EQ(tutorial->ExecTutorialID(), "tuto1_1000");
  EXPECT_EQ(tutorial->GetFlagProgress("tuto1_1000"), FlagProgress::Completed);
  EXPECT_EQ(tutorial->TextDataList().size(), 1u);
  EXPECT_EQ(game->store->GetSaveData<Save::Tutorial>()->TutorialIndex, 0);
  tutorial->CheckTutoEndProc();  // not the chain's row: the chain stays
  EXPECT_EQ(tutorial->InprogressID(), "tuto1_0000");
  EXPECT_FALSE(tutorial->CheckGalleryTutorial());
  EXPECT_EQ((*game->store->GetSaveData<Save::Tutorial>()->TutorialFlags)[1].GetCount(0), 2);
}

TEST_F(TutorialTest, EachTermMustHoldAndAnEmptyProgressCellAsksForNotRun) {
  Sheet("tuto1_0", TutorialRow({{0, "tuto1_0000"}, {2, "操作"}}));
  Sheet("tuto1_1", "");
  Start();
  using Row = TutorialMan::TutorialTableData;
  auto row = [](auto&& edit) {
    Row r;
    r.ID = "tuto1_0500";
    edit(r);
    return r;
  };
  Enter("MainMenu");
  struct Case {
    const char* what;
    Row row;
    bool meets;
  };
  const Case cases[] = {
      {"no terms", row([](Row&) {}), true},
      {"latest screen", row([](Row& r) { r.TermDispScene = "MainMenu"; }), true},
      {"older screen", row([](Row& r) { r.TermDispScene = "AdvMap"; }), false},
      {"row not completed", row([](Row& r) { r.TermTutorialID = "tuto1_0000"; }), false},
      {"story row not run", row([](Row& r) { r.TermScenarioID = "ev1_0001"; }), true},
      {"story row completed", row([](Row& r) {
         r.TermScenarioID = "ev1_0001";
         r.TermScenarioProg = FlagProgress::Completed;
       }),
       false},
      // An empty state cell asks for Num, which the store answers for a topic it does not have.
      {"unknown topic", row([](Row& r) { r.TermTopicID = "wzz00001"; }), true},
      {"topic in another state", row([](Row& r) { r.TermTopicID = "t_park"; }), false},
      {"topic not got yet", row([](Row& r) {
         r.TermTopicID = "t_park";
         r.TermTopicState = ITopicStore::TopicState::NotGet;
       }),
       true},
      // The always-available topic is held from the start.
      {"topic got", row([](Row& r) {
         r.TermTopicID = "t_always";
         r.TermTopicState = ITopicStore::TopicState::Get;
       }),
       true},
      {"quest step", row([](Row& r) { r.TermMonitorQuestID = "q0101"; }), false},
      {"unique", row([](Row& r) { r.TermUnique = "x"; }), false},
  };
  for (const Case& c : cases) EXPECT_EQ(tutorial->IsMeetOccurs(c.row), c.meets) << c.what;
  EXPECT_TRUE(game->errors.empty()) << game->errors[0];

  // A story row that the scenario table lacks is reported and fails.
  EXPECT_FALSE(tutorial->IsMeetOccurs(row([](Row& r) { r.TermScenarioID = "ev1_9999"; })));
  EXPECT_EQ(game->errors.size(), 1u);
}

TEST_F(TutorialTest, CellsReadByTheirWordsAndAnythingElseIsNeutral) {
  Sheet("tuto1_0", TutorialRow({{0, "tuto1_0000"},
                                {2, "説明"},
                                {4, "a"},
                                {8, "e"},
                                {9, "x"},
                                {15, "発生"},
                                {21, "取得"},
                                {23, "監視"}}) +
                       TutorialRow({{0, "tuto1_0001"},
                                    {2, "說明"},
                                    {15, "完了"},
                                    {21, "完了"},
                                    {23, "時間進行（第二段階）"}}) +
                       TutorialRow({{0, "tuto1_0002"}, {2, "操作"}, {23, "時間進行"}}));
  Sheet("tuto1_1", "");
  Start();
  const auto a = tutorial->GetTableData("tuto1_0000");
  EXPECT_EQ(a.Type, TutorialMan::Type::Text);
  EXPECT_EQ(a.ButtonName[0], "a");
  EXPECT_EQ(a.ButtonName[4], "e");
  EXPECT_TRUE(a.IsUnlockTerm);
  EXPECT_EQ(a.TermScenarioProg, FlagProgress::Running);
  EXPECT_EQ(a.TermTopicState, ITopicStore::TopicState::Get);
  EXPECT_EQ(a.ReleaseFunction, F::Monitor);
  const auto b = tutorial->GetTableData("tuto1_0001");
  EXPECT_EQ(b.Type, TutorialMan::Type::Num);  // the traditional form is not the word
  EXPECT_FALSE(b.IsUnlockTerm);
  EXPECT_EQ(b.TermScenarioProg, FlagProgress::Completed);
  EXPECT_EQ(b.TermTopicState, ITopicStore::TopicState::Complete);
  EXPECT_EQ(b.ReleaseFunction, F::TimeWithGift);
  EXPECT_EQ(tutorial->GetTableData("tuto1_0002").ReleaseFunction, F::Num);
  EXPECT_EQ(tutorial->GetTableData("tuto1_0002").Type, TutorialMan::Type::Operation);
  // An id that no sheet has neither talks nor releases anything.
  const auto none = tutorial->GetTableData("tuto1_0777");
  EXPECT_EQ(none.ID, "");
  EXPECT_EQ(none.Type, TutorialMan::Type::Num);
  EXPECT_EQ(none.ReleaseFunction, F::Num);
  EXPECT_EQ(tutorial->GetFlagProgress("tuto1_0777"), FlagProgress::NotRun);
  tutorial->ChangeFlagState("tuto1_0777", FlagProgress::Completed);
  EXPECT_EQ(tutorial->GetFlagProgress("tuto1_0777"), FlagProgress::NotRun);
  EXPECT_EQ(TutorialMan::StepNumber("tuto1_0241"), 241);
  EXPECT_EQ(TutorialMan::StepNumber("tuto1_0abc"), -1);
  EXPECT_EQ(TutorialMan::StepNumber(""), -1);
}

TEST_F(TutorialTest, BrokenTablesAndSavesAreReportedAndReadAsNeutralValues) {
  Sheet("tuto1_0", TutorialRow({{0, "tuto1_0000"}, {2, "説明"}, {3, "talk1_09999"}}) +
                       "tuto1_0001,short\n" + TutorialRow({{0, "tuto1_0000"}, {2, "操作"}}) +
                       TutorialRow({{0, "tuto1_0002"}, {2, "操作"}, {12, "tuto1_0777"}}));
  // No sheet 1 and no page file.
  Start();
  EXPECT_EQ(tutorial->TableDataList()[0].size(), 2u);
  EXPECT_EQ(tutorial->TableDataList()[1].size(), 0u);
  ASSERT_EQ(game->errors.size(), 4u);
  EXPECT_NE(game->errors[0].find("TutorialTable1_tuto1_0_S"), std::string::npos);
  EXPECT_NE(game->errors[0].find(":2"), std::string::npos);  // the short row's line
  EXPECT_NE(game->errors[1].find("listed twice"), std::string::npos);
  EXPECT_NE(game->errors[2].find("TutorialTable1_tuto1_1_S"), std::string::npos);
  EXPECT_NE(game->errors[3].find("unknown row \"tuto1_0777\""), std::string::npos);
  EXPECT_FALSE(tutorial->CheckGalleryTutorial());

  // A talk whose pages are missing still runs: the overlay has no page to show.
  ASSERT_TRUE(tutorial->CheckInprogStartProc());
  EXPECT_TRUE(tutorial->TextDataList().empty());
  EXPECT_EQ(game->errors.size(), 5u);

  // A saved step past the sheet's end, and a counter above Completed.
  game->errors.clear();
  auto record = game->store->GetSaveData<Save::Tutorial>();
  record->TutorialIndex = 9;
  (*record->TutorialFlags)[0].SetCount(0, 7);
  game->store->SetSaveData(record);
  tutorial->OnTriggerInitialize();
  EXPECT_EQ(tutorial->InprogressID(), "tuto1_0002");
  EXPECT_EQ(tutorial->GetFlagProgress("tuto1_0000"), FlagProgress::Completed);
  EXPECT_FALSE(game->errors.empty());
}

TEST_F(Chain, SavingWaitsWhileAnOperationRowRuns) {
  Start();
  auto record = game->store->GetSaveData<Save::Tutorial>();
  record->IsTutorialSaveEnd = true;
  game->store->SetSaveData(record);
  EXPECT_FALSE(game->store->IsCheckTutorialSave());
  Play();
  Enter("MainMenu");
  ASSERT_TRUE(tutorial->CheckInprogStartProc());
  EXPECT_TRUE(game->store->IsCheckTutorialSave());
  tutorial->CheckTutoEndProc();
  EXPECT_FALSE(game->store->IsCheckTutorialSave());
}

}  // namespace
}  // namespace virir::test
