// The visit's own screens in the real game, drawn by the real renderer over the visiting room: a
// line of text, a choice, the event box, the pause menu with its settings, and a trailer before and
// after it has played. The pause menu is worked by a finger on the way. The pictures go to
// shots/visit_ui/ in the build folder.

#include "story/visitation_event_controller.h"
#include "story/visitation_message_controller.h"
#include "story/visitation_pause_controll.h"

#include "../engine/render/gl_test_context.h"
#include "../ui/dialog_fixture.h"
#include "engine/anim/animator.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scale_to_screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "flow/fade_manager.h"
#include "flow/pause_manager.h"
#include "ui/dialog_controller.h"
#include "ui/ui_man.h"

#include <filesystem>

namespace virir::test {
namespace {

struct VisitUI {
  DialogGame g{{1080, 1920}, true};
  VisitationMessageController* message = nullptr;
  VisitationEventController* event = nullptr;
  VisitationPauseControll* pause = nullptr;
  Node* next_episode = nullptr;
  std::filesystem::path dir = std::filesystem::path(VIRIR_SHOTS_DIR) / "visit_ui";

  VisitUI() {
    std::filesystem::create_directories(dir);
    World& w = g.World();
    Node* room = w.CreateNode("Room");
    room->Add<UiRect>();
    room->Add<Canvas>();
    room->Add<ScaleToScreen>()->SetReferenceResolution({1080, 1920});
    Node* bg = w.CreateNode("BG", room);
    auto* r = bg->Add<UiRect>();
    r->SetAnchors({0, 0}, {1, 1});
    r->SetSizeDelta({0, 0});
    bg->Add<UiImage>()->SetSprite(
        g.game->GetEngine().GetAssets().Load<Sprite>("Textures/Images/BG/bg_visit_room"));
    for (const char* name : {"SNSandNextEP", "VisitTextArea", "EventMessage", "VisitationPause"}) {
      auto t = g.game->GetEngine().GetAssets().Load<Template>(std::string("Prefabs/Visit/") + name);
      EXPECT_TRUE(t) << name;
      if (t) Instantiate(*t);
    }
    message = w.FindFirst<VisitationMessageController>();
    event = w.FindFirst<VisitationEventController>();
    pause = w.FindFirst<VisitationPauseControll>();
    next_episode = w.FindPath("SNSandNextEP/RootPanel/NextEpisodeUI");
    g.Frames(3);
  }
  void Shot(const std::string& name) {
    g.Frames(2);
    const auto image = g.game->GetEngine().GetPresenter().Shot();
    ASSERT_TRUE(image.has_value());
    std::string error;
    EXPECT_TRUE(WritePng(*image, (dir / (name + ".png")).string(), &error)) << error;
  }
  // Every shown text of the node lies inside its box.
  static void ExpectTextsFit(const Node& n) {
    std::vector<Text*> texts;
    n.GetAllInChildren<Text>(texts);
    for (Text* t : texts) {
      if (t->GetText().empty()) continue;
      EXPECT_FALSE(t->Metrics().overflows) << t->GetNode().Name() << " \"" << t->GetText() << "\"";
      EXPECT_LE(t->Metrics().size.y, t->GetRect()->Size().y + 0.5f) << t->GetNode().Name();
    }
  }
};

TEST(VisitUIShots, ALineAChoiceAndTheEventBox) {
  VIRIR_REQUIRE_GL();
  VisitUI v;
  ASSERT_TRUE(v.message && v.event);
  v.message->SetText("祖杜迪", "土很好。水很好。溫度也很好。/n……那問題在哪裡？");
  v.g.Seconds(3);
  ASSERT_TRUE(v.message->IsTextEnd());
  VisitUI::ExpectTextsFit(v.message->GetNode());
  v.Shot("text");

  v.message->SetText("<PL_N>", "要不要再等幾天看看？");
  v.message->SetChoiceText({"再等等吧。", "換個方法試試。", "我去問問鎮上的人。"});
  v.g.Seconds(2.5f);
  VisitUI::ExpectTextsFit(v.message->GetNode());
  v.Shot("choice");
  v.message->EndChoice();
  v.message->ReqViewOff(0.1f);

  v.event->SetText("窗邊的花盆還是只有紅土。他把澆水的時間記在一張小卡片上，一天兩次，分秒不差。");
  v.g.Seconds(8);
  VisitUI::ExpectTextsFit(v.event->GetNode());
  v.Shot("event_text");
}

TEST(VisitUIShots, ThePauseMenuOfAStoryVisitOffersTheLogAndTheSettingsOnly) {
  VIRIR_REQUIRE_GL();
  VisitUI v;
  ASSERT_NE(v.pause, nullptr);
  v.message->SetText("杜夫", "塔台，先暫停一下？");
  v.g.Seconds(2);
  v.pause->Pause();
  EXPECT_TRUE(PauseManager::isPaused());
  v.g.Seconds(0.4f);
  DialogController* menu = DialogSystem::GetLatestDialogController();
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(menu->ButtonAt(1), nullptr);
  EXPECT_FALSE(menu->ButtonAt(2) && menu->ButtonAt(2)->GetNode().ActiveInTree())
      << "a story visit cannot be left from here";
  v.Shot("pause");

  // The settings, twice: the same screen comes back, and the scene stays frozen under it.
  v.g.Tap(&menu->ButtonAt(1)->GetNode());
  v.g.Seconds(0.4f);
  Node* settings = v.pause->Ins_SettingTemplate();
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->ActiveInTree());
  EXPECT_TRUE(PauseManager::isPaused());
  // On a dim backdrop, as the back log is, so that the man and his text window do not show
  // through around the sheet.
  const UiImage* backdrop = settings->Get<UiImage>();
  ASSERT_NE(backdrop, nullptr);
  EXPECT_TRUE(backdrop->Enabled());
  EXPECT_GE(backdrop->GetColor().a, 0.6f);
  v.Shot("settings");
  v.pause->CloseSetting();
  EXPECT_FALSE(settings->ActiveInTree());
  EXPECT_FALSE(PauseManager::isPaused());
  v.pause->Pause();
  v.g.Seconds(0.4f);
  v.pause->OpenSetting();
  EXPECT_EQ(v.pause->Ins_SettingTemplate(), settings);
  EXPECT_TRUE(settings->ActiveInTree());
  v.pause->CloseSetting();
}

// Leaving a replay: the freeze goes first, so that the fade runs, and the screen is black when the
// visit is told to end.
TEST(VisitUIShots, LeavingAReplayFadesToBlackFirst) {
  VIRIR_REQUIRE_GL();
  VisitUI v;
  ASSERT_NE(v.pause, nullptr);
  v.pause->Pause();
  v.g.Seconds(0.4f);
  v.pause->ExitVisit();
  EXPECT_TRUE(UIMan::IsForceEndGalleryVisit());
  EXPECT_FALSE(PauseManager::isPaused());
  v.g.Seconds(0.3f);
  EXPECT_TRUE(FadeManager::IsFade());
  v.g.Seconds(0.4f);
  EXPECT_FALSE(FadeManager::IsFade());
  UIMan::SetIsForceEndGalleryVisit(false);
}

TEST(VisitUIShots, ATrailerBeforeAndAfterItHasPlayed) {
  VIRIR_REQUIRE_GL();
  VisitUI v;
  ASSERT_NE(v.next_episode, nullptr);
  v.next_episode->SetActive(true);
  auto t = v.g.game->GetEngine().GetAssets().Load<Template>("Prefabs/UI/EpNext/EpNext03");
  ASSERT_TRUE(t);
  Node* trailer = Instantiate(*t, v.next_episode);
  v.g.Seconds(0.5f);
  v.Shot("trailer_start");
  v.g.Tap(trailer->FindChild("Button00"));
  trailer->Get<Animator>()->SetTrigger("Start");
  v.g.Seconds(3);
  v.Shot("trailer_playing");
  v.g.Seconds(5);
  VisitUI::ExpectTextsFit(*trailer);
  v.Shot("trailer_end");
}

}  // namespace
}  // namespace virir::test
