#include "engine/ui/text.h"
#include "flow/main_system.h"
#include "flow/player_man.h"
#include "save/chara_records.h"
#include "save/system_records.h"
#include "ui/text_animation.h"
#include "ui/translate.h"
#include "ui/yxk_key_text.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

using Define = ColorDefine::Define;

constexpr std::string_view kTexts =
    "\xEF\xBB\xBF"  // a byte-order mark is accepted
    "yxk_hello,こんにちは,你好\n"
    "yxk_empty,空,\n"
    "yxk_cut,前,前半,後半\n"
    "yxk_lines,一<br>二,第一行<br>第二行\r\n"
    "yxk_cs_TextReplace_san,さん,桑\n"
    "yxk_cs_TextReplace_jam,ちゃん,小\n"
    "yxk_cs_textReplace_zududi1,,祖杜迪先生\n"
    "yxk_cs_textReplace_zududi3,,祖杜迪\n"
    "yxk_cs_textReplace_zududi6,,植物學家\n"
    "yxk_cs_textReplace_duv1,,杜夫先生\n"
    "yxk_cs_textReplace_duv4,,阿杜\n"
    "yxk_cs_textReplace_EarRingFlag,,耳夾\n"
    "yxk_cs_textReplace_PierceFlag,,耳釘";

std::string Key(std::string_view key) { return localization::GetInstance().getKey(key); }

TEST(Localization, AnswersTheThirdCellAndTheKeyItselfForAnUnknownKey) {
  UiGame game(kTexts);
  EXPECT_EQ(Key("yxk_hello"), "你好");
  EXPECT_EQ(localization::GetInstance().Result(), "你好");
  EXPECT_EQ(Key("yxk_cut"), "前半");                // a comma ends the cell
  EXPECT_EQ(Key("yxk_lines"), "第一行<br>第二行");  // only the labels expand breaks
  EXPECT_TRUE(game.errors.empty());

  // A miss shows the key, not the text of the look-up before it, and is reported once.
  EXPECT_EQ(Key("yxk_nothing"), "yxk_nothing");
  EXPECT_EQ(Key("yxk_nothing"), "yxk_nothing");
  ASSERT_EQ(game.errors.size(), 1u);
  EXPECT_NE(game.errors[0].find("yxk_nothing"), std::string::npos);
  EXPECT_EQ(localization::GetInstance().Result(), "第一行<br>第二行");

  // An empty cell is a hit.
  EXPECT_EQ(Key("yxk_empty"), "");
  EXPECT_EQ(localization::GetInstance().Result(), "");
}

TEST(Localization, ARepeatedKeyStopsTheLoadThereAndAShortLineLoadsNothing) {
  UiGame game("yxk_a,,甲\nyxk_b,,乙\nyxk_a,,丙\nyxk_c,,丁\n");
  EXPECT_EQ(Key("yxk_b"), "乙");
  EXPECT_EQ(Key("yxk_a"), "甲");
  EXPECT_EQ(Key("yxk_c"), "yxk_c");  // after the repeat: missing for the rest of the run
  ASSERT_GE(game.errors.size(), 1u);
  EXPECT_NE(game.errors[0].find("Key yxk_a"), std::string::npos) << game.errors[0];

  UiGame short_line("yxk_a,,甲\nyxk_b,乙\n");
  EXPECT_EQ(Key("yxk_a"), "yxk_a");
  EXPECT_NE(short_line.errors[0].find(":2:"), std::string::npos) << short_line.errors[0];
  // Not loaded, so the next look-up reads the table again.
  short_line.WriteAsset("Data/51Yxk/Yxk_key_info.csv", "yxk_a,,甲\n");
  EXPECT_EQ(Key("yxk_a"), "甲");
}

TEST(Localization, ALabelTakesTheTextOfItsKeyWithItsBreaksWhenCreated) {
  UiGame game(kTexts);
  Node* node = game.world->CreateNode("Label");
  node->SetActive(false);
  auto* text = node->Add<Text>();
  node->Add<YxkKeyText>()->mKey = "yxk_lines";
  EXPECT_EQ(text->GetText(), "");
  node->SetActive(true);
  EXPECT_EQ(text->GetText(), "第一行\n第二行");
}

TEST(Translate, LabelsEachValueAndLeavesNoneEmpty) {
  EXPECT_EQ(Translate::TranslatePersona(MainSystem::Persona3Kan::Intuition), "直観（３感）");
  EXPECT_EQ(Translate::TranslatePersona(MainSystem::Persona3Kan::None), "");
  EXPECT_EQ(Translate::TranslatePersona(MainSystem::Persona2Kou::Introvert), "内向（２向）");
  EXPECT_EQ(Translate::TranslatePersona(MainSystem::PersonaJung::IntroIntuition),
            "内向直観（ユング）");
  EXPECT_EQ(Translate::TranslatePersona(MainSystem::Persona2Type::Romance), "恋愛（２タイプ）");
  EXPECT_EQ(Translate::TranslatePersona(MainSystem::PersonaAction::NoProvoking),
            "あおらない（面会行動）");
  EXPECT_EQ(Translate::TranslatePersona(MainSystem::EndingPoint::B), "エンディングポイント : B");
  EXPECT_EQ(Translate::TranslatePersona(MainSystem::EndingPoint(9)), "9");
}

TEST(ColorMan, GivesTheEntryByPositionAndReportsAMissingOne) {
  UiGame game;
  CDB_Resource table;
  table.DB.resize(2);
  table.DB[1].r = 0x12;
  table.DB[1].g = 0xAB;
  table.DB[1].b = 0x00;
  game.WriteAsset("Data/CDB_Resource.bytes", nrbf::WriteGraph(table));
  const ColorMan& colors = ColorMan::Get();
  EXPECT_EQ(colors.GetStringHEX(Define::fadeblack), "12AB00FF");
  EXPECT_EQ(colors.GetColor32(Define::test), (Color32{0, 0, 0, 255}));  // a new entry
  EXPECT_FLOAT_EQ(colors.GetColor(Define::fadeblack).g, 0xAB / 255.0f);
  EXPECT_EQ(ColorMan::Color32ToStringHEX({255, 255, 255, 255}), "FFFFFFFF");
  EXPECT_TRUE(game.errors.empty());

  EXPECT_EQ(colors.GetStringHEX(Define::UI_Dialog_03), "FFFFFFFF");
  EXPECT_EQ(colors.GetStringHEX(Define::UI_Dialog_03), "FFFFFFFF");
  ASSERT_EQ(game.errors.size(), 1u);
  EXPECT_NE(game.errors[0].find("UI_Dialog_03"), std::string::npos) << game.errors[0];
}

TEST(ColorMan, AMissingTableIsEmpty) {
  UiGame game;
  std::filesystem::remove(game.asset_dir / "Data/CDB_Resource.bytes");
  EXPECT_EQ(ColorMan::Get().DB().DataBase.size(), 0u);
  EXPECT_EQ(ColorMan::Get().GetStringHEX(Define::fadewhite), "FFFFFFFF");
  EXPECT_EQ(game.errors.size(), 1u);
}

// A new game of the second character with the two ear flags, and the names of a record.
struct TagGame : UiGame {
  PlayerMan* flags = world->CreateNode("PlayerMan", common)->Add<PlayerMan>();
  TagGame() : UiGame(kTexts) {
    WriteAsset("Data/00Main/PlayerFlag2_flag.csv",
               "fwo2_0100,耳夾,,,,ep03\nfwo2_0101,耳釘,,,,ep05\n");
    NewGame();
    Step();
    auto system = store->GetSaveData<Save::SystemData>();
    system->CharacterNoNow = 1;
    store->SetSaveData(system);
    store->FinishInit();
    Initialize();
  }
  std::shared_ptr<Save::PlayerTag> Tag() { return store->GetSaveData<Save::PlayerTag>(); }
};

TEST(TextReplace, ExpandsEachTagInOrder) {
  TagGame game;
  game.Replace().SetPlayerNameFirst("王", "<red>晴</red>");
  game.Replace().SetAndSavePlayerNameH("PL_A_3");
  game.Replace().SetDuvName("duvN_4");
  const std::string red = "<color=\"#" + FixtureHex(Define::UI_Dialog_00) + "\">";
  struct Case {
    std::string_view in;
    std::string out;
  };
  const Case cases[] = {
      {"", ""},
      {"上/n下", "上\n下"},
      {"<PL_M><PL_M>", "王王"},
      // A name holding a colour tag is coloured: names go in before the colours.
      {"<PL_N>", red + "晴</color>"},
      {"<PL_H>=<PL_A>", "小" + red + "晴</color>=小" + red + "晴</color>"},
      {"<zududi>和<duv>", "祖杜迪先生和阿杜"},
      {"<ear>", "耳夾"},
      {"<key>k</key>", "<color=\"#" + FixtureHex(Define::UI_Text_00) + "\">k</color>"},
      {"<c_boy>b</c_boy><c_pl>p</c_pl>", "<color=\"#" + FixtureHex(Define::UI_Window_00) +
                                             "\">b</color><color=\"#" +
                                             FixtureHex(Define::UI_Window_01) + "\">p</color>"},
      {"<d_con></d_con><d_topic></d_topic><d_item></d_item>",
       "<color=\"#" + FixtureHex(Define::UI_Dialog_01) + "\"></color><color=\"#" +
           FixtureHex(Define::UI_Dialog_02) + "\"></color><color=\"#" +
           FixtureHex(Define::UI_Dialog_03) + "\"></color>"},
      {"<PL_X><blue>", "<PL_X><blue>"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextReplace::ReplaceStr(c.in), c.out) << c.in;
  EXPECT_EQ(TextReplace::DelecteNewLine("上/n下/n"), "上下");
  EXPECT_TRUE(TextReplace::IsPlayerTag("<PL_A>"));
  EXPECT_FALSE(TextReplace::IsPlayerTag(" <PL_A>"));
  EXPECT_TRUE(game.errors.empty()) << game.errors[0];
}

TEST(TextReplace, FormsOfAddressAndNicknamesFollowTheirCommands) {
  TagGame game;
  game.Replace().SetPlayerNameFirst("王", "晴");
  struct Case {
    std::string_view command;
    std::string_view form;
  };
  for (const Case& c : std::initializer_list<Case>{{"PL_H_1", "晴"},
                                                   {"PL_A_1", "晴"},
                                                   {"PL_H_2", "王桑"},
                                                   {"PL_H_3", "小晴"},
                                                   {"PL_A_3", "小晴"},
                                                   {"PL_H_4", "晴桑"},
                                                   {"PL_H_9", "王桑"},
                                                   {"", "王桑"}}) {
    game.Replace().SetAndSavePlayerNameH(c.command);
    EXPECT_EQ(TextReplace::ReplaceStr("<PL_H>"), c.form) << c.command;
  }
  for (const Case& c : std::initializer_list<Case>{
           {"zududiN_6", "植物學家"}, {"zududiN_7", "祖杜迪先生"}, {"zududi", "祖杜迪先生"}}) {
    game.Replace().SetZududiName(c.command);
    EXPECT_EQ(TextReplace::ReplaceStr("<zududi>"), c.form) << c.command;
  }
  game.Replace().SetZududiName("");  // ignored
  EXPECT_EQ(game.Tag()->HisCommandString, "zududi");
}

TEST(TextReplace, TheEarWordFollowsTheFlagsOfTheSecondCrewMember) {
  TagGame game;
  EXPECT_EQ(TextReplace::ReplaceStr("<ear>"), "耳夾");
  game.flags->OnPlayerFlag("fwo2_0101", true);
  EXPECT_EQ(TextReplace::ReplaceStr("<ear>"), "耳釘");
  game.main->SetCharacterNoNow(0);
  EXPECT_EQ(TextReplace::ReplaceStr("<ear>"), "<ear>");

  // Without both flags in the table the word is plain.
  game.main->SetCharacterNoNow(1);
  game.WriteAsset("Data/00Main/PlayerFlag2_flag.csv", "fwo2_0101,耳釘,,,,ep05\n");
  game.flags->OnTriggerInitialize();
  EXPECT_EQ(TextReplace::ReplaceStr("<ear>"), "ear");
}

TEST(TextReplace, RestoresFromTheRecordAndAGalleryReplayKeepsOnlyTheNames) {
  TagGame game;
  game.Replace().SetPlayerNameFirst("王", "晴");
  game.Replace().SetAndSavePlayerNameH("PL_H_1");
  game.Replace().SetDuvName("duvN_4");
  EXPECT_EQ(game.Tag()->LastName, "王");
  EXPECT_EQ(game.Tag()->PlayerCommandString, "PL_H_1");
  EXPECT_EQ(game.Tag()->HisCommandString, "duvN_4");

  UIMan::SetIsGalleryVisit(true);
  game.Replace().SetAndSavePlayerNameH("PL_H_3");
  game.Replace().SetDuvName("duvN_1");
  game.Replace().SetPlayerNameFirst("林", "安");
  EXPECT_EQ(TextReplace::ReplaceStr("<PL_H>/<duv>"), "安/阿杜");
  EXPECT_EQ(game.Tag()->LastName, "林");
  EXPECT_EQ(game.Tag()->PlayerCommandString, "PL_H_1");
  UIMan::SetIsGalleryVisit(false);

  // Taken from the record at the next start: the fourth nickname of the second crew member
  // and the first of the other.
  game.Replace().SetZududiName("zududiN_6");
  auto tag = game.Tag();
  tag->HisCommandString = "duvN_4";
  game.store->SetSaveData(tag);
  game.Initialize();
  EXPECT_EQ(TextReplace::ReplaceStr("<PL_M><PL_N>:<PL_H>:<zududi>:<duv>"),
            "林安:安:祖杜迪先生:阿杜");

  // A new game's empty names replace the old ones.
  game.NewGame();
  game.Initialize();
  EXPECT_EQ(TextReplace::ReplaceStr("[<PL_M><PL_N>]"), "[]");
  EXPECT_EQ(TextReplace::ReplaceStr("<PL_H>"), "桑");
}

TEST(TextAnimation, ShowsOneTextAfterAnotherAndALongFrameMovesOnByOne) {
  UiGame game;
  Node* node = game.world->CreateNode("Cycling");
  node->SetActive(false);
  auto* text = node->Add<Text>();
  auto* cycle = node->Add<TextAnimation>();
  cycle->stringList = {"讀取中", "讀取中．", "讀取中．．"};
  node->SetActive(true);
  EXPECT_EQ(text->GetText(), "讀取中");
  auto run = [&](float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) game.world->Step(0.1f);
  };
  run(1.1f);
  EXPECT_EQ(text->GetText(), "讀取中．");
  run(1.0f);
  EXPECT_EQ(text->GetText(), "讀取中．．");
  run(1.0f);
  EXPECT_EQ(text->GetText(), "讀取中");
  cycle->Interval = 0.05f;  // a frame four intervals long moves on by one text
  game.world->Step(0.2f);
  EXPECT_EQ(text->GetText(), "讀取中．");

  Node* bare = game.world->CreateNode("NoText");
  bare->Add<TextAnimation>();
  EXPECT_NE(game.errors.back().find("Textコンポーネントが無いよ"), std::string::npos);
}

}  // namespace
}  // namespace virir::test
