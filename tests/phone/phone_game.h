#pragma once
// The real game on the scripted platform over the cooked content, headless, taken from the title
// into a new game on the progress tests' story tables, so that it stands on the phone's home
// screen. A finger that presses where a player's would.

#include "../platform/temp_dir.h"
#include "app/game.h"
#include "engine/input/input.h"
#include "engine/render/gl_device.h"
#include "engine/render/image.h"
#include "engine/render/presenter.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "flow/main_system.h"
#include "flow/player_man.h"
#include "flow/scene_man.h"
#include "phone/main_menu_system.h"
#include "phone/menu_func_man.h"
#include "phone/tutorial_controller.h"
#include "phone/tutorial_man.h"
#include "phone/tutorial_overlay_flags.h"
#include "phone/virir_os.h"
#include "platform/platform.h"
#include "platform/scripted_browser.h"
#include "platform/scripted_log.h"
#include "platform/scripted_runner.h"
#include "save/chara_records.h"
#include "save/save_data_manager.h"

#include "offscreen_gl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace virir::test {

class PhoneGame {
 public:
  /// One context for the whole run: the system's GL driver stays loaded, so that what it keeps
  /// for the life of the process is known to the leak checker by the driver's name.
  static OffscreenGl* SharedGl() {
    static OffscreenGl* gl = [] {
      std::string error;
      return OffscreenGl::Create(error).release();
    }();
    return gl;
  }

  /// With `draw`, the frames are drawn by the real renderer where there is an OpenGL context.
  explicit PhoneGame(Vec2 screen = {1080, 1920}, bool draw = false) {
    platform_ = MakeScriptedPlatform(home_.path(), screen);
    if (draw && SharedGl()) device_ = GlDevice::Create().device;
    Game::Options options;
    options.data_dir = VIRIR_COOKED_DATA;
    platform_->InstallContent(VIRIR_COOKED_DATA "/virir-content.zip");
    game_ = std::make_unique<Game>(*platform_, device_.get(), options);
    std::string error;
    booted_ = game_->Boot(error);
    EXPECT_TRUE(booted_) << error;
    // Mounted here, under the story tables, rather than by the boot scene over them.
    EXPECT_TRUE(
        game_->GetEngine().GetAssets().MountArchive(VIRIR_COOKED_DATA "/virir-content.zip"));
    // The game's own story tables are not written yet: the story engine's fixtures stand in.
    const std::filesystem::path from = VIRIR_PROGRESS_FIXTURES, to = story_.path();
    std::filesystem::create_directories(to / "Data/00Main");
    std::filesystem::create_directories(to / "Data/05Visit");
    for (const char* name :
         {"ScenarioTable1_ev_0.csv", "ScenarioTable1_ev_1.csv", "ParameterTable1_Sheet.csv"})
      std::filesystem::copy_file(from / name, to / "Data/00Main" / name);
    std::filesystem::copy_file(from / "VisitTable1_menkai1.csv",
                               to / "Data/05Visit/VisitTable1_menkai1.csv");
    EXPECT_TRUE(game_->GetEngine().GetAssets().MountFolder(to));
  }

  World& world() { return game_->GetEngine().GetWorld(); }
  Presenter& presenter() { return game_->GetEngine().GetPresenter(); }
  bool CanDraw() const { return bool(device_); }
  /// Draws this frame for a person to look at: build/<preset>/shots/NAME.png.
  void Shot(const std::string& name) {
    if (!device_) return;
    auto image = game_->GetEngine().GetPresenter().Shot();
    ASSERT_TRUE(image);
    std::filesystem::create_directories(VIRIR_SHOTS_DIR);
    std::string error;
    EXPECT_TRUE(WritePng(*image, std::string(VIRIR_SHOTS_DIR) + "/" + name + ".png", &error))
        << error;
  }
  /// The web pages that the game asked the platform's browser to open.
  const std::vector<std::string>& OpenedPages() const {
    return platform_->scripted_browser->Opened();
  }
  std::string LoggedError() const { return platform_->scripted_log->FirstError().value_or(""); }
  void Frames(int n) { platform_->scripted_runner->RunFrames(*game_, uint64_t(n)); }
  /// Game time, at the frame rate the game runs at now.
  void Seconds(float s) { Frames(int(s * float(world().GetTime().target_fps)) + 1); }

  bool RunUntil(const std::function<bool()>& done, int limit = 900) {
    for (int i = 0; i < limit && booted_; ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  bool Rests() {
    const SceneMan* m = SceneMan::Ins();
    return m && !m->IsSceneChange() && m->CurrentState() == SceneMan::State::None;
  }
  /// From boot through the title into a new game, saved past the fixture story's opening and
  /// continued: true once the home screen takes input, with the tutorial over.
  bool ReachHome() {
    // The logo asks once for the user policy: accepted, as a player would.
    if (!RunUntil([&] {
          if (Node* accept = world().FindPath("Logo/Canvas/RootPanel/UserPolicy/Footer/Button");
              accept && accept->ActiveInTree())
            Tap(*accept);
          return Rests() && SceneMan::Ins()->CurrentScene() == SceneMan::Scene::Title;
        }))
      return false;
    SceneMan::Change(SceneMan::Scene::MainMenu, false, SysDef::InGameStartState::NEW_GAME);
    if (!RunUntil(
            [&] { return Rests() && SceneMan::Ins()->CurrentScene() != SceneMan::Scene::Title; }))
      return false;
    // The fixture story opens with an event in town: saved as past it, and continued from the
    // title, the game comes to the phone.
    SaveDataManager* store = SaveDataManager::I();
    auto scenario = store->GetSaveData<Save::Scenario>();
    scenario->ScenarioID = "ev1_0004";
    store->SetSaveData(scenario);
    PlayerMan::Ins()->OnPlayerFlag("z00_welcome", true);
    store->SaveAll();
    SceneMan::Change(SceneMan::Scene::Title, false, SysDef::InGameStartState::NONE);
    if (!RunUntil(
            [&] { return Rests() && SceneMan::Ins()->CurrentScene() == SceneMan::Scene::Title; }))
      return false;
    SceneMan::Change(SceneMan::Scene::MainMenu, false, SysDef::InGameStartState::CONTINUE);
    using S = MainMenuSystem::State;
    if (!RunUntil([&] {
          const VIRIR_OS* shell = VIRIR_OS::Ins();
          const MainMenuSystem* home = shell ? VIRIR_OS::Ins()->MenuSys() : nullptr;
          return Rests() && home &&
                 (home->CurrentState() == S::Normal || home->CurrentState() == S::Tutorial);
        }))
      return false;
    // The tutorial is the overlay's to test: here it is over, and its overlay gone.
    if (TutorialMan* tutorial = TutorialMan::Ins()) tutorial->FinishedTutorial();
    if (TutorialController* overlay = TutorialController::Ins())
      overlay->GetNode().SetActive(false);
    TutorialOverlayFlags::Get() = {};
    Home()->Activate(false);
    Home()->Activate(true);
    Frames(3);
    return Home()->CurrentState() == S::Normal;
  }

  /// Every function of the home screen released, as at the end of the tutorial, and the home
  /// screen shown afresh.
  void ReleaseAllFunctions() {
    Node& resident = MainSystem::Ins()->GetNode();
    MenuFuncMan* funcs = MenuFuncMan::Ins();
    if (!funcs) funcs = resident.Add<MenuFuncMan>();
    for (int f = 0; f < int(MenuFuncMan::MenuFunction::Num); ++f)
      funcs->ChangeMenuFuncState(f, MenuFuncMan::FuncState::UnLock);
    MainMenuSystem* home = VIRIR_OS::Ins()->MenuSys();
    home->Activate(false);
    home->Activate(true);
    Frames(3);
  }
  MainMenuSystem* Home() { return VIRIR_OS::Ins()->MenuSys(); }

  /// A tap at the centre of the node, where a finger's would land: a covered node is missed.
  void Tap(const Node& node) {
    const UiRect* rect = node.Get<UiRect>();
    ASSERT_NE(rect, nullptr) << node.Name();
    Tap(rect->ScreenBounds().Center());
  }
  void Tap(Vec2 at) {
    Push(InputEvent::Kind::Down, at);
    Push(InputEvent::Kind::Up, at);
  }
  void Back() { Push(InputEvent::Kind::Back); }
  void Push(InputEvent::Kind kind, Vec2 at = {}) {
    InputEvent e;
    e.kind = kind;
    e.position = at;  // logical units, origin lower left
    platform_->scripted_runner->Push(e);
    Frames(1);
  }

 private:
  TempDir home_, story_;
  std::unique_ptr<ScriptedPlatform> platform_;
  std::unique_ptr<RenderDevice> device_;
  std::unique_ptr<Game> game_;
  bool booted_ = false;
};

}  // namespace virir::test
