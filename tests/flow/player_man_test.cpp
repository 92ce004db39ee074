/*
 * Checks how the player flags are rebuilt from a CSV table and the bits of a save record. FlagGame
 * starts a new game with a PlayerMan in it. The tests write a table into the asset folder, run the
 * initialization and compare the flags with the record's bits, where a row's position in the table
 * is also its bit number. Later tests change a flag, the character or the table and rebuild, and
 * the last ones read the shipped tables through the same path.
 */
#include "flow/player_man.h"

#include "core/content_error.h"
#include "flow_fixture.h"
#include "save/chara_records.h"
#include "save/system_records.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>

namespace virir::test {
namespace {

using Flags = std::vector<std::pair<std::string, bool>>;

// Copies the flags into a sequence, so a comparison also checks their order, and a list taken
// before a rebuild keeps its old values.
Flags FlagsOf(const PlayerMan& p) { return Flags(p.PlayerFlags().begin(), p.PlayerFlags().end()); }

/// A new game of the first character with a player-flag manager, before its first rebuild.
struct FlagGame : FlowGame {
  // Created by the member initializer, so it already exists when the constructor body starts the
  // new game.
  PlayerMan* flags = world->CreateNode("PlayerMan", common)->Add<PlayerMan>();
  FlagGame() {
    NewGame();
    Step();
  }
  // Asks the store on each call, so a check made after a rebuild sees the record as it is stored
  // then.
  std::shared_ptr<Save::PlayerFlag> Record() { return store->GetSaveData<Save::PlayerFlag>(); }
  // Shared with the stored record, so it outlives the copy that reached it.
  SaveBitFlag& Bits() { return *Record()->Flag; }
};

constexpr std::string_view kTable =
    "ID,Name,,,,Group\n"  // a header line is just another row
    "z00_welcome,歡迎回來,,,,ep00\n"
    "\n"
    ",no id here,,,,\n"
    "z00_health,身體怎麼樣,,,,ep00\r\n"
    "z00m_clear,收到,x,y,z,ep00m";

TEST(PlayerMan, RebuildsTheFlagsFromTheTableAndTheRecordsBits) {
  FlagGame game;
  game.WriteAsset("Data/00Main/PlayerFlag1_flag.csv", kTable);
  // Bit 2 belongs to z00_health: the header is row 0 and z00_welcome row 1, while the blank line
  // and the line without an id take no row. It is set before the rebuild, which has to read it
  // rather than reset it.
  game.Bits().SetFlag(2, true);
  game.Initialize();  // the game-wide state first, then the flags
  EXPECT_EQ(
      FlagsOf(*game.flags),
      (Flags{{"ID", false}, {"z00_welcome", false}, {"z00_health", true}, {"z00m_clear", false}}));
  EXPECT_EQ(game.flags->TableDataListIdx().IndexOf("z00m_clear"), 3);
  EXPECT_EQ(game.flags->TableDataListIdx().at("z00m_clear"), 3);
  ASSERT_EQ(game.flags->TableDataList().size(), 4u);
  EXPECT_EQ(game.flags->TableDataList()[1].Name, "歡迎回來");
  EXPECT_EQ(game.flags->TableDataList()[3].Group, "ep00m");
  // Stored again, for the bits that the reading grew.
  EXPECT_TRUE(game.Record()->IsUpdate);
  EXPECT_TRUE(game.errors.empty());
}

TEST(PlayerMan, ASetFlagIsItsRecordsBitAndAnUnknownIdLastsUntilTheRebuild) {
  FlagGame game;
  game.WriteAsset("Data/00Main/PlayerFlag1_flag.csv", kTable);
  game.Initialize();
  game.flags->OnPlayerFlag("z00_welcome", true);
  game.flags->OnPlayerFlag("not_listed", true);
  EXPECT_TRUE(game.Bits().GetFlag(1));
  EXPECT_TRUE(game.Bits().GetFlag(4));  // after the table's four rows
  EXPECT_TRUE(game.flags->PlayerFlag("not_listed"));
  EXPECT_TRUE(game.Record()->IsUpdate);

  // The rebuild takes its ids from the table alone: z00_welcome comes back true from bit 1, and
  // not_listed is dropped although bit 4 was set for it.
  game.flags->OnTriggerInitialize();
  EXPECT_TRUE(game.flags->PlayerFlag("z00_welcome"));
  EXPECT_FALSE(game.flags->PlayerFlags().contains("not_listed"));
  try {
    (void)game.flags->PlayerFlag("not_listed");
    ADD_FAILURE() << "an unknown id was read";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("not_listed"), std::string::npos);
  }
}

TEST(PlayerMan, TheSecondCharacterReadsTheSecondTable) {
  FlagGame game;
  game.WriteAsset("Data/00Main/PlayerFlag1_flag.csv", kTable);
  game.WriteAsset("Data/00Main/PlayerFlag2_flag.csv", "d00_tower,塔台,,,,ep00\n");
  game.Initialize();
  auto system = game.store->GetSaveData<Save::SystemData>();
  // The number counts from 0, so 1 selects PlayerFlag2. The changed record is stored before the
  // second Initialize, which reads it.
  system->CharacterNoNow = 1;
  game.store->SetSaveData(system);
  game.store->FinishInit();
  game.Initialize();
  EXPECT_EQ(FlagsOf(*game.flags), (Flags{{"d00_tower", false}}));
}

TEST(PlayerMan, ABrokenTableIsReportedAndKeepsTheFlagsItHad) {
  struct Case {
    const char* table;  // null: no table at all
    const char* where;  // the message names it
    size_t rows_kept;
    std::optional<Flags> flags;  // none: the flags from before
  };
  // In the first case row 2 has two cells instead of six, so one row is kept and the map stays
  // untouched. In the second the repeated id is found after all three rows are listed, so the map
  // already holds the new a and b.
  const Case cases[] = {
      {"a,1,,,,g\nb,2\n", "PlayerFlag1_flag:2", 1, std::nullopt},
      // The rows before the second "a" are in the map.
      {"a,1,,,,g\nb,2,,,,g\na,3,,,,g\n", "PlayerFlag1_flag:3: the flag \"a\"", 3,
       Flags{{"a", false}, {"b", false}}},
      {nullptr, "PlayerFlag1_flag: no such table", 4, std::nullopt},
  };
  for (const Case& c : cases) {
    FlagGame game;
    game.WriteAsset("Data/00Main/PlayerFlag1_flag.csv", kTable);
    game.Initialize();
    game.flags->OnPlayerFlag("z00_health", true);
    // Saving leaves the record without a pending update, so the IsUpdate check at the end shows
    // that a failed rebuild stored nothing.
    ASSERT_TRUE(game.store->SaveAll());
    const Flags before = FlagsOf(*game.flags);
    if (c.table)
      game.WriteAsset("Data/00Main/PlayerFlag1_flag.csv", c.table);
    else
      std::filesystem::remove(game.asset_dir / "Data/00Main/PlayerFlag1_flag.csv");
    try {
      game.flags->OnTriggerInitialize();
      ADD_FAILURE() << c.where;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
    }
    EXPECT_EQ(game.flags->TableDataList().size(), c.rows_kept) << c.where;
    EXPECT_EQ(FlagsOf(*game.flags), c.flags.value_or(before)) << c.where;
    EXPECT_FALSE(game.Record()->IsUpdate) << c.where;
  }
}

// The tables the game ships, read by the game's own reader.
TEST(PlayerFlagTables, EveryRowIsAFlagOfSixCellsWithAUniqueId) {
  for (int chara : {0, 1}) {
    FlagGame game;
    game.assets->MountFolder(VIRIR_DATA_DIR);
    game.main->SetCharacterNoNow(chara);
    game.flags->OnTriggerInitialize();
    const auto& rows = game.flags->TableDataList();
    EXPECT_GE(rows.size(), 6u);
    EXPECT_EQ(game.flags->PlayerFlags().size(), rows.size());  // no id twice
    // The pattern wants a lower-case start and an underscore, so a header cell such as "ID" does
    // not match.
    const std::regex id("[a-z][a-z0-9]*_[a-z0-9_]+");
    for (const auto& row : rows) {
      EXPECT_TRUE(std::regex_match(row.ID, id)) << row.ID;  // no header line
      EXPECT_FALSE(row.Name.empty()) << row.ID;
      EXPECT_FALSE(row.Group.empty()) << row.ID;
    }
  }
}

TEST(PlayerFlagTables, TheSecondCharactersTableHoldsTheEarWordingFlags) {
  FlagGame game;
  game.assets->MountFolder(VIRIR_DATA_DIR);
  game.main->SetCharacterNoNow(1);
  game.flags->OnTriggerInitialize();
  EXPECT_TRUE(game.flags->PlayerFlags().contains("fwo2_0100"));
  EXPECT_TRUE(game.flags->PlayerFlags().contains("fwo2_0101"));
}

}  // namespace
}  // namespace virir::test
