// The visit's text windows as cooked: the message window, the sub-message line and the event box,
// typed on frame time, with the back log and the touch classifier beside them.

#include "story/visitation_event_controller.h"
#include "story/visitation_message_controller.h"
#include "story/visitation_sub_message_controller.h"

#include "../ui/common_screen.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/back_log_manager.h"
#include "ui/input_manager.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace virir::test {
namespace {

struct TextArea : CommonScreen {
  VisitationMessageController* message = nullptr;
  VisitationSubMessageController* sub = nullptr;
  VisitationEventController* event = nullptr;
  BackLogManager* log = nullptr;
  Node* area = nullptr;

  TextArea() : CommonScreen({1080, 1920}) {
    log = world().CreateNode("BackLogManager")->Add<BackLogManager>();
    auto t = engine.GetAssets().Load<Template>("Prefabs/Visit/VisitTextArea");
    auto e = engine.GetAssets().Load<Template>("Prefabs/Visit/EventMessage");
    EXPECT_TRUE(t && e);
    if (!t || !e) return;
    area = Instantiate(*t);
    message = area->Get<VisitationMessageController>();
    sub = area->Get<VisitationSubMessageController>();
    event = Instantiate(*e)->Get<VisitationEventController>();
    Frames(2);
  }
  Node* Find(std::string_view path) const { return area->Find(path); }
  bool Shown(std::string_view path) const {
    Node* n = Find(path);
    return n && n->ActiveInTree();
  }
  std::string TextOf(std::string_view path) const {
    Node* n = Find(path);
    return n && n->Get<Text>() ? n->Get<Text>()->GetText() : "?";
  }
  std::string Cursor() const {
    return std::string(Find("RootPanel/pre_arrow")->Get<Animator>()->CurrentState().name);
  }
};

TEST(VisitationMessage, TheSpeakerChoosesTheWindowAndItsNamePlate) {
  struct Case {
    const char* speaker;
    const char* window;
    bool name_row;
    const char* logged;  // the name in the back log
  };
  const Case cases[] = {
      {"祖杜迪", "pre_txt_his", true, "祖杜迪"},
      {"杜夫", "pre_txt_his", true, "杜夫"},
      // The player's name: none has been given here, so no empty plate shows.
      {"<PL_N>", "pre_txt_player", false, "?"},
      {"none", "pre_txt_player", false, ""},
      {"林醫師", "pre_txt_general", true, "林醫師"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speaker);
    TextArea a;
    ASSERT_NE(a.message, nullptr);
    a.message->SetText(c.speaker, "你好。");
    for (const char* w : {"pre_txt_general", "pre_txt_his", "pre_txt_player"})
      EXPECT_EQ(a.Shown(std::string("RootPanel/") + w), std::string(w) == c.window) << w;
    const std::string top = std::string("RootPanel/") + c.window;
    EXPECT_EQ(a.Shown(top + "/speaker"), c.name_row);
    EXPECT_TRUE(a.Shown(top + "/maintext"));
    EXPECT_EQ(a.message->isHisMessage(), std::string(c.window) == "pre_txt_his");
    ASSERT_EQ(a.log->VisitInfoList().size(), 1u);
    EXPECT_EQ(a.log->VisitInfoList()[0].Body, "你好。");
    // The log colours the name itself.
    if (std::string(c.logged) != "?") {
      EXPECT_NE(a.log->VisitInfoList()[0].Name.find(c.logged), std::string::npos);
      EXPECT_EQ(a.log->VisitInfoList()[0].Name.empty(), !*c.logged);
    }
    EXPECT_TRUE(a.log->InfoList().empty()) << "a visit's lines go to its own log";
    // The name shows in its colour, as a colour tag around it.
    const std::string kind = std::string(c.window).substr(8);
    const std::string name = a.TextOf(top + "/speaker/Name_" + kind);
    if (c.name_row) {
      EXPECT_EQ(name.rfind("<color=", 0), 0u) << name;
      if (std::string(c.logged) != "?") {
        EXPECT_NE(name.find(c.logged), std::string::npos);
      }
    } else {
      EXPECT_EQ(name, "");
    }
  }
}

TEST(VisitationMessage, AnEmptySpeakerKeepsTheLastOneAndAnEmptyTextIsIgnored) {
  TextArea a;
  ASSERT_NE(a.message, nullptr);
  // With no speaker yet the line shows without a name plate, and the table's fault is reported.
  a.message->SetText("", "開頭沒有名字。");
  EXPECT_TRUE(a.Shown("RootPanel/pre_txt_general/maintext"));
  EXPECT_FALSE(a.Shown("RootPanel/pre_txt_general/speaker"));
  bool reported = false;
  for (const std::string& e : a.errors)
    reported |= e.find("without a speaker") != std::string::npos;
  EXPECT_TRUE(reported);
  a.log->VisitLogReset();
  a.message->SetText("林醫師", "第一句。");
  a.message->SetText("", "第二句。");
  EXPECT_TRUE(a.Shown("RootPanel/pre_txt_general/speaker"));
  EXPECT_NE(a.TextOf("RootPanel/pre_txt_general/speaker/Name_general").find("林醫師"),
            std::string::npos);
  EXPECT_EQ(a.message->CurrentActiveWindow()->ConvText, "第二句。");
  a.message->SetText("祖杜迪", "");
  EXPECT_EQ(a.message->CurrentActiveWindow()->ConvText, "第二句。");
  EXPECT_TRUE(a.Shown("RootPanel/pre_txt_general"));
  EXPECT_EQ(a.log->VisitInfoList().size(), 2u);
}

TEST(VisitationMessage, TypesTenVisibleCharactersASecondAndTagsCostNothing) {
  TextArea a;
  ASSERT_NE(a.message, nullptr);
  // 25 visible characters, five of them coloured.
  const std::string text =
      "他們在軌道上待了四百天。接下來<color=#F6C35BFF>六週，聯絡</color>員就是你。";
  a.message->SetText("祖杜迪", text);
  EXPECT_EQ(a.Cursor(), "Normal");
  a.Frames(47);  // 1.57 s: fifteen characters, up to the coloured run
  EXPECT_FALSE(a.message->IsTextEnd());
  EXPECT_EQ(a.message->ShownText(), "他們在軌道上待了四百天。接下來");
  a.Frames(2);  // 1.63 s: a cut inside the run is closed
  EXPECT_EQ(a.message->ShownText(), "他們在軌道上待了四百天。接下來<color=#F6C35BFF>六</color>");
  a.Frames(25);  // 2.47 s
  EXPECT_FALSE(a.message->IsTextEnd());
  a.Frames(3);  // 2.57 s
  EXPECT_TRUE(a.message->IsTextEnd());
  EXPECT_EQ(a.message->ShownText(), text);
  EXPECT_EQ(a.Cursor(), "Pressed");
}

TEST(VisitationMessage, ASkipEndsTheTextAtOnceAndAClosedTextGoesHalfASecondAfterItsEnd) {
  TextArea a;
  ASSERT_NE(a.message, nullptr);
  a.message->SetText("杜夫", "塔台，收到嗎？這裡是三號房。");
  a.Frames(3);
  a.message->ReqNextArrow();
  EXPECT_TRUE(a.message->IsTextEnd());
  a.Frames(1);
  EXPECT_EQ(a.message->ShownText(), "塔台，收到嗎？這裡是三號房。");
  a.message->ReqViewOff(0.5f);
  EXPECT_FALSE(a.message->IsTextEnd());
  EXPECT_FALSE(a.message->IsEnableTextTap);
  a.Frames(1);  // the typing has ended again; the half second starts now
  EXPECT_TRUE(a.message->IsTextEnd());
  a.Frames(14);
  EXPECT_TRUE(a.Shown("RootPanel/pre_txt_his"));
  a.Frames(2);
  EXPECT_FALSE(a.Shown("RootPanel/pre_txt_his"));
  EXPECT_FALSE(a.Shown("RootPanel/pre_arrow"));
  EXPECT_FALSE(a.message->IsDraw);
}

// A window that closes under a finger gets no pointer-up: closing it gives the touch classifier
// back, or the character could not be touched again.
TEST(VisitationMessage, ClosingUnderAFingerEnablesTheTouchClassifierAgain) {
  TextArea a;
  ASSERT_NE(a.message, nullptr);
  a.message->SetText("祖杜迪", "嗯。");
  InputManager::ReqState() = InputManager::State::Disable;
  a.message->ReqViewOff(0.1f);
  a.Frames(15);
  EXPECT_EQ(InputManager::ReqState(), InputManager::State::Enable);
  a.message->SetChoiceText({"好。", "不要。"});
  InputManager::ReqState() = InputManager::State::Disable;
  a.message->EndChoice();
  EXPECT_EQ(InputManager::ReqState(), InputManager::State::Enable);
}

TEST(VisitationMessage, ChoicesFillTheSlotsFromTheBottomAndReadInReverse) {
  TextArea a;
  ASSERT_NE(a.message, nullptr);
  auto slot_shown = [&](int digit) {
    return a.Shown("RootPanel/pre_txt_select/bg_select0" + std::to_string(digit));
  };
  auto slot_text = [&](int digit) {
    return a.TextOf("RootPanel/pre_txt_select/bg_select0" + std::to_string(digit) + "/Text_select");
  };
  a.message->SetChoiceText({"我想先聽聽他的事。", "交給我吧。"});
  EXPECT_FALSE(slot_shown(2));
  EXPECT_EQ(slot_text(1), "我想先聽聽他的事。");
  EXPECT_EQ(slot_text(0), "交給我吧。");
  EXPECT_EQ(a.message->GetChoice(1), 0);
  EXPECT_EQ(a.message->GetChoice(2), 1);

  a.message->SetChoiceText({"一", "二", "三"}, {true, false, true});
  for (int digit : {0, 1, 2}) EXPECT_TRUE(slot_shown(digit));
  EXPECT_EQ(slot_text(2), "一");
  EXPECT_EQ(slot_text(0), "三");
  EXPECT_TRUE(a.message->Choice()[0].Button->Interactable());
  EXPECT_FALSE(a.message->Choice()[1].Button->Interactable());
  // The top slot is bg_select00: it lies above the other two.
  a.Frames(1);
  const float top =
      a.Find("RootPanel/pre_txt_select/bg_select00")->Get<UiRect>()->ScreenBounds().Center().y;
  const float low =
      a.Find("RootPanel/pre_txt_select/bg_select02")->Get<UiRect>()->ScreenBounds().Center().y;
  EXPECT_GT(top, low);

  // A wrong count, or flags of another length, change nothing.
  a.message->SetChoiceText({"只有一個"});
  a.message->SetChoiceText({"一", "二"}, {true});
  EXPECT_EQ(slot_text(2), "一");
  a.message->EndChoice();
  EXPECT_FALSE(a.Shown("RootPanel/pre_txt_select"));
}

TEST(VisitationEventText, TypesFiveCharactersASecondAndTheBoxKeepsItsScreenPlace) {
  TextArea a;
  ASSERT_NE(a.event, nullptr);
  Node* box = a.event->GetNode().FindChild("Box");
  ASSERT_NE(box, nullptr);
  a.event->SetText("");
  EXPECT_FALSE(a.event->IsDraw());
  const std::string text = "窗口的燈亮了。他還沒有回來，桌上的花盆裡只有紅土。";  // 25
  a.event->SetText(text);
  a.Frames(1);
  EXPECT_TRUE(box->ActiveInTree());
  const Rect r = box->Get<UiRect>()->ScreenBounds();
  EXPECT_NEAR(r.Min().x, 10, 0.5);
  EXPECT_NEAR(r.Min().y, 150, 0.5);
  EXPECT_NEAR(r.Size().x, 1080 - 20, 0.5);
  EXPECT_NEAR(r.Size().y, 1920 - 300, 0.5);
  a.Frames(148);  // 4.97 s
  EXPECT_FALSE(a.event->IsFinished());
  a.Frames(2);
  EXPECT_TRUE(a.event->IsFinished());
  EXPECT_EQ(box->FindChild("Text")->Get<Text>()->GetText(), text);
  a.event->SetText("又一句。");
  a.event->ForceFinished();
  EXPECT_TRUE(a.event->IsFinished());
  a.event->ReqViewOff();
  EXPECT_FALSE(box->ActiveInTree());
}

TEST(VisitationSubMessage, TypesItsLineWithTagsCountedAndHides) {
  TextArea a;
  ASSERT_NE(a.sub, nullptr);
  a.sub->SetText("<b>走</b>廊很安靜。");  // 13 characters, tags included
  a.Frames(3);                            // 0.1 s: one character
  EXPECT_EQ(a.TextOf("RootPanel/pre_txt_sub/Text"), "<");
  a.Frames(40);
  EXPECT_EQ(a.TextOf("RootPanel/pre_txt_sub/Text"), "<b>走</b>廊很安靜。");
  a.sub->ReqViewOff();
  EXPECT_FALSE(a.Shown("RootPanel/pre_txt_sub"));
  for (const std::string& e : a.errors)
    if (e.find("BackLogManager") == std::string::npos) ADD_FAILURE() << e;  // it has no panel here
}

// The character's lines take his window only when the speaker cell is his name exactly as the text
// table gives it; a cell that merely holds his name would show him in a stranger's window.
TEST(VisitationMessageContent, TheCharactersSpeakerCellsAreHisNameExactly) {
  namespace fs = std::filesystem;
  const fs::path root = VIRIR_COOKED_FILES;
  std::map<std::string, std::string> names;  // key to the text shown
  std::ifstream keys(root / "Data/51Yxk/Yxk_key_info.csv");
  ASSERT_TRUE(keys) << "the text table is cooked";
  for (std::string line; std::getline(keys, line);) {
    std::vector<std::string> cells;
    std::stringstream ss(line);
    for (std::string c; std::getline(ss, c, ',');) cells.push_back(c);
    if (cells.size() >= 3) names[cells[0]] = cells[2];
  }
  const std::string his[] = {names["yxk_cs_textReplace_zududi3"], names["yxk_cs_textReplace_duv3"]};
  ASSERT_FALSE(his[0].empty() || his[1].empty());
  int tables = 0;
  for (const auto& entry : fs::directory_iterator(root / "Data/05Visit")) {
    const std::string file = entry.path().filename().string();
    if (file.rfind("VisitEvent", 0) != 0) continue;
    ++tables;
    const std::string& name = his[file[10] == '2' ? 1 : 0];
    std::ifstream in(entry.path());
    int line_no = 0;
    for (std::string line; std::getline(in, line);) {
      ++line_no;
      const size_t a = line.find(',');
      const size_t b = a == std::string::npos ? a : line.find(',', a + 1);
      if (b == std::string::npos) continue;
      const std::string speaker = line.substr(a + 1, b - a - 1);
      if (speaker.find(name) != std::string::npos) {
        EXPECT_EQ(speaker, name) << file << ":" << line_no;
      }
    }
  }
  EXPECT_GT(tables, 0);
}

}  // namespace
}  // namespace virir::test
