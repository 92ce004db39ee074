// The real game object on the scripted platform, headless: from the boot scene through the scene
// manager to the title, a new game and a continue, the time of day, and the saves, episode
// backups and pack across a restart that drops everything in memory as a kill would.

#include "../platform/temp_dir.h"
#include "app/game.h"
#include "core/i_time_change_handler.h"
#include "core/main_system_creater.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "flow/fade_manager.h"
#include "flow/main_system.h"
#include "flow/player_man.h"
#include "flow/scene_controller.h"
#include "flow/scene_man.h"
#include "platform/platform.h"
#include "platform/scripted_log.h"
#include "platform/scripted_runner.h"
#include "progress/scenario_man.h"
#include "save/chara_records.h"
#include "save/save_data_manager.h"
#include "save/system_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace virir {
namespace {

using Scene = SceneMan::Scene;

// Hears the time of day on a screen's tree, and what the saved scenario said at that moment.
class TimeProbe : public Component, public ITimeChangeHandler {
 public:
  std::vector<TimeZone> heard, saved;
  void TimeChange(TimeZone zone) override {
    heard.push_back(zone);
    saved.push_back(SaveDataManager::I()->GetSaveData<Save::Scenario>()->TimeZone);
  }
};

// The story engine's fixture tables, laid out as the game's content folder lays them out: the
// game's own story tables are not written yet.
void CopyStoryTables(const std::filesystem::path& to) {
  const std::filesystem::path from = VIRIR_PROGRESS_FIXTURES;
  std::filesystem::create_directories(to / "Data/00Main");
  std::filesystem::create_directories(to / "Data/05Visit");
  for (const char* name :
       {"ScenarioTable1_ev_0.csv", "ScenarioTable1_ev_1.csv", "ParameterTable1_Sheet.csv"})
    std::filesystem::copy_file(from / name, to / "Data/00Main" / name);
  std::filesystem::copy_file(from / "VisitTable1_menkai1.csv",
                             to / "Data/05Visit/VisitTable1_menkai1.csv");
}

class BootedGame {
 public:
  explicit BootedGame(const std::string& home) : platform_(MakeScriptedPlatform(home)) {
    Game::Options options;
    options.data_dir = VIRIR_COOKED_DATA;
    platform_->InstallContent(VIRIR_COOKED_DATA "/virir-content.zip");
    game_ = std::make_unique<Game>(*platform_, nullptr, options);
    std::string error;
    booted_ = game_->Boot(error);
    EXPECT_TRUE(booted_) << error;
    // Mounted here, under the story tables, rather than by the boot scene over them.
    EXPECT_TRUE(
        game_->GetEngine().GetAssets().MountArchive(VIRIR_COOKED_DATA "/virir-content.zip"));
    CopyStoryTables(story_.path());
    EXPECT_TRUE(game_->GetEngine().GetAssets().MountFolder(story_.path()));
  }

  World& world() { return game_->GetEngine().GetWorld(); }
  SaveDataManager& store() { return *SaveDataManager::I(); }
  std::string LoggedError() const { return platform_->scripted_log->FirstError().value_or(""); }

  /// Runs frames until `done` holds, calling `each` after every frame; false after `limit`.
  bool RunUntil(const std::function<bool()>& done, int limit = 600,
                const std::function<void()>& each = {}) {
    for (int i = 0; i < limit && booted_; ++i) {
      if (done()) return true;
      platform_->scripted_runner->RunFrames(*game_, 1);
      if (each) each();
    }
    return done();
  }
  /// Until the scene manager rests on `scene`; on the way a player accepts the terms of use.
  bool Reach(Scene scene, const std::function<void()>& each = {}) {
    return RunUntil(
        [&] {
          SceneMan* m = SceneMan::Ins();
          return m && m->CurrentScene() == scene && !m->IsSceneChange() &&
                 m->CurrentState() == SceneMan::State::None;
        },
        600,
        [&] {
          if (each) each();
          Node* accept = world().FindPath("Logo/Canvas/RootPanel/UserPolicy/Footer/Button");
          if (accept && accept->ActiveInTree()) Tap(*accept);
        });
  }
  /// Down in one frame and up in the next, at the middle of the node's rectangle.
  void Tap(const Node& node) {
    const Vec2 at = node.Get<UiRect>()->ScreenBounds().Center();
    for (InputEvent::Kind kind : {InputEvent::Kind::Down, InputEvent::Kind::Up}) {
      InputEvent e;
      e.kind = kind;
      e.position = at;
      platform_->scripted_runner->Push(e);
      platform_->scripted_runner->RunFrames(*game_, 1);
    }
  }
  /// Starts or continues a game from the title and waits until its transition has ended: in the
  /// main menu, or wherever the story engine took the game instead.
  Scene StartGame(SysDef::InGameStartState start) {
    SceneMan::Change(Scene::MainMenu, false, start);
    // The transition ends as the target scene activates; its controller takes the focus as it is
    // enabled, in the frame after.
    RunUntil([] {
      SceneMan* m = SceneMan::Ins();
      return !m->IsSceneChange() && m->CurrentState() == SceneMan::State::None &&
             m->CurrentScene() != Scene::Title;
    });
    return SceneMan::Ins()->CurrentScene();
  }

 private:
  TempDir story_;
  std::unique_ptr<ScriptedPlatform> platform_;
  std::unique_ptr<Game> game_;
  bool booted_ = false;
};

template <class T>
int CountOf(World& world) {
  std::vector<T*> all;
  world.FindAll(all, true);
  return int(all.size());
}

TEST(GameFlow, BootsThroughTheLogoToTheTitleBehindABlackFade) {
  TempDir home;
  BootedGame g(home.path());
  std::set<SceneMan::State> stages;
  float darkest = 0;
  bool bar_shown = false;
  auto gauge = [&g] {
    return g.world().FindPath("Common/CommonCanvas/RootPanel/Loading/LoadGauge");
  };
  ASSERT_TRUE(g.Reach(Scene::Title, [&] {
    if (SceneMan* m = SceneMan::Ins()) stages.insert(m->CurrentState());
    if (FadeManager* f = FadeManager::Ins()) darkest = std::max(darkest, f->FadeAlpha());
    if (Node* n = gauge()) bar_shown = bar_shown || n->ActiveInTree();
  }));
  // With no game to start or continue, the data stage passes inside the frame that reaches it.
  using S = SceneMan::State;
  EXPECT_EQ(stages, (std::set<S>{S::None, S::FadeOut, S::SceneUnload, S::ResourceLoad, S::SceneLoad,
                                 S::FadeIn}));
  EXPECT_EQ(darkest, 1) << "the old scene goes out behind a full black";
  EXPECT_EQ(FadeManager::Ins()->FadeAlpha(), 0);
  EXPECT_TRUE(bar_shown) << "the loading bar shows while the scene changes";
  ASSERT_NE(gauge(), nullptr);
  EXPECT_FALSE(gauge()->ActiveInTree()) << "and is gone once it has changed";

  // One common object and one game-wide state, at the path the other screens look for it, with
  // the resident managers in their order; the resident creator's second copy is gone.
  World& world = g.world();
  EXPECT_EQ(CountOf<SceneMan>(world), 1);
  EXPECT_EQ(CountOf<MainSystem>(world), 1);
  EXPECT_EQ(CountOf<SaveDataManager>(world), 1);
  Node* state = world.FindPath("Common/MainSystem");
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->Get<MainSystem>(), MainSystem::Ins());
  EXPECT_NE(state->Get<PlayerMan>(), nullptr);
  // The story engine is set up before the game-wide state, which reads the row in progress.
  ASSERT_GE(state->ComponentCount(), 2u);
  EXPECT_EQ(state->ComponentAt(0), ScenarioMan::Ins());
  EXPECT_EQ(state->ComponentAt(1), MainSystem::Ins());
  EXPECT_EQ(world.FindPath("Common/SingletonCreater/MainSystem"), nullptr);
  EXPECT_NE(world.FindPath("Common/SingletonCreater/SaveDataManager"), nullptr);
  EXPECT_EQ(SceneMan::Ins()->Controllers().size(), 1u);

  // The title screen renews the game-wide state each time it is entered: the fresh copy must be
  // the one found, or a game started there would carry the last one's state.
  Handle<MainSystem> old(MainSystem::Ins());
  MainSystemCreater::Ins()->CreateMainSystem();
  g.RunUntil([] { return false; }, 2);
  EXPECT_EQ(CountOf<MainSystem>(world), 1);
  ASSERT_NE(MainSystem::Ins(), nullptr);
  EXPECT_FALSE(old) << "the last game's state is gone";
  EXPECT_EQ(world.FindPath("Common/MainSystem")->Get<MainSystem>(), MainSystem::Ins());
  EXPECT_EQ(g.LoggedError(), "");
}

TEST(GameFlow, ANewGameMakesItsRecordsAndAContinueLoadsThemAfterARestart) {
  TempDir home;
  {
    BootedGame g(home.path());
    ASSERT_TRUE(g.Reach(Scene::Title));
    ASSERT_EQ(g.store().InGame(), nullptr) << "the title works with the system records only";
    // The fixture story opens with an automatic event, which the story engine plays in town in
    // place of the main menu.
    EXPECT_EQ(g.StartGame(SysDef::InGameStartState::NEW_GAME), Scene::Adventure);
    ASSERT_NE(g.store().InGame(), nullptr);
    EXPECT_EQ(g.store().InitRate(), 1);
    // The game-wide state and the flags were set up from the fresh records.
    EXPECT_EQ(MainSystem::Ins()->TimeZoneNow(), TimeZone::Night) << "a new game starts at night";
    ASSERT_FALSE(PlayerMan::Ins()->TableDataList().empty());
    EXPECT_FALSE(PlayerMan::Ins()->PlayerFlags().at("z00_welcome"));

    auto scenario = g.store().GetSaveData<Save::Scenario>();
    scenario->ScenarioID = "ev1_0004";
    g.store().SetSaveData(scenario);
    PlayerMan::Ins()->OnPlayerFlag("z00_welcome", true);
    ASSERT_TRUE(g.store().SaveAll());
    // Stored after the last save point: a kill loses it.
    scenario = g.store().GetSaveData<Save::Scenario>();
    scenario->ScenarioID = "ev1_0005";
    g.store().SetSaveData(scenario);
    EXPECT_EQ(g.LoggedError(), "");
  }
  BootedGame g(home.path());
  ASSERT_TRUE(g.Reach(Scene::Title));
  EXPECT_EQ(g.StartGame(SysDef::InGameStartState::CONTINUE), Scene::MainMenu);
  EXPECT_EQ(g.store().GetSaveData<Save::Scenario>()->ScenarioID, "ev1_0004");
  EXPECT_EQ(ScenarioMan::Ins()->InProgressID(), "ev1_0004");
  EXPECT_TRUE(PlayerMan::Ins()->PlayerFlags().at("z00_welcome"));
  EXPECT_EQ(g.LoggedError(), "");
}

TEST(GameFlow, TheTimeOfDayIsSavedBeforeTheScreensHearIt) {
  TempDir home;
  BootedGame g(home.path());
  ASSERT_TRUE(g.Reach(Scene::Title));
  g.StartGame(SysDef::InGameStartState::NEW_GAME);
  ASSERT_FALSE(SceneMan::Ins()->Controllers().empty());
  Node* screen = &SceneMan::Ins()->Controllers().front()->GetNode();
  auto* probe = g.world().CreateNode("Probe", screen)->Add<TimeProbe>();
  MainSystem* state = MainSystem::Ins();
  // Night, then the date changes to morning, then afternoon.
  state->ProgressTimeZone(false);
  state->ProgressTimeZone(false);
  EXPECT_EQ(probe->heard, (std::vector<TimeZone>{TimeZone::Morning, TimeZone::Afternoon}));
  EXPECT_EQ(probe->saved, probe->heard);
  EXPECT_TRUE(g.store().IsPendingSave()) << "written at the next save point";
  state->ProgressTimeZoneToMorning();
  EXPECT_EQ(state->TimeZoneNow(), TimeZone::Morning);
  EXPECT_EQ(probe->heard.back(), TimeZone::Morning);
  EXPECT_EQ(probe->heard.size(), 4u);
}

TEST(GameFlow, SavesBackupsAndThePackSurviveARestart) {
  TempDir home;
  std::string pack;
  {
    BootedGame g(home.path());
    ASSERT_TRUE(g.Reach(Scene::Title));
    g.StartGame(SysDef::InGameStartState::NEW_GAME);
    auto scenario = g.store().GetSaveData<Save::Scenario>();
    scenario->ScenarioID = "ev1_0201";
    g.store().SetSaveData(scenario);
    ASSERT_TRUE(g.store().SaveAll());
    ASSERT_TRUE(g.store().CreateEpisodeBackup());
    auto packed = g.store().SaveDataPack();
    ASSERT_TRUE(packed);
    pack = *packed;
    // Played on past the pack and saved.
    scenario = g.store().GetSaveData<Save::Scenario>();
    scenario->ScenarioID = "ev1_0305";
    g.store().SetSaveData(scenario);
    ASSERT_TRUE(g.store().SaveAll());
  }
  BootedGame g(home.path());
  ASSERT_TRUE(g.Reach(Scene::Title));
  // The backup of the second episode is listed after the restart.
  const auto backups = g.store().Backups().GetBackUpList(UIDef::Chara::Zududi);
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(backups[0].EpisodeInfo(), UIDef::Episode::EP2);

  g.StartGame(SysDef::InGameStartState::CONTINUE);
  EXPECT_EQ(g.store().GetSaveData<Save::Scenario>()->ScenarioID, "ev1_0305");
  // Receiving the pack puts the files back as they were when it was made.
  ASSERT_TRUE(g.store().SaveDataUnPack(pack));
  g.store().LoadInGameData();
  g.store().LoadSystemData();
  EXPECT_EQ(g.store().GetSaveData<Save::Scenario>()->ScenarioID, "ev1_0201");
  EXPECT_EQ(g.store().Backups().GetBackUpList(UIDef::Chara::Zududi).size(), 1u);
  EXPECT_EQ(g.LoggedError(), "");
}

}  // namespace
}  // namespace virir
