// Call data: the telephone table, the had and new marks of earned and ordinary calls and what the
// save keeps of them, the call tied to a visit, and the call script's rows.

#include "collections_game.h"
#include "platform/temp_dir.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

using Command = TelephoneEventMan::EventCommand;

// The saves folder is declared before the game, so the game is destroyed first and its files
// outlive it. Tests start from a new game over the fixture tables and swap the game for another
// when they need a restart or other tables.
struct CallsTest : testing::Test {
  TempDir saves;
  std::unique_ptr<CollectionsGame> game;

  void SetUp() override { Boot(FixtureDir()); }
  // The old game is released before the next is built. Assigning alone would construct the second
  // while the first still lived, with both over the same saves folder.
  void Boot(const fs::path& tables) {
    game.reset();
    game = std::make_unique<CollectionsGame>(saves.path(), tables);
    game->NewGame();
  }
  // Goes through Continue instead of NewGame, so the records come from the files and only what was
  // saved before the call can be seen afterwards.
  void Restart() {
    game.reset();
    game = std::make_unique<CollectionsGame>(saves.path(), FixtureDir());
    game->Continue();
  }
  TelephoneTableMan& calls() { return *game->calls; }
  /// The end of an episode's trailer: the call is earned in the gallery record.
  void Earn(const std::string& id, int value = 1) {
    // The record is fetched, changed and set back in the store. A value of 0 puts the id in the
    // flags without earning the call.
    auto gallery = game->store->GetSaveData<Save::GalleryData>();
    gallery->GetCharacterInfo(UIDef::Chara::Zududi).TelephoneFlag->AddOrUpdate(id, value);
    game->store->SetSaveData(gallery);
  }
};

TEST_F(CallsTest, ReadsTheTableAndTiesOnlyVisitIds) {
  const auto& rows = calls().TableDataList();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_FALSE(rows[0].IsSetSale);
  EXPECT_TRUE(rows[1].IsSetSale);
  EXPECT_EQ(rows[1].SetSaleVisitID, "menkai1_x01");
  EXPECT_EQ(rows[1].CallName, "小賣店老闆");
  EXPECT_EQ(rows[1].CallSpriteID, "spr_shop");
  EXPECT_FALSE(rows[3].IsSetSale) << "a value without \"menkai\" is dropped";
  EXPECT_EQ(rows[3].SetSaleVisitID, "");
  // An id that is in the table gives its row; an unknown one gives a row whose ID is empty, not an
  // exception.
  EXPECT_EQ(calls().GetTableData("tel1002").CallName, "小賣店老闆");
  EXPECT_EQ(calls().GetTableData("nothing").ID, "");
}

TEST_F(CallsTest, FindsTheCallOfAVisitButNoneForAnEmptyVisitId) {
  // The output starts with a wrong value, so a miss has to clear it and not merely leave it alone.
  std::string call = "stale";
  EXPECT_TRUE(calls().CheckSetVisit("menkai1_x01", call));
  EXPECT_EQ(call, "tel1002");
  EXPECT_FALSE(calls().CheckSetVisit("menkai1_x02", call));
  EXPECT_EQ(call, "");
  // Untied calls have an empty visit id, which an empty question must not match.
  call = "stale";
  EXPECT_FALSE(calls().CheckSetVisit("", call));
  EXPECT_EQ(call, "");
}

TEST_F(CallsTest, OrdinaryCallsAreHadAtOnceAndEarnedOnesOnceEarned) {
  // Every call asked about here already has an entry after the new game, holding false.
  // CheckAndSetHave is what turns it true, so the order of these lines matters.
  EXPECT_FALSE(*calls().HaveList().Find("tel1001"));
  calls().CheckAndSetHave();
  EXPECT_TRUE(*calls().HaveList().Find("tel1001"));
  EXPECT_FALSE(calls().IsNew("tel1001"));
  EXPECT_FALSE(*calls().HaveList().Find("tel1901"));
  EXPECT_FALSE(calls().IsNew());

  Earn("tel1901", 0);  // an entry of 0 earns nothing
  calls().CheckAndSetHave();
  // The second run shows that repeating the check over the 0 entry does not turn it into a had
  // call.
  calls().CheckAndSetHave();
  EXPECT_FALSE(*calls().HaveList().Find("tel1901"));

  Earn("tel1901");
  calls().CheckAndSetHave();
  EXPECT_TRUE(*calls().HaveList().Find("tel1901"));
  EXPECT_TRUE(calls().IsNew("tel1901"));
  EXPECT_TRUE(calls().IsNew());
  EXPECT_FALSE(*calls().HaveList().Find("tel1921")) << "not earned yet";

  calls().ClearNew("tel1901");
  EXPECT_FALSE(calls().IsNew());
  // The gallery entry is still 1 here, so a check that looked at the entry alone would mark the
  // call new again.
  calls().CheckAndSetHave();
  EXPECT_FALSE(calls().IsNew("tel1901")) << "a seen call is left as it is";
  EXPECT_TRUE(*calls().HaveList().Find("tel1901"));
}

TEST_F(CallsTest, TheSaveKeepsHadAndNewOfEveryCall) {
  Earn("tel1901");
  Earn("tel1921");
  calls().CheckAndSetHave();
  // Of the two earned calls one stays new and the other is seen, so the restart must bring back
  // the had and new marks separately.
  calls().ClearNew("tel1921");
  game->Save();
  Restart();
  EXPECT_TRUE(*calls().HaveList().Find("tel1001"));
  EXPECT_TRUE(calls().IsNew("tel1901"));
  EXPECT_TRUE(*calls().HaveList().Find("tel1921"));
  EXPECT_FALSE(calls().IsNew("tel1921"));
  // The earned entries travel in the gallery record's JSON text.
  auto gallery = game->store->GetSaveData<Save::GalleryData>();
  // The two are tel1901 and tel1921. The ordinary tel1001 is had without an entry in the gallery
  // record.
  EXPECT_EQ(gallery->GetCharacterInfo(UIDef::Chara::Zududi).TelephoneFlag->Count(), 2u);
}

TEST_F(CallsTest, BrokenTablesAreErrorsThatNameTheFileAndLine) {
  struct Case {
    const char* text;
    const char* names;
  } cases[] = {
      {"tel1001,,,\ntel1001,,,\n", "TelephoneTable1_TE1:2"},
      {"tel1001,,\n", "needs 4 cells"},
      {"te19,,,\n", "shorter than 6"},
  };
  for (const Case& c : cases) {
    TempDir tables;
    CopyFixtures(tables.path());
    WriteFile(fs::path(tables.path()) / "Data/08Telephone/TelephoneTable1_TE1.csv", c.text);
    game.reset();
    // NewGame is left out, since its Initialize would set up the call manager over the broken
    // table outside the try block.
    game = std::make_unique<CollectionsGame>(saves.path(), tables.path());
    try {
      calls().SetDatData();
      // A load that returns normally falls through to the failure on the next line. The exception
      // is caught by hand because its message is checked too.
      ADD_FAILURE() << c.text;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
    }
  }
}

TEST_F(CallsTest, ReadsACallScriptRowByRow) {
  TelephoneEventMan& script = *game->script;
  script.LoadTelephoneEvent("tel1001");
  const auto& rows = script.EventDataList();
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[0].ID, "0000");
  EXPECT_EQ(rows[0].Command, Command::IncomingUI);
  EXPECT_EQ(rows[0].SoundBGMID, -1);
  EXPECT_EQ(rows[0].SoundSEID, 12);
  EXPECT_EQ(rows[1].Command, Command::Talk);
  EXPECT_EQ(rows[1].Text, "喂？");
  // One voice cell can hold several ids and is read into a list; a row without voices gives an
  // empty list, as row 0 shows.
  EXPECT_EQ(rows[1].SoundVoiceID, (std::vector<std::string>{"v_01", "v_02"}));
  EXPECT_TRUE(rows[0].SoundVoiceID.empty());
  EXPECT_EQ(rows[2].Command, Command::BranchPoint);
  EXPECT_EQ(rows[3].Command, Command::BranchTarget);
  EXPECT_EQ(rows[3].Accumulate3Kan, MainSystem::Persona3Kan::Emotion);
  EXPECT_EQ(rows[3].BranchTargetID, "0010");
  EXPECT_EQ(rows[4].Accumulate3Kan, MainSystem::Persona3Kan::None);
  EXPECT_FLOAT_EQ(rows[6].GeneralTime, 1.5f);
  EXPECT_EQ(rows[7].Command, Command::None) << "\"BGM \" with its blank is no command";
  EXPECT_EQ(rows[7].SoundBGMID, -1);
  EXPECT_EQ(rows[8].Command, Command::End);
  EXPECT_EQ(rows[8].Special, "備註");

  // The nine rows of the earlier call must not survive a failed load, or the old script could be
  // taken for the new one.
  EXPECT_THROW(script.LoadTelephoneEvent("tel9999"), ContentError);
  EXPECT_TRUE(script.EventDataList().empty());
}

TEST_F(CallsTest, AShortScriptRowIsAnError) {
  TempDir tables;
  CopyFixtures(tables.path());
  WriteFile(fs::path(tables.path()) / "Data/08Telephone/TelephoneEvent1_tel1001.csv",
            "0000,会話,,喂？\n");
  // SetUp booted on the fixture folder, so the game is booted again on the copy. Initialize leaves
  // the script manager alone, and the short row is met only when the call is loaded.
  Boot(tables.path());
  try {
    game->script->LoadTelephoneEvent("tel1001");
    ADD_FAILURE();
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("TelephoneEvent1_tel1001:1"), std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace virir::test
