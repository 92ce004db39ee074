// Two small pieces of the visit beside the text: the pause when its menu can't be opened, which
// must not leave the scene frozen, and the holder of visit set-up values that outlives its scene.

#include "story/temp_visit_setup.h"
#include "story/visitation_pause_button.h"
#include "story/visitation_pause_controll.h"

#include "../ui/common_screen.h"
#include "engine/ui/button.h"
#include "visit_game.h"

namespace virir::test {
namespace {

// The common screen has no dialog layer, so no menu opens: the pause gives the scene back at once
// and the corner's log button keeps opening it.
TEST(VisitationPause, AMenuThatCannotOpenLeavesTheSceneRunning) {
  CommonScreen s({1080, 1920});
  auto t = s.engine.GetAssets().Load<Template>("Prefabs/Visit/VisitationPause");
  ASSERT_TRUE(t);
  auto* pause = Instantiate(*t)->Get<VisitationPauseControll>();
  ASSERT_NE(pause, nullptr);
  s.Frames(2);
  pause->Pause();
  s.Frames(2);
  EXPECT_FALSE(PauseManager::isPaused());
  EXPECT_TRUE(s.corners->HasAction(CornerButton::ButtonType::Log));
  auto reports = [&] {
    int n = 0;
    for (const std::string& e : s.errors) n += e.find("pause menu dia_1500") != std::string::npos;
    return n;
  };
  EXPECT_EQ(reports(), 1);

  // A pause button of the scene opens the same pause, beside what else its press does; hidden, it
  // keeps its place and its state.
  Node* node = s.world().CreateNode("PauseButton", &s.panel->GetNode());
  node->Add<UiRect>()->SetSizeDelta({200, 200});
  node->Add<UiImage>();
  node->Add<virir::Button>();
  Node* mark = s.world().CreateNode("Mark", node);
  mark->Add<UiRect>();
  mark->Add<UiImage>();
  mark->SetActive(false);
  int clicks = 0;  // another of the button's listeners, as a click sound would be
  node->Get<virir::Button>()->on_click.Add([&clicks] { ++clicks; });
  auto* button = node->Add<VisitationPauseButton>();
  s.Frames(2);
  button->setDisp(false);
  EXPECT_FALSE(node->Get<UiImage>()->Enabled());
  EXPECT_FALSE(mark->Get<UiImage>()->Enabled()) << "inactive images too";
  EXPECT_TRUE(node->ActiveInTree());
  button->setDisp(true);
  EXPECT_TRUE(mark->Get<UiImage>()->Enabled());
  const Vec2 at = node->Get<UiRect>()->ScreenBounds().Center();
  s.Push(InputEvent::Kind::Down, at);
  s.Push(InputEvent::Kind::Up, at);
  EXPECT_EQ(reports(), 2) << "the press asked for the menu";
  EXPECT_EQ(clicks, 1) << "and the button's other listener still ran";
}

TEST(TempVisitSetup, TheFirstKeepsItsValuesAcrossScenesAndALaterCopyRemovesItself) {
  VisitGame v;
  Node* first = v.W().CreateNode("TempVisitSetup");
  auto* holder = first->Add<TempVisitSetup>();
  EXPECT_EQ(holder->BGModel, "r000");
  holder->Chara = TempVisitSetup::TempEnumChara::Duv;
  holder->BGModel = "r001";
  v.Frames(1);
  Handle<Node> kept(first);
  SceneMan::Change(SceneMan::Scene::MainMenu, false, SysDef::InGameStartState::NONE);
  ASSERT_TRUE(v.Until([&] { return v.Scene() == SceneMan::Scene::MainMenu; })) << v.ErrorText();
  ASSERT_TRUE(kept) << "it outlived the scene it was made in";
  Handle<Node> copy(v.W().CreateNode("TempVisitSetup"));
  copy->Add<TempVisitSetup>();
  v.Frames(1);
  EXPECT_FALSE(copy);
  ASSERT_EQ(TempVisitSetup::Ins(), holder);
  EXPECT_EQ(holder->Chara, TempVisitSetup::TempEnumChara::Duv);
  EXPECT_EQ(holder->BGModel, "r001");
}

}  // namespace
}  // namespace virir::test
