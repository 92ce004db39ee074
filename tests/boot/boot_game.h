#pragma once
// The real game on the scripted platform, headless or drawn, from its boot scene, with a finger
// that presses through the platform's input queue and a way to read what the boot scene shows.

#include "../platform/temp_dir.h"
#include "app/game.h"
#include "boot/obb_load_system.h"
#include "engine/input/input.h"
#include "engine/render/presenter.h"
#include "engine/scene/world.h"
#include "engine/ui/group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "flow/scene_man.h"
#include "platform/platform.h"
#include "platform/scripted_expansion.h"
#include "platform/scripted_log.h"
#include "platform/scripted_permission.h"
#include "platform/scripted_runner.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace virir::test {

inline const std::string kArchive = VIRIR_COOKED_DATA "/virir-content.zip";
inline constexpr const char* kDialog = "Boot/Canvas/RootPanel/Dialog_1_3";
inline constexpr const char* kLoading = "Boot/Canvas/RootPanel/Dialog_Loading";
inline constexpr const char* kAccept = "Logo/Canvas/RootPanel/UserPolicy/Footer/Button";

class BootGame {
 public:
  /// `prepare` sets the phone up before the game boots; `home` keeps its files across games.
  explicit BootGame(const std::function<void(ScriptedPlatform&)>& prepare, std::string home = {},
                    Vec2 screen = {1080, 1920}, RenderDevice* device = nullptr)
      : platform_(MakeScriptedPlatform(home.empty() ? dir_.path() : home, screen)) {
    prepare(*platform_);
    Game::Options options;
    options.data_dir = VIRIR_COOKED_DATA;
    game_ = std::make_unique<Game>(*platform_, device, options);
    std::string error;
    EXPECT_TRUE(game_->Boot(error)) << error;
  }

  ScriptedPlatform& platform() { return *platform_; }
  Game& game() { return *game_; }
  World& world() { return game_->GetEngine().GetWorld(); }
  void Frames(int n) { platform_->scripted_runner->RunFrames(*game_, uint64_t(n)); }
  std::string LoggedError() const { return platform_->scripted_log->FirstError().value_or(""); }

  /// Frames until `done` holds, calling `each` after every frame; false after `limit`.
  bool RunUntil(const std::function<bool()>& done, int limit = 900,
                const std::function<void()>& each = {}) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frames(1);
      if (each) each();
    }
    return done();
  }

  OBBLoadSystem* Boot() {
    Node* n = world().FindPath("Boot");
    return n ? n->Get<OBBLoadSystem>() : nullptr;
  }
  /// The boot scene's state; Uninit once it has gone.
  OBBLoadSystem::State State() {
    OBBLoadSystem* b = Boot();
    return b ? b->CurrentState() : OBBLoadSystem::State::Uninit;
  }
  bool Shown(const char* path) {
    Node* n = world().FindPath(path);
    return n && n->ActiveInTree();
  }
  /// The boot dialog's title while it is shown, else empty.
  std::string DialogTitle() {
    if (!Shown(kDialog)) return {};
    return world().FindPath(std::string(kDialog) + "/Window/Title/Text00")->Get<Text>()->GetText();
  }
  /// The dialog has opened and its opening animation has ended.
  bool DialogOpen() {
    if (!Shown(kDialog)) return false;
    const Node* window = world().FindPath(std::string(kDialog) + "/Window");
    return window->Get<Group>()->Alpha() >= 1;
  }
  /// Waits until the dialog stands open, then taps its OK button.
  void TapOk() {
    ASSERT_TRUE(RunUntil([&] { return DialogOpen(); }, 120)) << "no dialog opens";
    Tap(std::string(kDialog) + "/Window/ButtonSet_1/DialogButton1_OK");
  }
  /// Down in one frame and up in the next, at the middle of the node's rectangle.
  void Tap(const std::string& path) {
    Node* node = world().FindPath(path);
    ASSERT_NE(node, nullptr) << path;
    const Vec2 at = node->Get<UiRect>()->ScreenBounds().Center();
    for (InputEvent::Kind kind : {InputEvent::Kind::Down, InputEvent::Kind::Up}) {
      InputEvent e;
      e.kind = kind;
      e.position = at;
      platform_->scripted_runner->Push(e);
      Frames(1);
    }
  }
  /// Until the scene manager rests on `scene`.
  bool Reach(SceneMan::Scene scene, int limit = 900) {
    return RunUntil(
        [&] {
          SceneMan* m = SceneMan::Ins();
          return m && m->CurrentScene() == scene && !m->IsSceneChange() &&
                 m->CurrentState() == SceneMan::State::None;
        },
        limit);
  }

 private:
  TempDir dir_;
  std::unique_ptr<ScriptedPlatform> platform_;
  std::unique_ptr<Game> game_;
};

}  // namespace virir::test
