// The visit's pause and its trailer in the running Visitation screen, worked by a finger: the
// corner button opens the pause and the way back gives it its action again, and a visit that ends
// with a trailer reserved plays it and only then leaves. Drawn, for the pictures in
// shots/visit_ui/.

#include "story/visit_finish_flow.h"
#include "story/visitation_pause_controll.h"

#include "../engine/render/gl_test_context.h"
#include "engine/render/image.h"
#include "engine/render/presenter.h"
#include "engine/ui/button.h"
#include "flow/pause_manager.h"
#include "progress/scenario_man.h"
#include "ui/back_log_manager.h"
#include "ui/corner_button.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_system.h"
#include "ui/ui_button.h"
#include "visit_game.h"

namespace virir::test {
namespace {

void Shot(VisitGame& v, const std::string& name) {
  const auto image = v.G().GetGame().GetEngine().GetPresenter().Shot();
  ASSERT_TRUE(image);
  const auto dir = std::filesystem::path(VIRIR_SHOTS_DIR) / "visit_ui";
  std::filesystem::create_directories(dir);
  std::string error;
  EXPECT_TRUE(WritePng(*image, (dir / (name + ".png")).string(), &error)) << error;
}

Node* Corner(CornerButton::ButtonType t) {
  CornerButton* corner = CornerButton::Ins();
  return corner && corner->Button(t) ? &corner->Button(t)->GetNode() : nullptr;
}

TEST(VisitSceneUI, TheCornerButtonPausesTheVisitAndEachWayBackGivesItBack) {
  VIRIR_REQUIRE_GL();
  VisitGame v({540, 960}, true);
  v.Open({VisitLine("a", "フェードイン(黒)", "フェードしたら次へ", {{kVTime, "0.3"}}),
          TextLine("b", "先停一下，我想想。", "祖杜迪"), TextLine("c", "好了。", "祖杜迪")});
  ASSERT_TRUE(v.Until([&] { return v.Row() == 1 && v.Message()->IsTextEnd(); })) << v.ErrorText();
  using Type = CornerButton::ButtonType;
  ASSERT_NE(Corner(Type::Log), nullptr);
  v.G().Tap(Corner(Type::Log)->Get<UiRect>()->ScreenBounds().Center());
  v.Seconds(0.4f);
  EXPECT_TRUE(PauseManager::isPaused());
  DialogController* menu = DialogSystem::GetLatestDialogController();
  ASSERT_NE(menu, nullptr);
  Shot(v, "pause_in_visit");
  const int row = v.Row();

  // The back log, then the corner's back button: running again, with only the log button.
  v.G().Tap(menu->ButtonAt(0)->GetNode().Get<UiRect>()->ScreenBounds().Center());
  v.Seconds(0.4f);
  EXPECT_TRUE(PauseManager::isPaused());
  BackLogManager* log = BackLogManager::Ins();
  ASSERT_NE(log, nullptr);
  ASSERT_FALSE(log->VisitInfoList().empty());
  EXPECT_EQ(log->VisitInfoList().back().Body, "先停一下，我想想。");
  ASSERT_TRUE(CornerButton::Ins()->HasAction(Type::Back));
  v.G().Tap(Corner(Type::Back)->Get<UiRect>()->ScreenBounds().Center());
  v.Seconds(0.3f);
  EXPECT_FALSE(PauseManager::isPaused());
  CornerButton* corner = CornerButton::Ins();
  EXPECT_TRUE(corner->HasAction(Type::Log));
  EXPECT_FALSE(corner->HasAction(Type::Back));
  EXPECT_EQ(v.Row(), row) << "the pause paged nothing on";

  // Again, and out by the dialog's own close.
  v.G().Tap(Corner(Type::Log)->Get<UiRect>()->ScreenBounds().Center());
  v.Seconds(0.4f);
  ASSERT_TRUE(PauseManager::isPaused());
  v.G().Back();
  v.Seconds(0.4f);
  EXPECT_FALSE(PauseManager::isPaused());
  EXPECT_TRUE(corner->HasAction(Type::Log));
  EXPECT_TRUE(v.Errors().empty()) << v.ErrorText();
}

TEST(VisitSceneUI, AVisitThatEndsWithATrailerReservedPlaysItAndThenLeaves) {
  VIRIR_REQUIRE_GL();
  VisitGame v({540, 960}, true);
  // As an episode's last visit is written: it ends on the monologue panel, not on a screen fade.
  v.Open({VisitLine("a", "フェードイン(黒)", "フェードしたら次へ", {{kVTime, "0.3"}}),
          TextLine("b", "下週見。", "祖杜迪"),
          VisitLine("c", "フェードアウト(黒)テキスト", "フェードしたら次へ", {{kVTime, "0.3"}}),
          TextLine("d", "……下週，土會不會不一樣？", "祖杜迪")});
  ScenarioMan* scenario = ScenarioMan::Ins();
  ASSERT_NE(scenario, nullptr);
  scenario->SetReserveTrailer(true);  // the story engine's doing, as the last visit ends
  for (int row : {1, 3}) {
    ASSERT_TRUE(v.Until([&] { return v.Row() == row && v.Message()->IsTextEnd(); }))
        << v.Row() << v.ErrorText();
    v.TapWindow();
  }
  ASSERT_TRUE(v.Until([&] { return v.State() == VisitController::State::Trailer; }))
      << v.ErrorText();
  Node* holder = v.W().FindPath("Visitation/SNSandNextEP/RootPanel/NextEpisodeUI");
  ASSERT_NE(holder, nullptr);
  ASSERT_TRUE(v.Until([&] { return holder->ChildCount() == 1; }, 60));
  EXPECT_TRUE(holder->ActiveInTree());
  Node* trailer = holder->Child(0);
  v.Seconds(1);
  Shot(v, "trailer_in_visit");
  EXPECT_FALSE(scenario->IsReserveTrailer());
  EXPECT_EQ(CornerButton::Ins()->HasAction(CornerButton::ButtonType::Log), false)
      << "no pause during the trailer";

  auto tap = [&](const char* name) {
    v.G().Tap(trailer->FindChild(name)->Get<UiRect>()->ScreenBounds().Center());
  };
  tap("Button01");  // not yet
  v.Seconds(0.5f);
  EXPECT_EQ(v.State(), VisitController::State::Trailer);
  tap("Button00");
  v.Seconds(8);
  Shot(v, "trailer_in_visit_end");
  EXPECT_EQ(v.State(), VisitController::State::Trailer);
  tap("Button01");
  ASSERT_TRUE(v.Until([&] { return v.State() != VisitController::State::Trailer; }, 120))
      << v.ErrorText();
  ASSERT_TRUE(v.Until([&] { return v.Scene() == SceneMan::Scene::MainMenu; }, 900))
      << v.ErrorText();
  EXPECT_TRUE(v.Errors().empty()) << v.ErrorText();
}

}  // namespace
}  // namespace virir::test
