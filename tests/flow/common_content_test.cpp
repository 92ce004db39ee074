// The common object and the colour table as the build cooks them, read through the game's own
// component list and readers.

#include "app/components.h"
#include "core/cdb_resource.h"
#include "core/object_graph_assets.h"
#include "core/text_asset.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/render/null_device.h"
#include "flow/color_define.h"
#include "flow/fade_manager.h"
#include "flow/pause_manager.h"
#include "flow/resource_manager.h"
#include "flow/scene_controller.h"
#include "flow/scene_man.h"
#include "platform/platform.h"
#include "platform/temp_dir.h"
#include "save/save_storage_system.h"
#include "ui/i_obb_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace virir::test {
namespace {

// The expansion loader's answer, so that the common UI makes its parts.
class ReadyContent : public Component, public IObbLoader {
 public:
  bool IsDone() override { return true; }
};

struct CookedGame {
  NullDevice device;
  // The saves go to a folder of the test's own, as the game's go to its data folder.
  TempDir home;
  std::unique_ptr<ScriptedPlatform> platform = MakeScriptedPlatform(home.path());
  Engine engine;
  std::vector<std::string> errors;
  double real = 0;

  CookedGame() {
    RegisterGameComponents(engine.Registry());
    EngineSettings s;
    s.clocks = {[this] { return real; }, [] { return std::chrono::system_clock::time_point{}; }};
    s.device = &device;
    s.log = [this](const std::string& e) { errors.push_back(e); };
    s.scenes = GameScenes();
    engine.Boot(std::move(s));
    engine.GetWorld().AddSystem<SaveStorageSystem>(Phase::Late, *platform->files, *platform->log);
    Assets& assets = engine.GetAssets();
    RegisterTextAssetLoader(assets);
    const std::string data = std::string(VIRIR_COOKED_DATA);
    EXPECT_TRUE(assets.MountFolder(data));
    if (std::filesystem::exists(data + "/virir-content.zip")) {
      EXPECT_TRUE(assets.MountArchive(data + "/virir-content.zip"));
    }
  }
  void Step() {
    real += 1.0 / 30;
    engine.Frame(1.0f / 30);
  }
};

// The nodes of the common object's own parts: what other folders nest in it (the sound manager
// and its sources) is theirs to count.
int CountNodes(const Node& n) {
  int count = 1;
  for (const auto& c : n.Children())
    if (c->Name() != "SoundMan") count += CountNodes(*c);
  return count;
}

TEST(CommonContent, TheColourTableNamesItsFadeColoursByPosition) {
  CookedGame g;
  auto table = TextAssetUtility::OpenAsset<CDB_Resource>("Data/CDB_Resource");
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->DB.size(), size_t(ColorDefine::kCount));
  EXPECT_EQ(table->DB[1].name, "fadeblack");
  EXPECT_EQ(table->DB[2].name, "fadewhite");
  EXPECT_EQ(table->DB[28].name, "UI_Dialog_03");
  for (const CD_Resource& c : table->DB) EXPECT_EQ(c.a, 255) << c.name;
}

TEST(CommonContent, AScreenMakesTheCommonObjectWithEveryPartTheManagersNeed) {
  CookedGame g;
  World& world = g.engine.GetWorld();
  world.CreateNode("Title")->Add<SceneController>();
  Node* common = world.FindWithTag("Common");
  ASSERT_NE(common, nullptr);
  EXPECT_EQ(common->Name(), "Common");
  for (int i = 0; i < 3; ++i) g.Step();
  // The sprite caches start loading here too; where the pictures lie is not this test's matter.
  for (const std::string& e : g.errors)
    if (e.rfind("missing asset Textures/", 0) != 0) ADD_FAILURE() << e;

  for (const char* path :
       {"CommonCanvas/RootPanel/Loading/LoadGauge/GaugeContainer/Gauge",
        "CommonCanvas/RootPanel/Loading/LoadGauge/GaugeContainer/GaugeBg",
        "CommonCanvas/RootPanel/UICommonCtrl", "CommonCanvas/RootPanel/EDWhitePanel",
        "DepthClearCamera", "MainSystem", "SingletonCreater/InGameInitializer",
        "SingletonCreater/AnimationLoader", "SoundMan"})
    EXPECT_NE(common->Find(path), nullptr) << path;
  EXPECT_FALSE(common->Find("CommonCanvas/RootPanel/EDWhitePanel")->ActiveSelf());
  EXPECT_TRUE(common->IsKept());
  // The sound manager's node and its 20 sources (with their three kind nodes) are counted apart.
  const Node* sound = common->Find("SoundMan");
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(CountNodes(*sound), 24);
  const int nodes = CountNodes(*common);  // without the sound manager's node
  EXPECT_GE(nodes, 25);
  EXPECT_LE(nodes, 40);

  ASSERT_NE(SceneMan::Ins(), nullptr);
  EXPECT_TRUE(SceneMan::Ins()->Controllers().size() == 1);
  ASSERT_NE(FadeManager::Ins(), nullptr);
  EXPECT_EQ(FadeManager::Ins()->FadeAlpha(), 0);
  EXPECT_NE(PauseManager::Ins(), nullptr);

  // The common UI makes the start-up animation, hidden, once the content is there; its states
  // exist and end (none loops).
  const char* kStartUp = "CommonCanvas/RootPanel/UICommonCtrl/VIRIRStartUp";
  EXPECT_EQ(common->Find(kStartUp), nullptr);
  world.CreateNode("Content")->Add<ReadyContent>();
  g.Step();
  auto* startup = common->Find(kStartUp);
  ASSERT_NE(startup, nullptr);
  EXPECT_FALSE(startup->ActiveSelf());
  startup->SetActive(true);
  auto* animator = startup->Get<Animator>();
  animator->SetEnabled(true);
  for (const char* state : {"VIRIRStartUp00", "VIRIRStartUp01", "VIRIRStartUp02"}) {
    animator->Play(state, 0);
    for (int i = 0; i < 60; ++i) g.Step();
    const AnimStateInfo info = animator->CurrentState(0);
    EXPECT_TRUE(info.IsName(state)) << state;
    EXPECT_FALSE(info.loop) << state;
    EXPECT_GE(info.normalized_time, 1) << state;
  }
}

}  // namespace
}  // namespace virir::test
