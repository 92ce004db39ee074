// Every visit of both characters' stories as written, played to its end through the real screen
// by a player who presses on, takes the first choice and leaves every touch alone.

#include "../engine/render/gl_test_context.h"
#include "engine/render/image.h"
#include "engine/render/presenter.h"
#include "engine/scene3d/collider.h"
#include "engine/scene3d/scene_camera.h"
#include "engine/ui/button.h"
#include "flow/main_system.h"
#include "save/save_data_manager.h"
#include "save/system_records.h"
#include "story/visitation_event_controller.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_system.h"
#include "visit_game.h"

#include <filesystem>

namespace virir::test {
namespace {

using State = VisitController::State;

// Presses on until the visit has left its rows; false when it stands still for `patience` game
// seconds on one row.
bool PlayThrough(VisitGame& v, float patience = 30) {
  int row = -1;
  float still = 0;
  while (v.C() && v.State() == State::ExecuteExcel) {
    if (v.Row() != row) row = v.Row(), still = 0;
    if (still > patience) return false;
    bool chose = false;
    for (const auto& c : v.Message()->Choice())
      if (c.Object && c.Object->ActiveInTree() && c.Button->Interactable()) {
        v.G().Tap(c.Object->Get<UiRect>()->ScreenBounds().Center());
        chose = true;
        break;
      }
    const auto* w = v.Message()->CurrentActiveWindow();
    if (!chose && w && w->TextTop && w->TextTop->ActiveInTree())
      v.TapWindow();
    else if (!chose && v.C()->EventMessage && v.C()->EventMessage->IsDraw())
      v.TapScene();
    v.Frames(6);
    still += 0.1f;
  }
  return true;
}

// The game of that character, as a new game would have it.
void PlayAs(int chara) {
  SaveDataManager* store = SaveDataManager::I();
  auto system = store->GetSaveData<Save::SystemData>();
  system->CharacterNoNow = chara;
  store->SetSaveData(system);
  MainSystem::Ins()->SetCharacterNoNow(chara);
}

TEST(VisitStory, EveryVisitOfBothStoriesPlaysToItsEnd) {
  for (int chara : {0, 1}) {
    std::vector<std::string> ids;
    {
      VisitGame v;
      PlayAs(chara);
      VisitTableMan::Ins()->OnTriggerInitialize();
      for (const auto& row : VisitTableMan::Ins()->TableDataList()) ids.push_back(row.ID);
    }
    EXPECT_FALSE(ids.empty()) << "character " << chara + 1 << " has no visit";
    for (const std::string& id : ids) {
      SCOPED_TRACE(id);
      VisitGame v;
      PlayAs(chara);
      v.OpenCooked(id);
      ASSERT_NE(v.C(), nullptr);
      EXPECT_TRUE(PlayThrough(v)) << "stood still on row " << v.Row() << "\n" << v.ErrorText();
      EXPECT_EQ(v.ErrorText(), "");
    }
  }
}

// Each man's letter visit puts the letter on his table, and the touch that invites it answers a
// finger on the letter with the letter's own branch. The prompt and the answer are drawn to
// shots/visit/ in the build folder.
TEST(VisitStory, EachLetterVisitAnswersAFingerOnTheLetterOnItsTable) {
  VIRIR_REQUIRE_GL();
  const std::filesystem::path dir = std::filesystem::path(VIRIR_SHOTS_DIR) / "visit";
  std::filesystem::create_directories(dir);
  for (const auto& [chara, letter_group] : {std::pair{0, "t02"}, std::pair{1, "t06"}}) {
    const std::string c = std::to_string(chara + 1);
    SCOPED_TRACE("menkai" + c + "_ID_2015");
    VisitGame v({540, 960}, true);
    PlayAs(chara);
    v.OpenCooked("menkai" + c + "_ID_2015");
    ASSERT_NE(v.C(), nullptr);
    ASSERT_TRUE(v.C()->LetterModel) << v.ErrorText();
    auto open = [&] { return v.C()->DirectApproachUI && v.C()->DirectApproachUI->ActiveSelf(); };
    for (int i = 0; i < 200 && v.C() && !open(); ++i) {
      const auto* w = v.Message()->CurrentActiveWindow();
      if (w && w->TextTop && w->TextTop->ActiveInTree()) v.TapWindow();
      v.Frames(6);
    }
    ASSERT_TRUE(v.C() && open()) << "the touch never opened; errors:\n" << v.ErrorText();
    v.Frames(2);
    auto shot = [&](const std::string& name) {
      const auto image = v.G().GetGame().GetEngine().GetPresenter().Shot();
      ASSERT_TRUE(image);
      std::string error;
      EXPECT_TRUE(WritePng(*image, (dir / (name + ".png")).string(), &error)) << error;
    };
    shot("letter_prompt_" + c);

    Node* node = AdventureGame::FindNamed(v.C()->BackGroundModel.Get(), "DACollider_Letter");
    Node* cam = AdventureGame::FindNamed(v.C()->GetNode().Parent(), "VisitationCamera");
    ASSERT_TRUE(node && cam && cam->Get<SceneCamera>());
    const Collider* collider = node->Get<Collider>();
    const auto at = cam->Get<SceneCamera>()->WorldToScreen(
        node->TransformPoint(collider ? collider->center : Vec3{0}));
    ASSERT_TRUE(at);
    const Vec2 screen = v.W().GetInput().screen_size;
    ASSERT_TRUE(at->x >= 0 && at->y >= 0 && at->x <= screen.x && at->y <= screen.y)
        << "the letter is off the screen at " << at->x << ", " << at->y;
    v.G().Tap(Vec2{at->x, at->y});
    EXPECT_TRUE(v.Until([&] { return v.C()->GroupID == letter_group; }, 120))
        << "went on with " << v.C()->GroupID;
    v.Seconds(1.5f);
    shot("letter_answer_" + c);
    EXPECT_TRUE(PlayThrough(v)) << "stood still on row " << v.Row() << "\n" << v.ErrorText();
    EXPECT_EQ(v.ErrorText(), "");
  }
}

}  // namespace
}  // namespace virir::test
