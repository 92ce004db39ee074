// The stills store: collecting, the new marks, what the save keeps per character, and broken
// tables.

#include "collections_game.h"
#include "platform/temp_dir.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

// Boots a new game for each test and can boot again on the same saves folder. stills() asks the
// current game every time, so it stays valid after a Restart, while a reference kept from before
// would not.
struct StillsTest : testing::Test {
  TempDir saves;
  std::unique_ptr<CollectionsGame> game;

  void SetUp() override {
    game = std::make_unique<CollectionsGame>(saves.path(), FixtureDir());
    game->NewGame();
  }
  void Restart() {
    game.reset();
    game = std::make_unique<CollectionsGame>(saves.path(), FixtureDir());
    game->Continue();
  }
  StillMan& stills() { return *game->stills; }
  // Dereferences the flag it finds, so the id must be in the table of the character now loaded;
  // st_1001 can be asked for only after the switch to the second character.
  bool Got(const std::string& id) { return *stills().StillFlags().Find(id); }
};

TEST_F(StillsTest, CollectingMakesAStillGotAndNewUntilSeen) {
  ASSERT_EQ(stills().TableDataList().size(), 3u);
  // The index is the row's place counted from 0, so the third still has 2.
  EXPECT_EQ(*stills().TableDataListIdx().Find("st_0003"), 2);
  EXPECT_FALSE(stills().IsNew());
  stills().GetStill("st_0002");
  EXPECT_TRUE(Got("st_0002"));
  EXPECT_TRUE(stills().IsNew("st_0002"));
  EXPECT_TRUE(stills().IsNew());
  stills().SetNew("st_0002");  // the name says new; it means seen
  EXPECT_FALSE(stills().IsNew());
  stills().GetStill("st_0002");
  EXPECT_FALSE(stills().IsNew("st_0002")) << "collecting a got still leaves it seen";

  stills().GetStill("st_none");
  stills().SetNew("st_none");
  EXPECT_FALSE(stills().IsNew("st_none"));
  // An unknown id must not slip into the flags as a new entry: three rows, three flags.
  EXPECT_EQ(stills().StillFlags().size(), 3u);
}

TEST_F(StillsTest, TheSaveKeepsEachCharactersStillsApart) {
  stills().GetStill("st_0001");
  stills().GetStill("st_0003");
  stills().SetNew("st_0003");
  game->Save();
  Restart();
  EXPECT_TRUE(Got("st_0001"));
  EXPECT_TRUE(stills().IsNew("st_0001"));
  EXPECT_FALSE(Got("st_0002"));
  EXPECT_TRUE(Got("st_0003"));
  EXPECT_FALSE(stills().IsNew("st_0003"));

  // The second character reads its own table and its own half of the gallery record.
  auto system = game->store->GetSaveData<Save::SystemData>();
  system->CharacterNoNow = 1;
  game->store->SetSaveData(system);
  // Reads the table again for the character just stored; until then the first character's three
  // stills are still loaded.
  stills().OnTriggerInitialize();
  ASSERT_EQ(stills().TableDataList().size(), 1u);
  EXPECT_FALSE(Got("st_1001"));
  stills().GetStill("st_1001");
  auto gallery = game->store->GetSaveData<Save::GalleryData>();
  // Flags are numbered by row, so st_1001 and st_0001 both own flag 0, each in its character's
  // half. Flag 1 is st_0002, never collected. The record already holds st_1001 without a
  // game->Save(), so GetStill itself writes to the store.
  EXPECT_TRUE(gallery->GetCharacterInfo(UIDef::Chara::Duv).StillFlag->GetFlag(0));
  EXPECT_TRUE(gallery->GetCharacterInfo(UIDef::Chara::Zududi).StillFlag->GetFlag(0));
  EXPECT_FALSE(gallery->GetCharacterInfo(UIDef::Chara::Zududi).StillFlag->GetFlag(1));
}

TEST_F(StillsTest, BrokenTablesAreErrorsThatNameTheFileAndLine) {
  struct Case {
    const char* text;
    const char* names;
  } cases[] = {
      {"st_0001,ses_0001\nst_0001,ses_0002\n", "StillTable1_still1:2"},
      {"st_0001\n", "needs 2 cells"},
  };
  for (const Case& c : cases) {
    TempDir tables;
    CopyFixtures(tables.path());
    WriteFile(fs::path(tables.path()) / "Data/10Gallery/StillTable1_still1.csv", c.text);
    game.reset();
    game = std::make_unique<CollectionsGame>(saves.path(), tables.path());
    try {
      // Called directly so that the ContentError reaches the test.
      stills().SetDatData();
      ADD_FAILURE() << c.text;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace virir::test
