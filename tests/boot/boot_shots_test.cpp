// Every screen of the way in drawn by the real renderer at a small and a tall phone, into
// shots/boot/ of the build folder, for a person to look at (skipped without an OpenGL ES 3
// context): the logo, each dialog, the loading window and the terms of use.

#include "../engine/render/gl_test_context.h"
#include "boot_game.h"
#include "engine/render/gl_device.h"
#include "engine/render/image.h"

#include <filesystem>

namespace virir::test {
namespace {

TEST(BootShots, DrawsTheLogoEachDialogAndTheTerms) {
  VIRIR_REQUIRE_GL();
  std::string error;
  const std::string dir = VIRIR_SHOTS_DIR "/boot";
  std::filesystem::create_directories(dir);
  for (Vec2 screen : {Vec2{540, 960}, Vec2{1080, 2340}}) {
    const std::string size = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
    auto device = GlDevice::Create().device;
    ASSERT_NE(device, nullptr);
    BootGame g(
        [](ScriptedPlatform& p) { p.scripted_permission->SetAnswer(Permission::Answer::Denied); },
        {}, screen, device.get());
    auto shot = [&](const std::string& name) {
      g.Frames(1);
      auto image = g.game().GetEngine().GetPresenter().Shot();
      ASSERT_TRUE(image);
      EXPECT_TRUE(WritePng(*image, dir + "/" + name + "_" + size + ".png", &error)) << error;
    };
    g.Frames(60);
    shot("logo");
    ASSERT_TRUE(g.RunUntil([&] { return g.DialogOpen(); }, 300));
    shot("permission");
    g.TapOk();
    ASSERT_TRUE(g.RunUntil([&] { return g.DialogOpen(); }, 300));
    shot("reclaim");
    g.platform().scripted_permission->SetAnswer(Permission::Answer::Granted);
    g.TapOk();
    ASSERT_TRUE(g.RunUntil([&] { return g.DialogOpen(); }, 300));
    shot("confirmation");
    g.platform().scripted_expansion->SetDownload(ScriptedExpansion::Case::Cut, kArchive);
    g.TapOk();
    g.Frames(12);
    shot("loading");
    ASSERT_TRUE(g.RunUntil([&] { return g.DialogOpen(); }, 300));
    shot("error");
    g.platform().scripted_expansion->SetDownload(ScriptedExpansion::Case::Works, kArchive);
    g.TapOk();
    ASSERT_TRUE(g.RunUntil([&] { return g.Shown(kAccept); }, 600));
    g.Frames(10);
    shot("terms");
  }
}

}  // namespace
}  // namespace virir::test
