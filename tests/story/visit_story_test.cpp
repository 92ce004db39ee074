// Every visit of both characters' stories as written, played to its end through the real screen
// by a player who presses on, takes the first choice and leaves every touch alone.

#include "engine/ui/button.h"
#include "flow/main_system.h"
#include "save/save_data_manager.h"
#include "save/system_records.h"
#include "story/visitation_event_controller.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_system.h"
#include "visit_game.h"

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
  int played = 0;
  for (int chara : {0, 1}) {
    std::vector<std::string> ids;
    {
      VisitGame v;
      PlayAs(chara);
      VisitTableMan::Ins()->OnTriggerInitialize();
      for (const auto& row : VisitTableMan::Ins()->TableDataList()) ids.push_back(row.ID);
    }
    for (const std::string& id : ids) {
      SCOPED_TRACE(id);
      VisitGame v;
      PlayAs(chara);
      v.OpenCooked(id);
      ++played;
      ASSERT_NE(v.C(), nullptr);
      EXPECT_TRUE(PlayThrough(v)) << "stood still on row " << v.Row() << "\n" << v.ErrorText();
      EXPECT_EQ(v.ErrorText(), "");
    }
  }
  if (played == 0) GTEST_SKIP() << "no visit table has been written yet";
}

}  // namespace
}  // namespace virir::test
