#pragma once
// The real game on the cooked content, with the dialog layer hung under the common object's root
// panel as the common UI set-up hangs it, and a finger and a back key that enter where the
// player's would. With a GL context the frames are drawn, for screenshots.

#include "app/game.h"
#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "engine/render/gl_device.h"
#include "engine/render/presenter.h"
#include "engine/ui/ui_rect.h"
#include "flow/resource_manager.h"
#include "flow/scene_controller.h"
#include "platform/platform.h"
#include "platform/scripted_log.h"
#include "platform/scripted_permission.h"
#include "platform/scripted_runner.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace virir::test {

struct DialogGame {
  std::string home;
  std::unique_ptr<ScriptedPlatform> platform;
  std::unique_ptr<RenderDevice> device;
  std::unique_ptr<Game> game;
  Node* layer = nullptr;

  /// `gl` draws the frames with the real renderer (the caller holds a current context).
  explicit DialogGame(Vec2 screen = {1080, 1920}, bool gl = false) {
    static int serial = 0;
    home = (std::filesystem::temp_directory_path() /
            ("virir-dialog-" + std::to_string(::getpid()) + "-" + std::to_string(++serial)))
               .string();
    platform = MakeScriptedPlatform(home, screen);
    // The permission, but no archive for the boot scene: the common UI makes no dialog layer of
    // its own beside the one that this fixture makes.
    platform->scripted_permission->SetGranted(true);
    if (gl) {
      GlDevice::Created created = GlDevice::Create();
      EXPECT_NE(created.device, nullptr) << created.error;
      device = std::move(created.device);
    }
    Game::Options options;
    options.data_dir = VIRIR_COOKED_DATA;
    game = std::make_unique<Game>(*platform, device.get(), options);
    std::string error;
    EXPECT_TRUE(game->Boot(error)) << error;
    // The content at once, as the boot scene mounts it once its logo has been shown.
    EXPECT_TRUE(game->GetEngine().GetAssets().MountArchive(VIRIR_COOKED_DATA "/virir-content.zip"));
    // A screen's controller makes the common object; its caches load the sprites.
    World().CreateNode("Screen")->Add<SceneController>();
    Frames(3);
    Node* root = World().FindPath("Common/CommonCanvas/RootPanel");
    EXPECT_NE(root, nullptr);
    auto t = game->GetEngine().GetAssets().Load<Template>("Prefabs/UI/Common/Dialog");
    if (!t)
      for (const std::string& e : Errors()) ADD_FAILURE() << e;
    if (t && root) layer = Instantiate(*t, root);
    for (int i = 0; i < 120 && !ResourceManager::IsEndLoad(); ++i) Frames(1);
    Frames(2);
  }
  ~DialogGame() {
    game.reset();
    device.reset();
    platform.reset();
    std::filesystem::remove_all(home);
  }

  virir::World& World() { return game->GetEngine().GetWorld(); }
  /// A node under the common object, which outlives the scenes that the game loads meanwhile.
  Node* Kept(const std::string& name) {
    return World().CreateNode(name, World().FindPath("Common"));
  }
  void Frames(int n) { platform->scripted_runner->RunFrames(*game, uint64_t(n)); }
  void Seconds(float s) { Frames(int(s * 30) + 1); }

  // --- the player's hands ---------------------------------------------------------------------
  void Down(Vec2 at) { Send(InputEvent::Kind::Down, at); }
  void Up(Vec2 at) { Send(InputEvent::Kind::Up, at); }
  void Tap(Vec2 at) {
    Down(at);
    Up(at);
  }
  /// A tap at the centre of the node's rectangle, in the logical units of the screen.
  void Tap(const Node* node) {
    ASSERT_NE(node, nullptr);
    const UiRect* rect = node->Get<UiRect>();
    ASSERT_NE(rect, nullptr) << node->Name();
    Tap(rect->ScreenBounds().Center());
  }
  void Back() { Send(InputEvent::Kind::Back, {0, 0}); }
  void Send(InputEvent::Kind kind, Vec2 at) {
    InputEvent e;
    e.kind = kind;
    e.position = at;
    game->Deliver(e);
    Frames(1);
  }

  /// Opens `id` and waits out the opening animation; the window, or null.
  DialogController* Open(const std::string& id, DialogSystem::ButtonEvents events = {},
                         std::string image = {}, std::vector<std::string> args = {}) {
    DialogSystem::CreateDialog(id, std::move(events), image, std::move(args));
    DialogController* d = DialogSystem::GetLatestDialogController();
    Seconds(0.3f);
    return d;
  }
  /// The error lines of the platform log so far.
  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const auto& l : platform->scripted_log->Lines())
      if (l.level == PlatformLog::Level::Error) out.push_back(l.text);
    return out;
  }
};

}  // namespace virir::test
