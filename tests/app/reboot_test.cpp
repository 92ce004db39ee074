#include "app/game.h"
#include "engine/scene/node.h"
#include "platform/platform.h"
#include "platform/scripted_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace virir {
namespace {

// The game boots, runs, is dropped as a kill would drop it, and boots again in the same process:
// nothing carries over but the files.
TEST(Game, BootsAgainInTheSameProcessWithNothingCarriedOver) {
  const std::string home = std::filesystem::temp_directory_path() / "virir-reboot-test";
  Handle<Node> kept;
  uint64_t frames_before = 0;
  for (int run = 0; run < 2; ++run) {
    auto platform = MakeScriptedPlatform(home);
    platform->InstallContent(VIRIR_COOKED_DATA "/virir-content.zip");
    Game::Options options;
    options.data_dir = VIRIR_COOKED_DATA;
    Game game(*platform, nullptr, options);
    std::string error;
    ASSERT_TRUE(game.Boot(error)) << error;
    World& world = game.GetEngine().GetWorld();
    EXPECT_EQ(world.Frame(), 0u);  // a fresh world
    if (run == 1) {
      EXPECT_FALSE(kept) << "a node of the dropped world still resolves";
    }
    // Past the maker's logo, into the logo scene, which brings the common object.
    platform->scripted_runner->RunFrames(game, 200);
    frames_before = world.Frame();
    kept = world.FindPath("Common");
    ASSERT_TRUE(kept);
  }
  EXPECT_EQ(frames_before, 200u);
  std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace virir
