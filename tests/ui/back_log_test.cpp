/*
 * Drives a BackLogManager inside a started game and checks three things against each other: the
 * lists it keeps, the record in the save store and the text on its panel. LogGame builds the panel
 * by hand, and the tests feed it through AddLog, whose last argument sends a line to the visit
 * list (true) or to the general one (false). General lines also reach the save record, and
 * Initialize fills the general list from that record again. SetDisp takes the same flag second, to
 * pick the list it shows.
 */
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "save/chara_records.h"
#include "ui/back_log_manager.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

using Define = ColorDefine::Define;

// The tag replacement's start needs the first nicknames and the honorific.
constexpr std::string_view kTexts =
    "yxk_cs_TextReplace_san,,桑\n"
    "yxk_cs_textReplace_zududi1,,祖杜迪先生\n"
    "yxk_cs_textReplace_duv1,,杜夫先生\n"
    "yxk_cs_textReplace_zududi3,,祖杜迪\n"
    "yxk_cs_textReplace_duv3,,杜夫\n";

// FixtureHex gives the digits without the "#", which is added here. A line without a speaker
// expects a plain "", not an empty name inside the tags.
std::string Named(std::string_view name, Define color) {
  return "<color=\"#" + FixtureHex(color) + "\">" + std::string(name) + "</color>";
}

// A started game with a back-log panel built as its template is: the text inside a scroll view.
struct LogGame : UiGame {
  BackLogManager* log = nullptr;
  Text* text = nullptr;
  Node* panel = nullptr;

  LogGame() : UiGame(kTexts) {
    NewGame();
    panel = world->CreateNode("BackLog");
    // Kept inactive while it is assembled, so that the manager's hooks run at the later
    // SetActive(true) with the text and the scroll view in place.
    panel->SetActive(false);
    panel->Add<UiRect>();
    panel->Add<UiImage>();
    Node* area = world->CreateNode("TextArea", panel);
    area->Add<UiRect>();
    Node* lines = world->CreateNode("Lines", area);
    Node* label = world->CreateNode("Text", lines);
    text = label->Add<Text>();
    // The rect added to Lines is also the scroll view's content, so the label below it moves when
    // the view scrolls.
    area->Add<ScrollView>()->SetContent(lines->Add<UiRect>());
    log = panel->Add<BackLogManager>();
    panel->SetActive(true);
    Step();
    Initialize();
  }
  std::vector<BackLogManager::BackLoginfo> Saved() {
    // Hands back a copy, so a result already taken does not follow later AddLog calls. List is
    // dereferenced unchecked: the record must hold one.
    return *store->GetSaveData<Save::BackLog>()->List;
  }
};

TEST(BackLog, NamesTheSpeakerInTheColourOfWhoTheyAre) {
  LogGame game;
  EXPECT_FALSE(game.panel->Children()[0]->ActiveSelf()) << "hidden when created";
  // The colour follows the third argument, not the shown name: "<PL_N>" gives UI_Window_01,
  // "<duv>" gives UI_Window_00, an ordinary name or "" gives npc_00. "none" leaves the name empty,
  // while a single space still counts as a name and gets its tags.
  game.log->AddLog("王晴", "收到。", "<PL_N>", false);
  game.log->AddLog("杜夫", "塔台，請求降落。", "<duv>", false);
  game.log->AddLog("zav", "嗯。", "zav", false);
  game.log->AddLog("林醫師", "量體溫。", "林醫師", false);
  game.log->AddLog("none", "風停了。", "none", false);
  game.log->AddLog(" ", "地圖上多了一個地方。", "", false);
  const std::vector<std::string> names = {Named("王晴", Define::UI_Window_01),
                                          Named("杜夫", Define::UI_Window_00),
                                          Named("zav", Define::UI_Window_00),
                                          Named("林醫師", Define::npc_00),
                                          "",
                                          Named(" ", Define::npc_00)};
  // An assertion, because the loop below indexes the list by the expected size.
  ASSERT_EQ(game.log->InfoList().size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(game.log->InfoList()[i].Name, names[i]);
  EXPECT_EQ(game.Saved().size(), names.size());
  EXPECT_EQ(game.Saved()[1].Body, "塔台，請求降落。");
  EXPECT_TRUE(game.errors.empty()) << game.errors[0];
}

TEST(BackLog, KeepsTheNewest200GeneralLinesAndNeverSavesTheVisit) {
  LogGame game;
  // One line more than the limit: "1" falls out and "2" to "201" remain, which makes 200.
  for (int i = 1; i <= 201; ++i) game.log->AddLog("", std::to_string(i), "", false);
  ASSERT_EQ(game.log->InfoList().size(), 200u);
  EXPECT_EQ(game.log->InfoList().front().Body, "2");
  ASSERT_EQ(game.Saved().size(), 200u);
  EXPECT_EQ(game.Saved().front().Body, "2");
  EXPECT_EQ(game.Saved().back().Body, "201");

  game.log->AddLog("杜夫", "這條不存。", "", true);
  EXPECT_EQ(game.log->VisitInfoList().size(), 1u);
  EXPECT_EQ(game.Saved().back().Body, "201");
  game.log->VisitLogReset();
  EXPECT_TRUE(game.log->VisitInfoList().empty());

  // At the next start the general log is the saved one.
  game.store->SaveAll();
  // This line joins the general list after the save. Taking the last entry off the record leaves
  // "201" at its end, so the list ends with "201" once Initialize has read the record back.
  game.log->AddLog("", "只在記憶體裡。", "", false);
  auto record = game.store->GetSaveData<Save::BackLog>();
  record->List->pop_back();
  game.store->SetSaveData(record);
  game.Initialize();
  EXPECT_EQ(game.log->InfoList().back().Body, "201");
}

TEST(BackLog, ShowsEachRunOfASpeakersLinesUnderOneNameRebuiltAtEachShowing) {
  LogGame game;
  // A and B share one heading. The empty name of C ends that run, so D prints the name again
  // although the speaker is the same as before. The general line must stay out of the visit
  // showing.
  game.log->AddLog("阿山", "A", "", true);
  game.log->AddLog("阿山", "B", "", true);
  game.log->AddLog("", "C", "", true);
  game.log->AddLog("阿山", "D", "", true);
  game.log->AddLog("林醫師", "不在這一份。", "", false);
  const std::string x = Named("阿山", Define::npc_00);
  // Narration after a speaker stands one blank line below him, as a new speaker would.
  const std::string shown = "\n" + x + "\nA\nB\n\nC\n\n" + x + "\nD\n";

  game.log->SetDisp(true, true);
  EXPECT_EQ(game.text->GetText(), shown);
  EXPECT_TRUE(game.panel->Children()[0]->ActiveSelf());
  EXPECT_TRUE(game.panel->Get<UiImage>()->Enabled());
  game.log->SetDisp(true, true);  // shown again without hiding: still listed once
  EXPECT_EQ(game.text->GetText(), shown);

  // Hiding empties the text as well, even though the flag here names the other list than the one
  // on show.
  game.log->SetDisp(false, false);
  EXPECT_EQ(game.text->GetText(), "");
  EXPECT_FALSE(game.panel->Children()[0]->ActiveSelf());
  EXPECT_FALSE(game.panel->Get<UiImage>()->Enabled());
  game.log->SetDisp(true, false);
  EXPECT_EQ(game.text->GetText(), "\n" + Named("林醫師", Define::npc_00) + "\n不在這一份。\n");
}

}  // namespace
}  // namespace virir::test
