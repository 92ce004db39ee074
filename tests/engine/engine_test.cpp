// The engine as the game boots it: a scene's pictures go up to the device when it is shown, and
// the store's keeping a picture for a scene that may come back does not keep it on the device;
// cameras and canvases are drawn in their order, and a camera hidden whole is not drawn.

#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/render/presenter.h"
#include "engine/scene3d/scene_draw_system.h"
#include "platform/temp_dir.h"
#include "render/keeping_device.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace virir {
namespace {

namespace fs = std::filesystem;

constexpr int kSide = 8;

// Two scenes that each show one picture over the whole screen: "a" all of one grey, "b" of another.
class EnginePictures : public testing::Test {
 protected:
  void SetUp() override {
    const fs::path dir = temp_.path();
    fs::create_directories(dir / "Scenes");
    fs::create_directories(dir / "Textures");
    for (const char* name : {"a", "b"}) {
      ASSERT_TRUE(
          WritePng(Picture(name), (dir / "Textures" / (std::string(name) + ".png")).string()));
      std::ofstream(dir / "Scenes" / (std::string(name) + ".yaml")) << R"(roots:
  - node: Canvas
    components: [{type: UiRect}, {type: Canvas}]
    children:
      - node: Picture
        components:
          - {type: UiRect, anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
          - {type: UiImage, sprite: Textures/)" << name << "}\n";
    }
    EngineSettings settings;
    settings.clocks = {[this] { return seconds_; },
                       [] { return std::chrono::system_clock::now(); }};
    settings.scenes = {"a", "b"};
    settings.device = &device_;
    settings.log = [](const std::string& m) { ADD_FAILURE() << m; };
    engine_.Boot(std::move(settings));
    ASSERT_TRUE(engine_.GetAssets().MountFolder(dir.string()));
  }

  static Image Picture(const std::string& name) {
    return {kSide, kSide, std::vector<uint8_t>(kSide * kSide * 4, uint8_t(name[0]))};
  }

  // Shows a scene as a scene change does: loaded over frames, then drawn for a few.
  void Show(int scene) {
    auto load = engine_.GetWorld().Scenes().LoadAsync(scene);
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_TRUE(load->IsDone());
  }
  void Frame() {
    seconds_ += 1.0 / 30;
    engine_.Frame(1.f / 30);
  }

  TempDir temp_;
  test::KeepingDevice device_;
  Engine engine_;
  double seconds_ = 0;
};

TEST_F(EnginePictures, AReplacedScenesPicturesLeaveTheDeviceAndComeBackRight) {
  Show(0);
  ASSERT_EQ(device_.live.size(), 1u);
  EXPECT_EQ(device_.live.begin()->second, Picture("a").rgba);

  Show(1);
  EXPECT_EQ(device_.live.size(), 1u) << "the first scene's picture stays on the device";
  EXPECT_EQ(device_.live.begin()->second, Picture("b").rgba);
  EXPECT_GT(engine_.GetAssets().KeptBytes(), 0u) << "the store keeps it for a return";

  Show(0);
  ASSERT_EQ(device_.live.size(), 1u);
  EXPECT_EQ(device_.live.begin()->second, Picture("a").rgba) << "drawn again from its file";
}

// Two cameras, the nearer with a canvas in its space, and over all a full-screen panel.
TEST(EngineDraw, CamerasAndTheirCanvasesGoByDepthAndAHiddenCameraIsNotDrawn) {
  TempDir temp;
  const fs::path dir = temp.path();
  fs::create_directories(dir / "Scenes");
  std::ofstream(dir / "Scenes" / "stage.yaml") << R"(roots:
  - node: Stage
    children:
      - node: Far
        components: [{type: Camera, depth: 5, clearColor: false}]
      - node: Near
        components: [{type: Camera, depth: 3}]
      - node: NearCanvas
        components:
          - type: UiRect
          - {type: Canvas, mode: Camera, camera: ../Near, planeDistance: 1}
        children:
          - node: Label
            components: [{type: UiRect}, {type: UiImage, color: "#FFFFFF80"}]
      - node: Over
        components: [{type: UiRect}, {type: Canvas, sortOrder: 1}]
        children:
          - node: Panel
            components:
              - {type: UiRect, anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
              - {type: UiImage, color: "#203040"}
)";
  test::KeepingDevice device;
  Engine engine;
  double seconds = 0;
  EngineSettings settings;
  settings.clocks = {[&] { return seconds; }, [] { return std::chrono::system_clock::now(); }};
  settings.scenes = {"stage"};
  settings.device = &device;
  settings.log = [](const std::string& m) { ADD_FAILURE() << m; };
  engine.Boot(std::move(settings));
  ASSERT_TRUE(engine.GetAssets().MountFolder(dir.string()));
  World& world = engine.GetWorld();
  auto load = world.Scenes().LoadAsync(0);
  const auto frame = [&] {
    seconds += 1.0 / 30;
    engine.Frame(1.f / 30);
  };
  for (int i = 0; i < 5; ++i) frame();
  ASSERT_TRUE(load->IsDone());
  const SceneDrawSystem& scene = world.System<SceneDrawSystem>();
  ASSERT_EQ(scene.Passes().size(), 2u);
  EXPECT_TRUE(scene.Passes()[0].hidden && scene.Passes()[1].hidden)
      << "a camera under the panel was built";
  EXPECT_EQ(device.last_passes, "U");

  world.FindPath("Stage/Over")->SetActive(false);
  frame();
  ASSERT_EQ(scene.Passes().size(), 2u);
  EXPECT_FALSE(scene.Passes()[0].hidden || scene.Passes()[1].hidden);
  EXPECT_EQ(scene.Passes()[0].depth, 3);
  EXPECT_EQ(device.last_passes, "SUS") << "the near camera's canvas goes between the cameras";
}

}  // namespace
}  // namespace virir
