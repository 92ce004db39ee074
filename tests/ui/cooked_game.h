#pragma once
// The real game on the scripted platform over the cooked content, headless, with a finger that
// presses through the platform's input queue.

#include "app/game.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "platform/platform.h"
#include "platform/scripted_log.h"
#include "platform/scripted_runner.h"
#include "platform/temp_dir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace virir::test {

class CookedGame {
 public:
  explicit CookedGame(RenderDevice* device = nullptr) {
    Game::Options options;
    options.data_dir = VIRIR_COOKED_DATA;
    platform_->InstallContent(VIRIR_COOKED_DATA "/virir-content.zip");
    game_ = std::make_unique<Game>(*platform_, device, options);
    std::string error;
    EXPECT_TRUE(game_->Boot(error)) << error;
    // Past the maker's logo: the boot scene has mounted the content and the logo scene brought
    // the common object.
    for (int i = 0; i < 300 && !world().FindWithTag("Common"); ++i) Frames(1);
    Frames(1);
  }

  Game& game() { return *game_; }
  World& world() { return game_->GetEngine().GetWorld(); }
  void Frames(int n) { platform_->scripted_runner->RunFrames(*game_, uint64_t(n)); }
  std::string LoggedError() const { return platform_->scripted_log->FirstError().value_or(""); }

  void Push(InputEvent::Kind kind, Vec2 at) {
    InputEvent e;
    e.kind = kind;
    e.position = at;
    platform_->scripted_runner->Push(e);
    Frames(1);
  }
  /// Down at `from`, in `steps` frames to `to`, up there. Positions are screen pixels.
  void Drag(Vec2 from, Vec2 to, int steps) {
    Push(InputEvent::Kind::Down, from);
    for (int i = 1; i <= steps; ++i)
      Push(InputEvent::Kind::Move, from + (to - from) * (float(i) / float(steps)));
    Push(InputEvent::Kind::Up, to);
  }

 private:
  TempDir dir_;
  std::unique_ptr<ScriptedPlatform> platform_ = MakeScriptedPlatform(dir_.path());
  std::unique_ptr<Game> game_;
};

}  // namespace virir::test
