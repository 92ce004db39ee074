// The catalogue: both characters' rows in one list, look-ups by the id of what a row stands for,
// the readings of its cells, and a missing table.

#include "collections_game.h"
#include "platform/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace virir::test {
namespace {

// The game's initializer uses the path of the saves folder, which must therefore be declared
// first. No new game is started, because the rows are there once the constructor has stepped the
// world.
struct CatalogueTest : testing::Test {
  TempDir saves;
  std::unique_ptr<CollectionsGame> game =
      std::make_unique<CollectionsGame>(saves.path(), FixtureDir());
  ShopItemMan& shop() { return *game->shop; }
};

TEST_F(CatalogueTest, LoadsBothTablesAtStartInTheirOrder) {
  // Loaded when the manager starts, before anything asks.
  const auto& all = shop().AllDataList();
  // Four rows of the first table come first and two of the second follow, so index 4 is the second
  // table's first row.
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(all[0].ID, "sh1_001");
  EXPECT_EQ(all[4].ID, "sh2_001");
  EXPECT_EQ(all[4].Chara, UIDef::Chara::Duv);

  const ShopItemMan::Data& visit = all[1];
  EXPECT_EQ(visit.Content, UIDef::ContentType::ExtraVisitation);
  // The slash and the n are expected to stay in the name as two plain characters.
  EXPECT_EQ(visit.ContentName, "海邊/n面會");
  EXPECT_EQ(visit.ContentInfo, "和zav先生一起去海邊。") << "tags are expanded as the row is read";
  EXPECT_EQ(visit.EtcID, "menkai1_x01");
  EXPECT_EQ(visit.VisitType, UIDef::VisitationType::Pure);
  EXPECT_EQ(visit.ScenarioID, "ev1_0250");
  EXPECT_EQ(all[0].ProductID, ShopItemMan::kBonus) << "read lower-cased";
  EXPECT_EQ(all[0].Content, UIDef::ContentType::TelephoneEvent);
  EXPECT_EQ(all[2].Content, UIDef::ContentType::Accessory);
  EXPECT_EQ(all[5].Content, UIDef::ContentType::SpecialVisitation);
}

TEST_F(CatalogueTest, TheCharactersRowsFollowTheCharacterPlayed) {
  ASSERT_EQ(shop().CharaDataList().size(), 4u);
  game->main->SetCharacterNoNow(1);
  // The list is asked for again after the switch to character 1, and now holds the other two of
  // the six rows.
  const auto rows = shop().CharaDataList();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].ID, "sh2_001");
  EXPECT_EQ(rows[1].ID, "sh2_002");
  // Both tables use acc_01: the first table's row answers, whoever is played.
  EXPECT_EQ(shop().GetDataFromEtcID("acc_01")->ID, "sh1_003");
  EXPECT_EQ(shop().GetDataFromEtcID("nothing"), nullptr);
}

TEST_F(CatalogueTest, TellsExtraVisitsApartAndNumbersScenarioIds) {
  EXPECT_TRUE(shop().IsExtendVistFromEtcID("menkai1_x01"));
  EXPECT_FALSE(shop().IsExtendVistFromEtcID("acc_01"));
  // Only the digits after the underscore count: "ev1_0561" gives 561, without the 1 before it.
  // Text that yields no number, such as "05x1" or nothing at all, gives -1.
  EXPECT_EQ(ShopItemMan::ToInt("ev1_0561"), 561);
  EXPECT_EQ(ShopItemMan::ToInt("ev1_05x1"), -1);
  EXPECT_EQ(ShopItemMan::ToInt("ev"), -1);
  EXPECT_EQ(ShopItemMan::ToInt(""), -1);
}

TEST_F(CatalogueTest, AMissingTableIsAnErrorWithItsName) {
  TempDir tables;
  CopyFixtures(tables.path());
  // Only the second table is removed, yet the list must end up empty: the rows of the first are
  // not kept on their own.
  fs::remove(fs::path(tables.path()) / "Data/30Shop/ShopList2_duv.csv");
  game.reset();
  game = std::make_unique<CollectionsGame>(saves.path(), tables.path());
  EXPECT_TRUE(shop().AllDataList().empty());
  // At start the failure does not leave the constructor but is collected through the world's error
  // handler. Calling Load directly, as below, throws it to the caller.
  EXPECT_TRUE(std::any_of(game->errors.begin(), game->errors.end(), [](const std::string& e) {
    return e.find("ShopList2_duv: no such table") != std::string::npos;
  }));
  EXPECT_THROW(shop().Load(), ContentError);
}

}  // namespace
}  // namespace virir::test
