/*
 * Checks how AdventureEventMan finds, reads and rejects the rows of event scripts and shop texts.
 * The tests that load build a LoaderWorld over a temporary folder, write their files into it, call
 * a loader and then compare the rows kept in the manager and the messages gathered in errors.
 * ConvID, ParseCommand and ReadRow are static, so the tests for names, words and columns need no
 * world.
 */
#include "adventure/adventure_event_man.h"

#include "core/text_asset.h"
#include "engine/assets/assets.h"
#include "engine/scene/registry.h"
#include "platform/temp_dir.h"
#include "script_writer.h"

#include <gtest/gtest.h>

#include <memory>

namespace virir::test {
namespace {

using Man = AdventureEventMan;
using Cmd = Man::EventCommand;

// A world with the script loader alone, over a folder of scripts that each test writes.
struct LoaderWorld {
  // Members are destroyed in reverse order, so the world goes before the assets and the registry
  // it was built with, and the folder goes last.
  TempDir dir;
  ComponentRegistry registry;
  std::unique_ptr<Assets> assets = std::make_unique<Assets>();
  std::unique_ptr<World> world;
  std::vector<std::string> errors;
  Man* man = nullptr;

  LoaderWorld() {
    // Both clocks stand still, at zero and at the epoch, so no result depends on when the test
    // runs.
    world = std::make_unique<World>(
        registry,
        Clocks{[] { return 0.0; }, [] { return std::chrono::system_clock::time_point{}; }}, 1);
    // Set before the folder is mounted and the manager added, so errors from those steps are
    // gathered too.
    world->on_error = [this](const std::string& m) { errors.push_back(m); };
    assets->MountFolder(dir.path());
    RegisterTextAssetLoader(*assets);
    assets->AttachTo(*world);
    man = world->CreateNode("Adventure")->Add<Man>();
  }
  // Gives the IDs in row order, so that one comparison checks which rows were kept and their
  // sequence.
  std::vector<std::string> Ids() const {
    std::vector<std::string> out;
    for (const auto& r : man->EventCommandList()) out.push_back(r.ID);
    return out;
  }
};

// The event te1_0002 starts at row 002000, and reading stops before 003000, where the next event
// starts. The row without an ID in between does not end the event: it is kept in its place with
// its text.
TEST(AdventureEventMan, ReadsOneEventOfAFileUpToTheNextEventStart) {
  LoaderWorld w;
  WriteScript(w.dir.path(), "AdventureEvent1_te1_0_S",
              {ScriptLine({{kId, "001000"}, {kCommand, "会話"}}), ScriptLine({{kId, "001001"}}),
               ScriptLine({{kId, "002000"}, {kCommand, "会話"}, {kText, "二的開頭"}}),
               ScriptLine({{kId, ""}, {kText, "沒有編號的一行"}}), ScriptLine({{kId, "002010"}}),
               ScriptLine({{kId, "003000"}}), ScriptLine({{kId, "003001"}, {kEnd, "終了"}})});
  w.man->LoadEventCommand("te1_0002", Man::EventType::Adventure);
  EXPECT_EQ(w.Ids(), (std::vector<std::string>{"002000", "", "002010"}));
  EXPECT_EQ(w.man->EventCommandList()[1].Text, "沒有編號的一行");
  EXPECT_EQ(w.man->CurrentLoadID(), "te1_0002");

  // The last event of a file has no later start to stop at, so its rows run to the end of the
  // file. A world of its own keeps this script apart from the one above, which has the same name.
  LoaderWorld last;
  WriteScript(last.dir.path(), "AdventureEvent1_te1_0_S",
              {ScriptLine({{kId, "002000"}}), ScriptLine({{kId, "003000"}}),
               ScriptLine({{kId, "003001"}, {kEnd, "終了"}})});
  last.man->LoadEventCommand("te1_0003", Man::EventType::Adventure);
  EXPECT_EQ(last.Ids(), (std::vector<std::string>{"003000", "003001"}));
  EXPECT_TRUE(last.man->EventCommandList()[1].IsEnd);
  EXPECT_TRUE(w.errors.empty() && last.errors.empty());
}

// The last three characters of the ID and "000" make the first row: so2_1200 gives 200000. For
// walk and present events a "9" at the head of those three changes the file to the shared ss1 or
// ss2, whose name leaves out the character number; su2_a950 thus reads AdventureEvent2_ss2_S from
// row 950000.
TEST(AdventureEventMan, NamesTheFileAndFirstRowOfAnEvent) {
  struct Case {
    const char* id;
    Man::EventType type;
    int chara;
    const char* file;
    const char* row;
  } cases[] = {
      {"so1_0001", Man::EventType::Scenario, 0, "ScenarioEvent1_so1_0_S", "001000"},
      {"so2_1200", Man::EventType::Scenario, 1, "ScenarioEvent2_so2_1_S", "200000"},
      {"su1_9945", Man::EventType::Adventure, 0, "AdventureEvent1_ss1_S", "945000"},
      {"su2_a950", Man::EventType::Adventure, 1, "AdventureEvent2_ss2_S", "950000"},
      {"pr1_1903", Man::EventType::Present, 0, "PresentEvent1_ss1_S", "903000"},
      // Only walk and present events move a "9" to the shared file.
      {"vs1_0901", Man::EventType::PreVisit, 0, "ScenarioEvent1_vs1_0_S", "901000"},
      {"vs1_0901", Man::EventType::AfterVisit, 0, "ScenarioEvent1_vs1_0_S", "901000"},
  };
  for (const Case& c : cases) {
    const auto at = Man::ConvID(c.id, c.type, c.chara);
    // Ends the test if there is no result, since the next two lines read through the optional.
    ASSERT_TRUE(at) << c.id;
    EXPECT_EQ(at->file, c.file) << c.id;
    EXPECT_EQ(at->firstRowID, c.row) << c.id;
  }
  // With a single character after the underscore there are too few for a row number, and the
  // result is empty.
  EXPECT_FALSE(Man::ConvID("so1_0", Man::EventType::Scenario, 0));
}

TEST(AdventureEventMan, ReadsEveryCommandWordAndColumn) {
  // The match is exact: a trailing space makes a known word None. The black fades are accepted
  // with narrow and with wide brackets, the white ones with wide brackets alone.
  const std::pair<const char*, Cmd> words[] = {
      {"会話", Cmd::Talk},
      {"選択分岐", Cmd::BranchPoint},
      {"固定選択", Cmd::BranchFixed},
      {"周回分岐", Cmd::BranchLoop},
      {"周回終了", Cmd::BranchLoopEnd},
      {"分岐先", Cmd::BranchTarget},
      {"合流", Cmd::Junction},
      {"フェードイン(黒)", Cmd::FadeInB},
      {"フェードイン（黒）", Cmd::FadeInB},
      {"フェードイン（白）", Cmd::FadeInW},
      {"フェードイン(白)", Cmd::None},
      {"フェードアウト(黒)", Cmd::FadeOutB},
      {"フェードアウト（黒）", Cmd::FadeOutB},
      {"フェードアウト（白）", Cmd::FadeOutW},
      {"フェードアウト(白)", Cmd::None},
      {"点滅フェード", Cmd::FadeFlash},
      {"背景クロスフェード", Cmd::FadeBGCross},
      {"背景絵のみ表示", Cmd::BGOnly},
      {"BGM", Cmd::BGM},
      {"SE", Cmd::SE},
      {"待機", Cmd::Wait},
      {"", Cmd::None},
      {"会話 ", Cmd::None},
  };
  for (const auto& [word, command] : words) EXPECT_EQ(Man::ParseCommand(word), command) << word;

  std::vector<std::string> cells(36);
  // The cells hold values that differ from one another, so a column read from the wrong place
  // fails an expectation.
  const ScriptRow filled = {{kId, "001020"},
                            {kCommand, "会話"},
                            {5, "作者用"},
                            {kSpeaker, "林醫師"},
                            {kText, "你好"},
                            {kEnd, "終了"},
                            {kBranchTarget, "b"},
                            {kJunction, "j"},
                            {kFlag, "PL_01"},
                            {kKan, "直観"},
                            {kKou, "内向"},
                            {kJung, "外向_感覚"},
                            {kType, "恋愛"},
                            {kNpc, "ID_npc0_0200"},
                            {kNpcDirection, "グレー"},
                            {kWindow, "item_ID_0001"},
                            {kWindowDirection, "切り替え"},
                            {kBg, "bg_park"},
                            {kBgDirection, "セピア"},
                            {kTime, "1.5"},
                            {kBgm, "3"},
                            {kSe, "214"},
                            {kVoice, "v1"},
                            {kVoice + 1, "v2"},
                            {kSpecial, "名前入力"}};
  const std::string line = ScriptLine(filled);
  std::vector<std::string> split;
  // Splits at each comma and knows no quoting, so no cell above may contain one. Empty cells
  // between two commas are kept, which holds the column numbers in place. At the last cell find
  // returns npos, and the oversized length makes substr take the rest of the line.
  for (size_t at = 0;;) {
    const size_t comma = line.find(',', at);
    split.push_back(line.substr(at, comma - at));
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  const AdventureEventData d = Man::ReadRow(TableRow(split, "f", 1));
  EXPECT_EQ(d.Name, "作者用");
  EXPECT_EQ(d.SpeakerName, "林醫師");
  EXPECT_TRUE(d.IsEnd);
  EXPECT_EQ(d.BranchTargetID, "b");
  EXPECT_EQ(d.JunctionID, "j");
  EXPECT_EQ(d.PLFlagID, "PL_01");
  EXPECT_EQ(d.Accumulate3Kan, MainSystem::Persona3Kan::Intuition);
  EXPECT_EQ(d.Accumulate2Kou, MainSystem::Persona2Kou::Introvert);
  EXPECT_EQ(d.AccumulateJung, MainSystem::PersonaJung::ExtroSensation);
  EXPECT_EQ(d.Accumulate2Type, MainSystem::Persona2Type::Romance);
  EXPECT_EQ(d.NPCID, "ID_npc0_0200");
  EXPECT_EQ(d.NPCDirection, Man::NPCDirection::Grayout);
  EXPECT_EQ(d.WindowID, "item_ID_0001");
  EXPECT_EQ(d.WindowDirection, Man::WindowDirection::Change);
  EXPECT_EQ(d.BGID, "bg_park");
  EXPECT_EQ(d.BGDirection, Man::BGDirection::Sepia);
  EXPECT_FLOAT_EQ(d.GeneralTime, 1.5f);
  EXPECT_EQ(d.SoundBGMID, 3);
  EXPECT_EQ(d.SoundSEID, 214);
  EXPECT_EQ(d.SoundVoiceID[0], "v1");
  EXPECT_EQ(d.SoundVoiceID[1], "v2");
  // The third voice cell was left out of the row and reads as an empty string.
  EXPECT_EQ(d.SoundVoiceID[2], "");
  EXPECT_EQ(d.SpecialOrder, "名前入力");

  // Cells that do not parse give the defaults.
  const AdventureEventData empty =
      Man::ReadRow(TableRow(std::vector<std::string>(36, "x"), "f", 2));
  // The default depends on the field: None for the command and the persona values, Num for the
  // three directions, 0 for the time and -1 for the two sound numbers.
  EXPECT_EQ(empty.Command, Cmd::None);
  // The end cell holds "x" here, so a filled cell is not enough: it takes the right word to set
  // IsEnd.
  EXPECT_FALSE(empty.IsEnd);
  EXPECT_EQ(empty.Accumulate3Kan, MainSystem::Persona3Kan::None);
  EXPECT_EQ(empty.AccumulateJung, MainSystem::PersonaJung::None);
  EXPECT_EQ(empty.NPCDirection, Man::NPCDirection::Num);
  EXPECT_EQ(empty.WindowDirection, Man::WindowDirection::Num);
  EXPECT_EQ(empty.BGDirection, Man::BGDirection::Num);
  EXPECT_EQ(empty.GeneralTime, 0);
  EXPECT_EQ(empty.SoundBGMID, -1);
  EXPECT_EQ(empty.SoundSEID, -1);
}

TEST(AdventureEventMan, AShortOrBlankRowIsAnErrorWithItsLineAndLoadsNothing) {
  // Tries a row cut short and then an empty line, each in a fresh world so that the errors of one
  // do not count for the other.
  for (const std::string& broken : {ScriptLine({{kId, ""}}, 20), std::string()}) {
    LoaderWorld w;
    WriteScript(w.dir.path(), "ScenarioEvent1_so1_0_S",
                {ScriptLine({{kId, "001000"}}), broken, ScriptLine({{kId, "001002"}})});
    w.man->LoadEventCommand("so1_0001", Man::EventType::Scenario);
    // A good row stands before the broken one, so the empty list shows that rows already read are
    // dropped too.
    EXPECT_TRUE(w.man->EventCommandList().empty());
    ASSERT_EQ(w.errors.size(), 1u);
    // Lines count from 1, and the broken row is the second.
    EXPECT_NE(w.errors[0].find("ScenarioEvent1_so1_0_S:2"), std::string::npos) << w.errors[0];
  }
  // A missing script or first row loads nothing, quietly: the event then ends without rows.
  LoaderWorld none;
  // The first load runs before the script is written and meets no file; the second meets a file
  // that lacks the row 001000.
  none.man->LoadEventCommand("so1_0001", Man::EventType::Scenario);
  WriteScript(none.dir.path(), "ScenarioEvent1_so1_0_S", {ScriptLine({{kId, "002000"}})});
  none.man->LoadEventCommand("so1_0001", Man::EventType::Scenario);
  EXPECT_TRUE(none.man->EventCommandList().empty());
  EXPECT_TRUE(none.errors.empty());
}

TEST(AdventureEventMan, ReadsTheShopTextsOfOnePlaceUpToItsLeavingLine) {
  // Shop texts have a folder and a layout of their own: an ID, the text and a mark for the leaving
  // line.
  const auto write = [](const TempDir& dir, std::vector<std::string> lines) {
    const auto path =
        std::filesystem::path(dir.path()) / "Data/02Adventure/AdventureShopText_shop_tx.csv";
    // An output stream does not create missing folders, so the path has to exist before the file
    // is opened.
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps the line ends as a bare "\n" on each platform.
    std::ofstream out(path, std::ios::binary);
    for (const auto& l : lines) out << l << "\n";
  };
  LoaderWorld w;
  write(w.dir, {"10000,歡迎光臨,", "10001,今天的菜單,", "10002,慢走,退出時", "20000,雜貨店,",
                "20001,再來喔,退出時"});
  // With true, reading starts at 10000 and ends with the row marked "退出時". That row is itself
  // kept, and the rows of the other place from 20000 on are left out.
  w.man->LoadShopText(true);
  EXPECT_EQ(w.man->ShopTexts(),
            (std::map<std::string, std::string>{
                {"10000", "歡迎光臨"}, {"10001", "今天的菜單"}, {"10002", "慢走"}}));
  LoaderWorld shop;
  // Two faults in one file: the ID 20000 comes twice, and no row carries the leaving mark.
  write(shop.dir, {"10000,歡迎光臨,", "20000,雜貨店,", "20000,又一次,", "20001,再來喔,"});
  shop.man->LoadShopText(false);
  // The first text of a repeated ID stays.
  EXPECT_EQ(shop.man->ShopTexts().at("20000"), "雜貨店");
  ASSERT_EQ(shop.errors.size(), 2u);
  EXPECT_NE(shop.errors[0].find("shop_tx:3"), std::string::npos) << shop.errors[0];
  EXPECT_NE(shop.errors[1].find("退出時"), std::string::npos) << shop.errors[1];
}

}  // namespace
}  // namespace virir::test
