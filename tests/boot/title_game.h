#pragma once
// The real game on the scripted platform, headless, brought to its title over the cooked content
// and a home folder that outlives a restart. The story engine reads its fixture tables, since the
// game's own story tables are not written yet. Where the common UI has not made its dialog layer
// and corner buttons yet, they are hung where it hangs them. A finger and a back key enter where
// the player's would.

#include "../platform/temp_dir.h"
#include "app/game.h"
#include "boot/title_system.h"
#include "boot/ui_title_scroll.h"
#include "core/node_component.h"
#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "flow/scene_man.h"
#include "platform/platform.h"
#include "platform/scripted_log.h"
#include "platform/scripted_runner.h"
#include "save/save_data_manager.h"
#include "ui/corner_button.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_system.h"
#include "ui/ui_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace virir::test {

class TitleGame {
 public:
  /// `device` draws the frames (the caller holds a current context), for screenshots.
  explicit TitleGame(const std::string& home, RenderDevice* device = nullptr)
      : home_(home), device_(device) {
    Boot();
  }

  /// Drops everything in memory, as a kill would, and boots again on the same files.
  void Restart() {
    game_.reset();
    platform_.reset();
    Boot();
  }

  World& world() { return game_->GetEngine().GetWorld(); }
  Game& game() { return *game_; }
  SaveDataManager& store() { return *SaveDataManager::I(); }
  TitleSystem& title() { return *TitleSystem::Instance(); }
  UITitleScroll& scroll() { return *Below("CharaSelect")->Get<UITitleScroll>(); }
  std::string LoggedError() const { return platform_->scripted_log->FirstError().value_or(""); }
  bool Quit() const { return world_quit_; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      platform_->scripted_runner->RunFrames(*game_, 1);
      world_quit_ = world_quit_ || world().QuitRequested();
    }
  }
  void Seconds(float s) { Frames(int(s * 30) + 1); }
  /// A node below the title's root panel.
  Node* Below(std::string_view path) {
    return world().FindPath("Title/Canvas/RootPanel/" + std::string(path));
  }
  bool IsState(std::string_view path, std::string_view state) {
    Node* n = Below(path);
    const Animator* a = n ? n->Get<Animator>() : nullptr;
    return a && n->ActiveInTree() && a->CurrentState(0).name == state;
  }

  // --- the player's hands ---------------------------------------------------------------------
  void Send(InputEvent::Kind kind, Vec2 at = {}) {
    InputEvent e;
    e.kind = kind;
    e.position = at;
    platform_->scripted_runner->Push(e);
    Frames(1);
  }
  void Tap(Vec2 at) {
    Send(InputEvent::Kind::Down, at);
    Send(InputEvent::Kind::Up, at);
  }
  void Tap(const Node* node) {
    ASSERT_NE(node, nullptr);
    Tap(node->Get<UiRect>()->ScreenBounds().Center());
  }
  void Tap(std::string_view below) { Tap(Below(below)); }
  void Back() { Send(InputEvent::Kind::Back); }
  /// Down at `from`, `frames` frames moving evenly by `dx`, still there for `hold` frames, up.
  void Drag(Vec2 from, float dx, int frames, int hold) {
    Send(InputEvent::Kind::Down, from);
    for (int i = 1; i <= frames + hold; ++i)
      Send(InputEvent::Kind::Move, from + Vec2(dx * float(std::min(i, frames)) / float(frames), 0));
    Send(InputEvent::Kind::Up, from + Vec2(dx, 0));
  }
  /// The open dialog's main text, or "" when none is open.
  std::string DialogText() {
    DialogController* d = DialogSystem::GetLatestDialogController();
    return d && d->isActive && d->MainText() ? d->MainText()->GetText() : "";
  }
  /// Presses button `i` of the open dialog once its window has eased in.
  void DialogButton(int i) {
    Seconds(0.3f);
    DialogController* d = DialogSystem::GetLatestDialogController();
    ASSERT_NE(d, nullptr);
    Tap(&d->ButtonAt(i)->GetNode());
    Seconds(0.3f);
  }
  /// From the title top to the character select, once the switch has ended.
  void ToCharaSelect() {
    Seconds(1.5f);
    Tap("TitleStart");
    Seconds(1);
  }

 private:
  void Boot() {
    world_quit_ = false;
    platform_ = MakeScriptedPlatform(home_);
    platform_->InstallContent(VIRIR_COOKED_DATA "/virir-content.zip");
    Game::Options options;
    options.data_dir = VIRIR_COOKED_DATA;
    game_ = std::make_unique<Game>(*platform_, device_, options);
    std::string error;
    ASSERT_TRUE(game_->Boot(error)) << error;
    CopyStoryTables();
    ASSERT_TRUE(game_->GetEngine().GetAssets().MountFolder(story_.path()));
    // On the way a player accepts the terms of use, the first time.
    for (int i = 0; i < 900 && !(TitleSystem::Instance() && SceneMan::Ins() &&
                                 !SceneMan::Ins()->IsSceneChange());
         ++i) {
      Node* accept = world().FindPath("Logo/Canvas/RootPanel/UserPolicy/Footer/Button");
      if (accept && accept->ActiveInTree()) Tap(accept);
      Frames(1);
    }
    ASSERT_NE(TitleSystem::Instance(), nullptr);
    Node* root = world().FindPath("Common/CommonCanvas/RootPanel");
    ASSERT_NE(root, nullptr);
    auto* maker =
        root->Get<NodeComponent>() ? root->Get<NodeComponent>() : root->Add<NodeComponent>();
    if (!CornerButton::Ins())
      maker->CreateFromResources("Prefabs/UI/Common/Btn_Corner", root, false);
    if (!DialogSystem::Ins()) maker->CreateFromResources("Prefabs/UI/Common/Dialog", root, false);
    Frames(2);
  }
  void CopyStoryTables() {
    const std::filesystem::path from = VIRIR_PROGRESS_FIXTURES, to = story_.path();
    if (std::filesystem::exists(to / "Data")) return;
    std::filesystem::create_directories(to / "Data/00Main");
    std::filesystem::create_directories(to / "Data/05Visit");
    for (const char* name :
         {"ScenarioTable1_ev_0.csv", "ScenarioTable1_ev_1.csv", "ParameterTable1_Sheet.csv"})
      std::filesystem::copy_file(from / name, to / "Data/00Main" / name);
    std::filesystem::copy_file(from / "VisitTable1_menkai1.csv",
                               to / "Data/05Visit/VisitTable1_menkai1.csv");
  }

  std::string home_;
  RenderDevice* device_ = nullptr;
  TempDir story_;
  std::unique_ptr<ScriptedPlatform> platform_;
  std::unique_ptr<Game> game_;
  bool world_quit_ = false;
};

}  // namespace virir::test
