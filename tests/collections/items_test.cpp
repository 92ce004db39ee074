// The inventory: counts and their caps, spending by event, the new marks, the item gallery list,
// what the save keeps, and broken tables.

#include "collections_game.h"
#include "platform/temp_dir.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

struct ItemsTest : testing::Test {
  TempDir saves;
  std::unique_ptr<CollectionsGame> game;

  // The old game goes before the new one is built. With the assignment alone, make_unique would
  // finish the second CollectionsGame while the first still lived, and both would work on the same
  // saves folder at once.
  void Boot(const fs::path& tables = FixtureDir()) {
    game.reset();
    game = std::make_unique<CollectionsGame>(saves.path(), tables);
    game->NewGame();
  }
  // Boots again on the same saves folder, so what survives is what game->Save() wrote before the
  // call. Without that save the counts and marks of the running game are lost. Pointers taken from
  // items() earlier die with the old game and have to be fetched again.
  void Restart() {
    game.reset();
    game = std::make_unique<CollectionsGame>(saves.path(), FixtureDir());
    game->Continue();
  }
  ItemMan& items() { return *game->items; }
};

TEST_F(ItemsTest, ReadsTheTableWithItsKindsAndMarks) {
  Boot();
  ASSERT_EQ(items().DataList().size(), 5u);
  const ItemMan::ItemData* key = items().GetItemData("it_key");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->Name, "舊鑰匙");
  EXPECT_EQ(key->ItemType, ItemMan::PossesNum::One);
  EXPECT_TRUE(key->IsKey);
  EXPECT_EQ(key->IconID, "icon_key");
  EXPECT_EQ(key->UseEventIDDuv, "ad2_0101");
  EXPECT_EQ(items().GetItemData("it_shell")->ItemType, ItemMan::PossesNum::Some);
  EXPECT_EQ(items().GetItemData("it_wine_red")->ItemType, ItemMan::PossesNum::Wine);
  EXPECT_EQ(items().GetItemData("nothing"), nullptr);
  EXPECT_EQ(items().GetItemDataFromIcon("icon_letter")->ID, "it_letter");
}

TEST_F(ItemsTest, CountsStayWithinNoneAndFiveWhateverTheType) {
  Boot();
  // count is what the store holds and shown_max what the player is told, and the two may differ:
  // the key given six times is held five times but shown with a maximum of 1. The letter, given
  // once and taken three times, would come to -2 and is held at 0.
  struct Case {
    const char* id;
    int give;
    int take;
    int count;
    int shown_max;
  } cases[] = {
      {"it_shell", 6, 0, 5, 5},   // more than five are dropped
      {"it_key", 6, 0, 5, 1},     // a One item stacks to five too; the player is shown one
      {"it_letter", 1, 3, 0, 1},  // taking from none leaves none
      {"it_wine_white", 2, 1, 1, 1},
  };
  for (const Case& c : cases) {
    // Giving one at a time makes the sixth gift meet a full stack;
    // TheSaveKeepsHadCountAndSeenOfEveryItem gives seven in one call and ends at the same five.
    for (int i = 0; i < c.give; ++i) items().GetItem(c.id, 1);
    // For the rows with nothing to take this varies the count by 0, which must leave it as it is.
    items().VaryItem(c.id, -c.take);
    EXPECT_EQ(items().GetHaveCount(c.id), c.count) << c.id;
    EXPECT_EQ(items().MaxNum(c.id), c.shown_max) << c.id;
    // Having had an item outlasts holding it: the letter is down to 0 here and still counts as
    // had.
    EXPECT_TRUE(items().IsHad(c.id)) << c.id;
    EXPECT_EQ(items().IsHaveCountZero(c.id), c.count == 0) << c.id;
  }
}

TEST_F(ItemsTest, NewUntilSeenAndTakingCountsAsSeeing) {
  Boot();
  EXPECT_FALSE(items().IsNew());
  items().GetItem("it_shell", 1);
  EXPECT_TRUE(items().IsNew());
  items().SetNotNew("it_shell");
  EXPECT_FALSE(items().IsNew());
  items().GetItem("it_shell", 1);
  EXPECT_FALSE(items().IsNew()) << "getting more of a seen item does not make it new again";

  // SetNotNew is not called for the letter, so the mark can have been cleared by nothing but the
  // taking.
  items().GetItem("it_letter", 1);
  items().VaryItem("it_letter", -1);
  EXPECT_FALSE(items().IsNew());
  EXPECT_TRUE(items().IsHaveCountZero("it_letter"));
  EXPECT_TRUE(items().IsHad("it_letter"));
}

TEST_F(ItemsTest, AKeyItemCountsOnlyWhileHeld) {
  Boot();
  EXPECT_FALSE(items().IsHaveKeyItem());
  items().GetItem("it_key", 1);
  EXPECT_TRUE(items().IsHaveKeyItem());
  // The key stays had after it is gone, so IsHaveKeyItem has to go by the count and not by IsHad.
  items().VaryItem("it_key", -1);
  EXPECT_FALSE(items().IsHaveKeyItem());
  EXPECT_TRUE(items().IsHad("it_key"));
}

TEST_F(ItemsTest, AnEventSpendsOneOfEachOfItsItemsForTheCharacterPlayed) {
  Boot();
  items().GetItem("it_key", 2);
  items().GetItem("it_letter", 1);
  items().GetItem("it_shell", 1);
  // Items that no event spends may well have an empty event cell; an empty event id must not match
  // those and spend them.
  items().UseItem("");
  EXPECT_EQ(items().GetHaveCount("it_key"), 2);
  items().UseItem("ad2_0101");  // the second character's event: not the first's
  EXPECT_EQ(items().GetHaveCount("it_key"), 2);
  // This event is named by both the key and the letter: the key goes from 2 to 1, the letter from
  // 1 to 0, and the shell, which it does not name, stays at 1.
  items().UseItem("ad1_0101");
  EXPECT_EQ(items().GetHaveCount("it_key"), 1);
  EXPECT_EQ(items().GetHaveCount("it_letter"), 0);
  EXPECT_EQ(items().GetHaveCount("it_shell"), 1);
  items().UseItem("ad1_0101");  // none left of the letter: it stays at none
  EXPECT_EQ(items().GetHaveCount("it_letter"), 0);
}

TEST_F(ItemsTest, SpendingAWineMarksEveryWineSeenUntilTheNextLoad) {
  Boot();
  items().GetItem("it_wine_red", 1);
  items().GetItem("it_wine_white", 1);
  // The event spends the red wine. In the running game the white one loses its new mark along with
  // it, which is why IsNew() is false for the whole inventory.
  items().UseItem("ad1_0201");
  EXPECT_FALSE(items().IsNew());
  game->Save();
  Restart();
  EXPECT_TRUE(items().GetItemData("it_wine_red")->IsNotNew);
  // The mark on the white wine lasts no longer than the session: the save holds it as unseen, so
  // it is new again after the restart, while the wine that was really spent stays seen.
  EXPECT_FALSE(items().GetItemData("it_wine_white")->IsNotNew);
  EXPECT_TRUE(items().IsNew());
}

TEST_F(ItemsTest, TheSaveKeepsHadCountAndSeenOfEveryItem) {
  Boot();
  // The items go into the save with different histories: the shell over its cap and unseen, the
  // key had, spent and thereby seen, the letter held, and the red wine never received. A save that
  // mixed up had, count and seen would fail on one of them.
  items().GetItem("it_shell", 7);
  items().GetItem("it_key", 1);
  items().VaryItem("it_key", -1);
  items().GetItem("it_letter", 1);
  game->Save();
  Restart();
  EXPECT_EQ(items().GetHaveCount("it_shell"), 5);
  EXPECT_FALSE(items().GetItemData("it_shell")->IsNotNew);
  EXPECT_TRUE(items().IsHad("it_key"));
  EXPECT_EQ(items().GetHaveCount("it_key"), 0);
  EXPECT_TRUE(items().GetItemData("it_key")->IsNotNew);
  EXPECT_EQ(items().GetHaveCount("it_letter"), 1);
  EXPECT_FALSE(items().IsHad("it_wine_red"));
}

TEST_F(ItemsTest, AnUnknownItemIsAContentErrorThatChangesNothing) {
  Boot();
  // Counted after the boot, so that errors already noted by then cannot pass for the one expected
  // here.
  const size_t before = game->errors.size();
  // An unknown id is noted in game->errors and the call returns, unlike a broken table, which
  // throws. Play goes on, and the queries below answer as for an item never received.
  items().GetItem("it_none", 1);
  items().VaryItem("it_none", -1);
  EXPECT_FALSE(items().IsHad("it_none"));
  EXPECT_TRUE(items().IsHaveCountZero("it_none"));
  EXPECT_FALSE(items().IsNew());
  ASSERT_GT(game->errors.size(), before);
  EXPECT_NE(game->errors.back().find("it_none"), std::string::npos);
}

TEST_F(ItemsTest, TheGalleryListIsTheCharactersAndNamesEachPicturesKind) {
  Boot();
  const auto& list = items().GalleryDataList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].GalleryType, ItemMan::ItemGalleryType::Still);
  EXPECT_EQ(list[1].GalleryType, ItemMan::ItemGalleryType::CutIn);
  EXPECT_EQ(list[2].GalleryType, ItemMan::ItemGalleryType::None);
  EXPECT_EQ(items().GetGalleryData("it_key")->ImageID, "cut_key");
  // The red wine is a known item but belongs to the second character's list, so the lookup finds
  // nothing until the character changes below.
  EXPECT_EQ(items().GetGalleryData("it_wine_red"), nullptr);

  auto system = game->store->GetSaveData<Save::SystemData>();
  system->CharacterNoNow = 1;
  game->store->SetSaveData(system);
  // Storing the new character does not rebuild the list by itself in this test; the initialization
  // is run again to read the list for CharacterNoNow 1.
  items().OnTriggerInitialize();
  ASSERT_EQ(items().GalleryDataList().size(), 1u);
  EXPECT_EQ(items().GalleryDataList()[0].ID, "it_wine_red");
}

TEST_F(ItemsTest, BrokenTablesAreErrorsThatNameTheFileAndLine) {
  struct Case {
    const char* file;
    const char* text;
    const char* names;
  } cases[] = {
      {"Data/00Main/Item_Item1.csv", "ID,Name,Type\nit_a,甲,\nit_a,乙,\n", "listed twice"},
      {"Data/00Main/Item_Item1.csv", "ID,Name,Type\nit_a\n", "Item_Item1:2"},
      {"Data/00Main/Item_ItemList1.csv", "ID,ImageID\nit_ghost,cut\n", "it_ghost"},
  };
  for (const Case& c : cases) {
    TempDir tables;
    // All the good tables are copied first and one is then overwritten, so the error can come from
    // no other table.
    CopyFixtures(tables.path());
    WriteFile(fs::path(tables.path()) / c.file, c.text);
    game.reset();
    game = std::make_unique<CollectionsGame>(saves.path(), tables.path());
    try {
      game->items->OnTriggerInitialize();
      // Reached when nothing was thrown: a broken table that loads quietly fails the test.
      ADD_FAILURE() << c.text;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
    }
  }
  // With no tables at all the load must throw too, and not leave an empty inventory.
  TempDir empty;
  game.reset();
  game = std::make_unique<CollectionsGame>(saves.path(), empty.path());
  EXPECT_THROW(game->items->OnTriggerInitialize(), ContentError);
}

}  // namespace
}  // namespace virir::test
