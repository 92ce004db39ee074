// Opens the first event of the first character in the desktop game's real window, to pass its
// name entry by hand or under a virtual display, with the mouse or with the keys alone (Enter reads
// on and presses OK, Tab moves between the fields); prints the name confirmed and quits once the
// name entry has closed. Not run by ctest. For instance:
//
//   Xvfb :97 -screen 0 1280x1024x24 &
//   DISPLAY=:97 XDG_DATA_HOME=$(mktemp -d) build/debug/adventure_name_entry_manual &
//   DISPLAY=:97 xdotool search --name VIRIR mousemove --window %1 270 480 click 1
//   DISPLAY=:97 import -window root shot.png
//
// The common UI waits for the boot scene's expansion file; here it counts as present.

#include "adventure/adventure_system.h"
#include "app/game.h"
#include "engine/render/gl_device.h"
#include "engine/scene/node.h"
#include "flow/scene_controller.h"
#include "flow/scene_man.h"
#include "platform/desktop_files.h"
#include "platform/frame_runner.h"
#include "platform/instance_lock.h"
#include "platform/platform.h"
#include "progress/adventure_man.h"
#include "progress/scenario_man.h"
#include "ui/i_obb_loader.h"
#include "ui/text_replace.h"

#include <cstdio>

namespace {

using namespace virir;

class ExpansionReady : public Component, public IObbLoader {
 public:
  bool IsDone() override { return true; }
};

// Opens the event once the story engine is there, and ends the run once the name entry has
// closed on a confirmed name.
class OpenFirstEvent : public Component {
 public:
  FrameRunner* runner = nullptr;

 protected:
  void OnUpdate() override {
    if (!opened_ && ScenarioMan::Ins() && SceneMan::Ins()) {
      opened_ = true;
      ScenarioMan::Ins()->SetLoadScenarioEventID("so1_0001");
      if (AdventureMan* adventure = AdventureMan::Ins()) adventure->SetLoadEventID("so1_0001");
      SceneMan::Change(SceneMan::Scene::Adventure, false, SysDef::InGameStartState::NONE);
    }
    const AdventureSystem* system = AdventureSystem::Ins();
    if (system && system->NameUIObject()) asked_ = true;
    if (asked_ && system && !system->NameUIObject() && runner) {
      std::printf("name: %s\n", TextReplace::ReplaceStr("<PL_M> <PL_N>").c_str());
      std::fflush(stdout);
      runner->RequestQuit();
      runner = nullptr;
    }
  }

 private:
  bool opened_ = false;
  bool asked_ = false;
};

}  // namespace

int main() {
  std::string error;
  const std::optional<std::string> folder = DesktopDataFolder();
  if (!folder) return std::fprintf(stderr, "no data folder\n"), 1;
  auto lock = InstanceLock::Acquire(*folder, error);
  if (!lock) return std::fprintf(stderr, "%s\n", error.c_str()), 1;
  auto platform = MakeDesktopPlatform(error);
  if (!platform) return std::fprintf(stderr, "%s\n", error.c_str()), 1;
  auto device = GlDevice::Create();
  if (!device.device) return std::fprintf(stderr, "%s\n", device.error.c_str()), 1;
  Game::Options options;
  options.data_dir = VIRIR_COOKED_DATA;
  options.first_scene = "Showcase";
  Game game(*platform, device.device.get(), options);
  if (!game.Boot(error)) return std::fprintf(stderr, "%s\n", error.c_str()), 1;
  World& world = game.GetEngine().GetWorld();
  Node* keeper = world.CreateNode("NameEntryManual");
  keeper->KeepAcrossLoads();
  keeper->Add<ExpansionReady>();
  keeper->Add<OpenFirstEvent>()->runner = platform->runner.get();
  world.CreateNode("Screen")->Add<SceneController>();
  platform->runner->Run(game);
  return 0;
}
