// The event player on test scripts in the real game: every command, the choices and loops, the
// broken scripts, and the name entry, all through taps and keys.

#include "adventure/ui_adventure_mini_window.h"
#include "adventure/ui_adventure_name_input.h"
#include "adventure/ui_adventure_name_input_dialog00.h"
#include "adventure/ui_adventure_select_item.h"
#include "adventure_game.h"
#include "core/asset_bundle_manager.h"
#include "core/string_extensions.h"
#include "engine/input/input.h"
#include "engine/render/presenter.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "flow/group_fade.h"
#include "flow/main_system.h"
#include "flow/pause_manager.h"
#include "ui/color_man.h"
#include "ui/corner_button.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_system.h"
#include "ui/text_replace.h"

#include <chrono>
#include <map>
#include <set>
#include <thread>

namespace virir::test {
namespace {

using State = AdvEventController::State;
constexpr std::string_view kList = "Adventure/UI/RootPanel/SelectAnswers/List/Button0";
constexpr std::string_view kNameDialog = "Adventure/UI/NameDialogUI";

std::string Row(const std::string& id, const std::string& command, ScriptRow cells = {}) {
  cells.push_back({kId, id});
  cells.push_back({kCommand, command});
  return ScriptLine(cells);
}

// The pictures the test scripts name that the cooked content may lack.
void Pictures(AdventureGame& g) {
  for (const char* p :
       {"Textures/Images/BG/bg_00_0", "Textures/Images/BG/bg_00_1", "Textures/Images/BG/bg_00_2",
        "Textures/Images/BG/bg_park", "Textures/Images/NPC/ID_npc0_0100"})
    g.Picture(p);
}

Node* Slot(AdventureGame& g, int i) { return g.Find(std::string(kList) + std::to_string(i)); }
std::string SlotText(AdventureGame& g, int i) {
  Node* n = Slot(g, i);
  return n && n->ActiveInTree()
             ? n->Get<Button>() ? g.FindNamed(n, "Text")->Get<Text>()->GetText() : ""
             : "";
}
bool SlotEnabled(AdventureGame& g, int i) { return Slot(g, i)->Get<Button>()->Interactable(); }
bool ListShown(AdventureGame& g) {
  Node* n = g.Find("Adventure/UI/RootPanel/SelectAnswers");
  return n && n->ActiveInTree();
}
int RowIndex(AdventureGame& g) { return g.Player()->ProgressIndex(); }
void WaitFor(AdventureGame& g, const std::function<bool()>& done, int frames = 600,
             int line = __builtin_LINE()) {
  for (int i = 0; i < frames && !done(); ++i) g.Frames(1);
  ASSERT_TRUE(done()) << "waited in vain at line " << line;
}
// Taps the line complete, then on.
void Read(AdventureGame& g) {
  g.TapWindow();
  g.TapWindow();
}
bool AllSepia(Node* root, bool sepia) {
  std::vector<UiImage*> images;
  root->GetAllInChildren(images, true);
  for (UiImage* i : images)
    if (i->Sepia() != sepia) return false;
  return !images.empty();
}

TEST(AdventurePlayer, PlaysEveryStagingCommandInTurn) {
  AdventureGame g;
  Pictures(g);
  g.Script(
      "ScenarioEvent1_te1_0_S",
      {Row("001000", "フェードイン（黒）", {{kBg, "bg_00"}, {kTime, "0.2"}, {kBgm, "2"}}),
       // To the room while the room shows: the ids match once mapped, nothing is rebuilt.
       Row("001001", "背景クロスフェード", {{kBg, "bg_00"}, {kTime, "0.3"}}),
       Row("001002", "会話",
           {{kSpeaker, "玲姐"},
            {kText, "第一行台詞，慢慢地打出來。"},
            {kNpc, "ID_npc0_0100"},
            {kNpcDirection, "通常"},
            {kWindow, "T_UI_badge"},
            {kWindowDirection, "IN"}}),
       Row("001003", "会話",
           {{kText, "變成回憶的顏色。"}, {kNpc, "ID_npc0_0100"}, {kBgDirection, "セピア"}}),
       Row("001004", "背景クロスフェード",
           {{kBg, "bg_park"}, {kTime, "0.5"}, {kNpc, "ID_npc0_0100"}}),
       Row("001005", "会話",
           {{kText, "灰色的她。"},
            {kNpc, "ID_npc0_0100"},
            {kNpcDirection, "グレー"},
            {kWindow, "T_UI_badge"},
            {kWindowDirection, "OUT"}}),
       Row("001006", "合流", {{kJunction, "001008"}}),
       Row("001007", "会話", {{kText, "跳過的一行"}}), Row("001008", "BGM", {{kBgm, "x"}}),
       Row("001009", "待機", {{kTime, "0.5"}}), Row("001010", "SE", {{kSe, "81"}}),
       Row("001011", "背景絵のみ表示"), Row("001012", "フェードアウト（白）", {{kTime, "0.3"}}),
       Row("001013", "フェードイン(黒)", {{kTime, "0.3"}}), Row("001014", "点滅フェード"),
       Row("001015", "会話", {{kText, "完"}, {kEnd, "終了"}}),
       Row("001016", "会話", {{kText, "終了之後的一行"}})});
  g.OpenScenarioEvent("te1_0001");
  AdventureSystem* s = AdventureSystem::Ins();
  WaitFor(g, [&] { return RowIndex(g) == 2; });
  EXPECT_EQ(s->BgId(), "bg_00_2") << "the room at night";
  Node* room = s->BGObject();
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->Get<GroupFade>(), nullptr) << "no cross-fade to the room that shows";

  // The line types at ten characters a second; a tap while the picture slides in does nothing.
  UIAdventureTextArea* area = g.TextArea();
  EXPECT_EQ(area->NpcId(), "ID_npc0_0100");
  EXPECT_TRUE(s->IsInMiniWindow());
  g.TapWindow();
  EXPECT_FALSE(area->IsTextEnd());
  g.Seconds(0.5f);
  EXPECT_FALSE(s->IsInMiniWindow()) << "the picture is in";
  EXPECT_GT(g.Shown(), 0);
  EXPECT_EQ(g.Line(), "第一行台詞，慢慢地打出來。") << "the whole line is laid out at once";
  g.TapWindow();
  EXPECT_TRUE(area->IsTextEnd());
  EXPECT_FALSE(area->IsWindowTap());
  EXPECT_EQ(g.Shown(), -1);
  g.TapWindow();
  WaitFor(g, [&] { return RowIndex(g) == 3; });

  // Sepia turns the background and the person; a new background keeps its own tone.
  EXPECT_TRUE(AllSepia(s->BGObject(), true));
  EXPECT_TRUE(AllSepia(area->NpcObject(), true));
  Read(g);
  WaitFor(g, [&] { return RowIndex(g) == 4; });
  EXPECT_EQ(s->BgId(), "bg_park");
  ASSERT_NE(s->BGObject()->Get<GroupFade>(), nullptr);
  EXPECT_TRUE(AllSepia(s->BGObject(), false));
  EXPECT_EQ(s->BGDirection(), AdventureEventMan::BGDirection::Sepia);
  WaitFor(g, [&] { return RowIndex(g) == 5; });

  // Grey takes the townsperson's own colour; the junction skips a row and keeps the person.
  UiImage* face = area->NpcObject()->Get<UiImage>();
  EXPECT_EQ(face->GetColor(), ColorMan::Get().GetColor(ColorDefine::Define::npc_01));
  Read(g);
  WaitFor(g, [&] { return RowIndex(g) == 8; });
  EXPECT_EQ(area->NpcId(), "") << "a row without a person clears it";
  EXPECT_NE(g.Line(), "跳過的一行");

  // A music row that asks for nothing does not wait; the wait and the sound rows do.
  g.Frames(2);
  EXPECT_EQ(RowIndex(g), 9);
  g.Seconds(0.6f);
  WaitFor(g, [&] { return RowIndex(g) == 11; });

  // Only the background: no text window, no corner buttons, until a touch anywhere.
  g.Frames(2);
  EXPECT_FALSE(area->GetNode().ActiveSelf());
  g.Seconds(1);
  EXPECT_EQ(RowIndex(g), 11);
  g.Tap(Vec2{540, 1500});
  WaitFor(g, [&] { return RowIndex(g) == 12; });

  // Fades wait for their own end; the flash waits its 2.5 s.
  WaitFor(g, [&] { return RowIndex(g) == 14; });
  g.Seconds(2);
  EXPECT_EQ(RowIndex(g), 14);
  WaitFor(
      g, [&] { return RowIndex(g) == 15; }, 60);
  WaitFor(g, [&] { return area->IsTextEnd() || g.Line() == "完"; });
  Read(g);
  WaitFor(g, [&] { return SceneMan::Ins()->CurrentScene() == SceneMan::Scene::MainMenu; });
  for (const auto& e : g.Errors()) ADD_FAILURE() << e;
}

// While a row plays, the picture of the next background in the script is decoded on the store's
// worker; one that a junction passes by lets its pixels go once no later row shows it.
TEST(AdventurePlayer, DecodesTheNextBackgroundWhileARowPlays) {
  AdventureGame g;
  Pictures(g);
  g.GetGame().GetEngine().GetPresenter().SetPresenting(true);
  g.Script(
      "ScenarioEvent1_te1_0_S",
      {Row("001000", "フェードイン（黒）", {{kBg, "bg_00"}, {kTime, "0.2"}}),
       Row("001001", "会話", {{kText, "公園見。"}}), Row("001002", "合流", {{kJunction, "001004"}}),
       Row("001003", "背景クロスフェード", {{kBg, "bg_park"}, {kTime, "0.3"}}),
       Row("001004", "背景クロスフェード", {{kBg, "bg_00_1"}, {kTime, "0.3"}}),
       Row("001005", "会話", {{kText, "完"}, {kEnd, "終了"}})});
  g.OpenScenarioEvent("te1_0001");
  WaitFor(g, [&] { return RowIndex(g) == 1; });
  const auto park =
      AB::AssetBundleManager::LoadAsset<Sprite>("Textures/Images/BG/bg_park")->texture;
  for (int i = 0; i < 500 && park->pixels.empty() && !park->DecodedAhead(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(!park->pixels.empty() || park->DecodedAhead());
  Read(g);
  WaitFor(g, [&] { return RowIndex(g) == 5; });
  EXPECT_EQ(AdventureSystem::Ins()->BgId(), "bg_00_1");
  EXPECT_TRUE(park->pixels.empty());
  EXPECT_FALSE(park->DecodedAhead());
}

TEST(AdventurePlayer, ChoicesBranchAndLoopsOfferEveryOptionOnce) {
  AdventureGame g;
  g.Script(
      "ScenarioEvent1_te1_0_S",
      {Row("002000", "フェードイン（黒）", {{kTime, "0"}}), Row("002001", "選択分岐"),
       Row("002002", "分岐先", {{kText, "甲"}, {kBranchTarget, "002010"}, {kJung, "外向_感情"}}),
       Row("002003", "分岐先",
           {{kText, "乙"}, {kBranchTarget, "002020"}, {kJung, "内向_直観"}, {kKan, "直観"}}),
       Row("002004", "分岐先", {{kText, "丙"}, {kBranchTarget, "002030"}}),
       Row("002010", "会話", {{kText, "選了甲"}}), Row("002011", "合流", {{kJunction, "002040"}}),
       Row("002020", "会話", {{kText, "選了乙"}}), Row("002021", "合流", {{kJunction, "002040"}}),
       Row("002030", "会話", {{kText, "選了丙"}}), Row("002031", "合流", {{kJunction, "002040"}}),
       Row("002040", "周回分岐"),
       Row("002041", "分岐先", {{kText, "問天氣"}, {kBranchTarget, "002050"}}),
       Row("002042", "分岐先", {{kText, "問晚餐"}, {kBranchTarget, "002060"}}),
       Row("002043", "周回終了", {{kBranchTarget, "002070"}}),
       // A choice inside a loop's branch leaves the loop's own options alone.
       Row("002050", "固定選択"),
       Row("002051", "分岐先", {{kText, "晴天"}, {kBranchTarget, "002055"}}),
       Row("002052", "分岐先", {{kText, "下雨"}, {kBranchTarget, "002055"}}),
       Row("002055", "周回終了", {{kBranchTarget, "002040"}}),
       Row("002060", "会話", {{kText, "吃麵"}}),
       Row("002061", "周回終了", {{kBranchTarget, "002040"}}),
       // A choice without options offers nothing and is passed over.
       Row("002070", "固定選択"), Row("002071", "会話", {{kText, "迴圈結束"}, {kEnd, "終了"}})});
  const auto jung = [] {
    return MainSystem::Ins()->Accum().PersJung[size_t(MainSystem::PersonaJung::IntroIntuition)];
  };
  const auto intuition = [] {
    return MainSystem::Ins()->Accum().Pers3Kan[size_t(MainSystem::Persona3Kan::Intuition)];
  };
  const int jungChanceBefore = jung();
  g.OpenScenarioEvent("te1_0002");
  WaitFor(g, [&] { return ListShown(g); });
  // The later option's Jung value counts one chance before the choice.
  EXPECT_EQ(jung(), jungChanceBefore + 1);
  std::vector<std::string> shown = {SlotText(g, 0), SlotText(g, 1), SlotText(g, 2)};
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::string>{"丙", "乙", "甲"}));
  int yi = 0;
  while (SlotText(g, yi) != "乙") ++yi;
  const float intuitionBefore = intuition();
  g.Tap(std::string(kList) + std::to_string(yi));
  g.Tap(std::string(kList) + std::to_string((yi + 1) % 3));  // a second tap records nothing
  WaitFor(g, [&] { return g.Line() == "選了乙"; });
  EXPECT_EQ(intuition(), intuitionBefore + 1);

  Read(g);
  WaitFor(g, [&] { return ListShown(g); });
  EXPECT_EQ(SlotText(g, 0), "問天氣");
  EXPECT_EQ(SlotText(g, 1), "問晚餐");
  EXPECT_EQ(SlotText(g, 2), "");
  g.Tap(std::string(kList) + "0");
  WaitFor(g, [&] { return ListShown(g) && SlotText(g, 0) == "晴天"; });
  g.Tap(std::string(kList) + "1");
  WaitFor(g, [&] { return ListShown(g) && SlotText(g, 0) == "問天氣"; });
  EXPECT_FALSE(SlotEnabled(g, 0)) << "the option taken is offered greyed";
  EXPECT_TRUE(SlotEnabled(g, 1));
  g.Tap(std::string(kList) + "1");
  WaitFor(g, [&] { return g.Line() == "吃麵"; });
  Read(g);
  WaitFor(g, [&] { return g.Line() == "迴圈結束"; });
  EXPECT_FALSE(ListShown(g));
  Read(g);
  WaitFor(g, [&] { return g.Player()->CurrentState() == State::None; });
  for (const auto& e : g.Errors()) ADD_FAILURE() << e;
}

// Scripts that break the rules end the event with a message naming it, never a hang.
TEST(AdventurePlayer, ABrokenScriptEndsTheEventWithAnError) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    const char* message;
  } cases[] = {
      {"a jump to no row",
       {Row("003000", "合流", {{kJunction, "003999"}}), Row("003001", "会話", {{kText, "x"}})},
       "\"003999\" is no row"},
      {"a loop without an exit",
       {Row("003000", "周回分岐"),
        Row("003001", "分岐先", {{kText, "一"}, {kBranchTarget, "003010"}}),
        Row("003010", "会話", {{kText, "x"}}),
        Row("003011", "周回終了", {{kBranchTarget, "003000"}})},
       "no exit row"},
      {"an option row played",
       {Row("003000", "分岐先", {{kText, "一"}, {kBranchTarget, "003000"}})},
       "never played"},
  };
  for (const Case& c : cases) {
    AdventureGame g;
    g.Script("ScenarioEvent1_te1_0_S", c.rows);
    g.OpenScenarioEvent("te1_0003");
    WaitFor(g, [&] { return !g.Player() || g.Player()->CurrentState() == State::None; });
    const auto errors = g.Errors();
    ASSERT_EQ(errors.size(), 1u) << c.name;
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << c.name << ": " << errors[0];
    EXPECT_NE(errors[0].find("te1_0003"), std::string::npos) << errors[0];
  }
  // Four options: the list shows the first three and says so.
  AdventureGame g;
  g.Script("ScenarioEvent1_te1_0_S",
           {Row("003000", "固定選択"),
            Row("003001", "分岐先", {{kText, "一"}, {kBranchTarget, "003010"}}),
            Row("003002", "分岐先", {{kText, "二"}, {kBranchTarget, "003010"}}),
            Row("003003", "分岐先", {{kText, "三"}, {kBranchTarget, "003010"}}),
            Row("003004", "分岐先", {{kText, "四"}, {kBranchTarget, "003010"}}),
            Row("003010", "会話", {{kText, "好"}, {kEnd, "終了"}})});
  g.OpenScenarioEvent("te1_0003");
  WaitFor(g, [&] { return ListShown(g); });
  EXPECT_EQ(SlotText(g, 2), "三");
  ASSERT_EQ(g.Errors().size(), 1u);
  EXPECT_NE(g.Errors()[0].find("first three"), std::string::npos);
  g.Tap(std::string(kList) + "2");
  WaitFor(g, [&] { return g.Line() == "好"; });
}

TEST(NameInput, AcceptsKanaIdeographsAndFullWidthLettersOnly) {
  using D = UIAdventureNameInputDialog00;
  const std::pair<const char*, bool> names[] = {
      {"カーター", true}, {"林", true},      {"𠮷野", true},        {"ａｂＣ", true},
      {"々〇", true},     {"", false},       {"アン・リー", false}, {"abc", false},
      {"林1", false},     {"１２", false},   {"林　", false},       {"   ", false},
      {"林！", false},    {"「林」", false}, {"한", false},         {"\\", false},
  };
  for (const auto& [name, valid] : names) EXPECT_EQ(D::CheckInvalid(name), valid) << name;
  EXPECT_EQ(D::CutName("林小晴\n是我的名字"), "林小晴是我");
  // Five UTF-16 units: a character outside the basic plane that would be cut in half stays out.
  EXPECT_EQ(D::CutName("林小晴𠮷野"), "林小晴𠮷");
  EXPECT_EQ(D::CutName("林小晴王𠮷"), "林小晴王");
}

// A two-row event that asks for the name and then greets by it, read up to the name entry.
UIAdventureNameInput* AskForTheName(AdventureGame& g, const std::string& number) {
  g.Script("ScenarioEvent1_te1_0_S",
           {Row(number + "000", "会話", {{kText, "你的名字？"}, {kSpecial, "名前入力"}}),
            Row(number + "001", "会話", {{kText, "你好，<PL_M><PL_N>。"}, {kEnd, "終了"}})});
  g.OpenScenarioEvent("te1_0" + number);
  WaitFor(g, [&] { return g.Line() == "你的名字？"; });
  Read(g);
  WaitFor(g, [&] { return g.Find(kNameDialog) != nullptr; });
  return g.Find(kNameDialog)->Get<UIAdventureNameInput>();
}

// The name entry through taps and the keyboard: a refused name clears both fields, a cancel on the
// confirmation keeps them, and the name confirmed is what later lines say.
TEST(NameInput, TakesAMistakeACancelAndThenTheName) {
  AdventureGame g;
  UIAdventureNameInput* input = AskForTheName(g, "004");
  const std::string entry = std::string(kNameDialog) + "/Dialog_Name0/Window/";
  UIAdventureNameInputDialog00* names = input->Entry();
  Button* ok = g.Find(entry + "ButtonSet_1/DialogButton1_OK")->Get<Button>();
  EXPECT_FALSE(ok->Interactable());
  EXPECT_FALSE(CornerButton::Ins() &&
               CornerButton::Ins()->CheckInteractive(CornerButton::ButtonType::Log));

  g.Tap(entry + "InputField00");
  EXPECT_EQ(g.Keyboard().Opened().placeholder, "姓");
  g.Type("Lin");
  EXPECT_EQ(names->FamilyName(), "Lin");
  g.Finish();
  g.Tap(entry + "InputField01");
  EXPECT_EQ(g.Keyboard().Opened().placeholder, "名");
  g.Type("小晴");
  g.Finish();
  EXPECT_TRUE(ok->Interactable());
  g.Tap(entry + "ButtonSet_1/DialogButton1_OK");
  WaitFor(g, [&] { return input->CurrentState() == UIAdventureNameInput::State::Error; });
  g.Seconds(0.4f);
  DialogController* notice = DialogSystem::GetLatestDialogController();
  ASSERT_NE(notice, nullptr);
  g.Tap(AdventureGame::FindNamed(&notice->GetNode(), "DialogButton1_OK")
            ->Get<UiRect>()
            ->ScreenBounds()
            .Center());
  WaitFor(g, [&] { return input->CurrentState() == UIAdventureNameInput::State::Input; });
  EXPECT_EQ(names->FamilyName(), "");
  EXPECT_EQ(names->FirstName(), "");

  g.Tap(entry + "InputField00");
  g.Type("林");
  g.Finish();
  g.Tap(entry + "InputField01");
  g.Type("小晴是我的名字");
  g.Finish();
  EXPECT_EQ(names->FirstName(), "小晴是我的");
  g.Tap(entry + "ButtonSet_1/DialogButton1_OK");
  WaitFor(g, [&] { return input->CurrentState() == UIAdventureNameInput::State::Check; });
  g.Seconds(0.3f);
  const std::string check = std::string(kNameDialog) + "/Dialog_Name1/Window/";
  EXPECT_EQ(g.Find(check + "Text_Null/Text_Name")->Get<Text>()->GetText(), "林 小晴是我的 聯絡員");
  g.Back();
  WaitFor(g, [&] { return input->CurrentState() == UIAdventureNameInput::State::Input; });
  EXPECT_EQ(names->FamilyName(), "林");
  g.Tap(entry + "InputField01");
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(g.Keyboard().Backspace());
  g.Type("");
  g.Finish();
  EXPECT_EQ(names->FirstName(), "小");
  g.Tap(entry + "ButtonSet_1/DialogButton1_OK");
  WaitFor(g, [&] { return input->CurrentState() == UIAdventureNameInput::State::Check; });
  g.Seconds(0.3f);
  g.Tap(check + "ButtonSet_0/DialogButton0_OK");
  WaitFor(g, [&] { return g.Find(kNameDialog) == nullptr; });
  WaitFor(g, [&] { return g.Line() == "你好，林小。"; });
  for (const auto& e : g.Errors()) ADD_FAILURE() << e;
}

// With the keys up, a tap on the other field moves them there and keeps what the first one holds;
// a tap on the field being written changes nothing.
TEST(NameInput, ATapOnTheOtherFieldMovesTheKeysThere) {
  AdventureGame g;
  UIAdventureNameInputDialog00* names = AskForTheName(g, "006")->Entry();
  g.Seconds(0.5f);
  const std::string entry = std::string(kNameDialog) + "/Dialog_Name0/Window/";

  g.Tap(entry + "InputField00");
  g.Type("林");
  g.Tap(entry + "InputField00");
  ASSERT_TRUE(g.Keyboard().IsOpen());
  EXPECT_EQ(g.Keyboard().Opened().placeholder, "姓");
  g.Type("陳");
  EXPECT_EQ(names->FamilyName(), "林陳") << "the same field goes on where it was";
  g.Tap(entry + "InputField01");
  ASSERT_TRUE(g.Keyboard().IsOpen());
  EXPECT_EQ(g.Keyboard().Opened().placeholder, "名");
  EXPECT_EQ(g.Keyboard().Opened().text, "");
  g.Type("小晴");
  EXPECT_EQ(names->FamilyName(), "林陳");
  EXPECT_EQ(names->FirstName(), "小晴");
  g.Tap(entry + "InputField00");
  EXPECT_EQ(g.Keyboard().Opened().placeholder, "姓");
  EXPECT_EQ(g.Keyboard().Opened().text, "林陳");
  ASSERT_TRUE(g.Keyboard().Backspace());
  g.Type("");
  g.Finish();
  EXPECT_FALSE(g.Keyboard().IsOpen());
  EXPECT_EQ(names->FamilyName(), "林");
  EXPECT_EQ(names->FirstName(), "小晴");
  for (const auto& e : g.Errors()) ADD_FAILURE() << e;
}

// At a desktop keyboard alone: Enter reads the line on, Tab opens the family name's field and
// then the given name's, the letters typed land there, Enter presses OK and then the confirmation;
// nothing is tapped.
TEST(NameInput, PassesWithTheKeysAlone) {
  AdventureGame g;
  g.Script("ScenarioEvent1_te1_0_S",
           {Row("008000", "会話", {{kText, "你的名字？"}, {kSpecial, "名前入力"}}),
            Row("008001", "会話", {{kText, "你好，<PL_M><PL_N>。"}, {kEnd, "終了"}})});
  g.OpenScenarioEvent("te1_0008");
  WaitFor(g, [&] { return g.Line() == "你的名字？"; });
  const auto key = [&](InputEvent::Kind kind, float x = 0) { g.Send(kind, {x, 0}); };
  key(InputEvent::Kind::Submit);
  key(InputEvent::Kind::Submit);
  WaitFor(g, [&] { return g.Find(kNameDialog) != nullptr; });
  g.Seconds(0.5f);
  auto* input = g.Find(kNameDialog)->Get<UIAdventureNameInput>();
  UIAdventureNameInputDialog00* names = input->Entry();
  key(InputEvent::Kind::Focus, 1);
  ASSERT_TRUE(g.Keyboard().IsOpen());
  EXPECT_EQ(g.Keyboard().Opened().placeholder, "姓");
  g.Type("ＬＩＮ");
  key(InputEvent::Kind::Focus, 1);
  ASSERT_TRUE(g.Keyboard().IsOpen());
  EXPECT_EQ(g.Keyboard().Opened().placeholder, "名");
  EXPECT_EQ(names->FamilyName(), "ＬＩＮ");
  g.Type("ＸＩＡＯ");
  key(InputEvent::Kind::Focus, -1);  // back to the family name, which keeps its letters
  EXPECT_EQ(g.Keyboard().Opened().placeholder, "姓");
  EXPECT_EQ(g.Keyboard().Opened().text, "ＬＩＮ");
  g.Finish();  // a desktop keyboard's Enter
  key(InputEvent::Kind::Submit);
  WaitFor(g, [&] { return input->CurrentState() == UIAdventureNameInput::State::Check; });
  g.Seconds(0.3f);
  key(InputEvent::Kind::Submit);
  WaitFor(g, [&] { return g.Find(kNameDialog) == nullptr; });
  WaitFor(g, [&] { return g.Line() == "你好，ＬＩＮＸＩＡＯ。"; });
  for (const auto& e : g.Errors()) ADD_FAILURE() << e;
}

}  // namespace
}  // namespace virir::test

namespace virir::test {
namespace {

Node* Named(AdventureGame& g, std::string_view root, std::string_view name) {
  return AdventureGame::FindNamed(g.Find(root), name);
}

// The corner log button pauses the event behind a menu: the back log or the settings, each left
// by the back button, after which the event goes on and the log button is there again.
TEST(AdventureMenu, PausesForTheBackLogAndTheSettingsAndGoesOn) {
  AdventureGame g;
  g.Script("ScenarioEvent1_te1_0_S",
           {Row("005000", "会話", {{kSpeaker, "玲姐"}, {kText, "記得這一句。"}}),
            Row("005001", "会話", {{kText, "下一句。"}, {kEnd, "終了"}})});
  g.OpenScenarioEvent("te1_0005");
  WaitFor(g, [&] { return g.Line() == "記得這一句。"; });
  g.Seconds(2);
  ASSERT_TRUE(CornerButton::Ins());
  ASSERT_TRUE(CornerButton::Ins()->CheckInteractive(CornerButton::ButtonType::Log));
  EXPECT_FALSE(CornerButton::Ins()->HasAction(CornerButton::ButtonType::Back));

  for (const char* choice : {"DialogButton3_T0", "DialogButton3_T1"}) {
    g.Tap(Named(g, "Common", "Btn_Log")->Get<UiRect>()->ScreenBounds().Center());
    g.Seconds(0.4f);
    EXPECT_TRUE(PauseManager::isPaused()) << choice;
    DialogController* menu = DialogSystem::GetLatestDialogController();
    ASSERT_NE(menu, nullptr);
    g.Tap(
        AdventureGame::FindNamed(&menu->GetNode(), choice)->Get<UiRect>()->ScreenBounds().Center());
    g.Seconds(0.4f);
    EXPECT_TRUE(PauseManager::isPaused()) << choice;
    ASSERT_TRUE(CornerButton::Ins()->CheckInteractive(CornerButton::ButtonType::Back)) << choice;
    if (std::string_view(choice) == "DialogButton3_T1") {
      Node* panel = Named(g, "Adventure/UI", "SettingsUI");
      ASSERT_NE(panel, nullptr);
      EXPECT_TRUE(panel->ActiveSelf());
    }
    g.Tap(Named(g, "Common", "Btn_Back")->Get<UiRect>()->ScreenBounds().Center());
    g.Seconds(0.4f);
    EXPECT_FALSE(PauseManager::isPaused()) << choice;
    EXPECT_TRUE(CornerButton::Ins()->CheckInteractive(CornerButton::ButtonType::Log)) << choice;
  }
  EXPECT_FALSE(Named(g, "Adventure/UI", "SettingsUI")->ActiveSelf());
  Read(g);
  WaitFor(g, [&] { return g.Line() == "下一句。"; });
  for (const auto& e : g.Errors()) ADD_FAILURE() << e;
}

}  // namespace
}  // namespace virir::test

namespace virir::test {
namespace {

// The dialogs of this screen have the layouts whose buttons the screen binds: a notice with one
// button that goes on, the shop's and the cafeteria's questions with a no that the back key or the
// close mark presses, the menus with their two or three choices and a close mark.
TEST(AdventureContent, DialogsHaveTheLayoutsTheScreenBinds) {
  AdventureGame g;
  const auto rows = DialogSystem::ReadTable();
  const std::map<std::string, std::set<DialogType>> expected = {
      {"dia_0000",
       {DialogType::Type01, DialogType::Type03, DialogType::Type11, DialogType::Type13}},
      {"dia_0001",
       {DialogType::Type01, DialogType::Type03, DialogType::Type11, DialogType::Type13}},
      {"dia_0002",
       {DialogType::Type01, DialogType::Type03, DialogType::Type11, DialogType::Type13}},
      {"dia_1300", {DialogType::Type00, DialogType::Type02}},
      {"dia_1301", {DialogType::Type41}},
      {"dia_1500", {DialogType::Type51}},
      {"dia_1401", {DialogType::Type53}}};
  for (const auto& [id, types] : expected) {
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.ID == id; });
    ASSERT_NE(row, rows.end()) << id;
    EXPECT_TRUE(types.contains(row->useType)) << id;
    EXPECT_FALSE(row->buttonText1.empty()) << id;
  }
}

}  // namespace
}  // namespace virir::test

namespace virir::test {
namespace {

// With auto play on, a complete line goes on by itself once the option's wait has passed.
// The name plate: a townsperson's name in their colour, the player's own name in the player's, and
// no plate at all for a narrator written as "none" or a blank.
TEST(AdventurePlayer, TheNamePlateShowsOnlyForASpeakerInTheSpeakersColour) {
  AdventureGame g;
  g.Script("ScenarioEvent1_te1_0_S",
           {Row("013000", "フェードイン（黒）", {{kTime, "0"}}),
            Row("013001", "会話", {{kSpeaker, "玲姐"}, {kText, "一"}}),
            Row("013002", "会話", {{kSpeaker, "none"}, {kText, "二"}}),
            Row("013003", "会話", {{kSpeaker, "<PL_N>"}, {kText, "三"}}),
            Row("013004", "会話", {{kSpeaker, " "}, {kText, "四"}, {kEnd, "終了"}})});
  g.OpenScenarioEvent("te1_0013");
  ASSERT_NE(TextReplace::Ins(), nullptr);
  TextReplace::Ins()->SetPlayerNameFirst("林", "小晴");
  const std::string area = "Adventure/UI/RootPanel/TextAreaPanel";
  const auto plate = [&] {
    const bool line = g.FindNamed(g.Find(area), "TalkerLine")->Get<UiImage>()->Enabled();
    const bool back = g.FindNamed(g.Find(area), "TalkerBG")->Get<UiImage>()->Enabled();
    EXPECT_EQ(line, back);
    return line ? g.FindNamed(g.Find(area), "TalkerName")->Get<Text>()->GetText() : "";
  };
  const auto colour = [](std::string_view name, ColorDefine::Define c) {
    return StringExtensions::ColorHex(name, ColorMan::Get().GetStringHEX(c));
  };
  const struct {
    const char* line;
    std::string plate;
  } lines[] = {{"一", colour("玲姐", ColorDefine::Define::npc_00)},
               {"二", ""},
               {"三", colour("小晴", ColorDefine::Define::UI_Window_01)},
               {"四", ""}};
  for (const auto& l : lines) {
    WaitFor(g, [&] { return g.Line() == l.line; });
    EXPECT_EQ(plate(), l.plate) << l.line;
    Read(g);
  }
  WaitFor(g, [&] { return g.Player()->CurrentState() == State::None; });
  for (const auto& e : g.Errors()) ADD_FAILURE() << e;
}

TEST(AdventurePlayer, AutoPlayGoesOnAfterTheWaitOnceTheLineIsComplete) {
  AdventureGame g;
  g.Script("ScenarioEvent1_te1_0_S",
           {Row("006000", "会話", {{kText, "短句。"}}),
            Row("006001", "会話", {{kText, "下一句。"}, {kEnd, "終了"}})});
  const MainSystem::OptionConfig o = MainSystem::Ins()->Option();
  MainSystem::Ins()->SetConfig(o.VolumeBGM, o.IsMuteBGM, o.VolumeSE, o.IsMuteSE, o.VolumeVoice,
                               o.IsMuteVoice, true, o.IsNoSleep);
  const float wait = MainSystem::Ins()->ConfigAutoPlayWaitTime();
  g.OpenScenarioEvent("te1_0006");
  WaitFor(g, [&] { return g.TextArea() && g.TextArea()->IsTextEnd() && g.Line() == "短句。"; });
  g.Seconds(wait - 0.5f);
  EXPECT_EQ(g.Line(), "短句。");
  g.Seconds(1);
  EXPECT_EQ(g.Line(), "下一句。");
}

}  // namespace
}  // namespace virir::test

namespace virir::test {
namespace {

// A walk event chosen on the map is read from the walk scripts; it gives nothing here, and its
// end moves the time of day on before the scene goes back to the phone.
TEST(AdventurePlayer, AWalkEventEndsByMovingTheTimeOfDayOn) {
  AdventureGame g;
  g.Script("AdventureEvent1_wk1_0_S",
           {Row("001000", "フェードイン（黒）", {{kTime, "0.2"}}),
            Row("001001", "会話", {{kText, "海風很舒服。"}, {kEnd, "終了"}})});
  ASSERT_NE(AdventureMan::Ins(), nullptr);
  const TimeZone before = MainSystem::Ins()->TimeZoneNow();
  g.OpenWalkEvent("wk1_0001");
  EXPECT_EQ(AdventureEventMan::Ins()->CurrentLoadEventType(),
            AdventureEventMan::EventType::Adventure);
  WaitFor(g, [&] { return g.Line() == "海風很舒服。"; });
  Read(g);
  WaitFor(g, [&] { return SceneMan::Ins()->CurrentScene() == SceneMan::Scene::MainMenu; });
  EXPECT_NE(MainSystem::Ins()->TimeZoneNow(), before);
  for (const auto& e : g.Errors()) ADD_FAILURE() << e;
}

}  // namespace
}  // namespace virir::test
