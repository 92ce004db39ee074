#pragma once
// A world with small fixture scenes for the scene manager: a boot scene without a controller, the
// screens by their build indices, two empty model scenes, and a compact common object with the
// scene manager, the fade, the caches, the initializer, a recording loading bar and the start-up
// animation.

#include "../core/core_fixture.h"
#include "core/i_scene_event_handler.h"
#include "core/i_time_change_handler.h"
#include "core/in_game_initializer.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/anim/controller.h"
#include "engine/assets/template.h"
#include "engine/assets/template_scene_source.h"
#include "engine/ui/ui.h"
#include "flow/animation_loader.h"
#include "flow/chara_resource_manager.h"
#include "flow/fade_manager.h"
#include "flow/i_loading_bar.h"
#include "flow/non_pause_object.h"
#include "flow/resource_manager.h"
#include "flow/scene_controller.h"
#include "flow/scene_man.h"
#include "flow/scene_off_cansel.h"
#include "flow/ui_npc_resource_manager.h"

#include <memory>
#include <string>
#include <vector>

namespace virir::test {

/// Writes "tag:start", "tag:end" and "tag:time<zone>" into the shared log.
class Probe : public Component, public ISceneEventHandler, public ITimeChangeHandler {
 public:
  std::string tag;
  static void Describe(Fields<Probe>& f) { f.Field("tag", &Probe::tag); }
  void SceneStart() override { Log().push_back(tag + ":start"); }
  void SceneEnd() override { Log().push_back(tag + ":end"); }
  void TimeChange(TimeZone zone) override {
    Log().push_back(tag + ":time" + std::to_string(int(zone)));
  }
};

/// The loading bar, as the scene manager drives it.
class TestBar : public Component, public ILoadingBar {
 public:
  bool active = false;
  int shown = 0;  // frames at whose end it was shown
  std::vector<float> progress;
  void SetIsActive(bool a) override { active = a; }
  void SetProgress(float p) override { progress.push_back(p); }

 protected:
  void OnLate() override { shown += active; }
};

struct SceneFixture : CoreFixture {
  std::unique_ptr<TemplateSceneSource> source;

  SceneFixture() {
    RegisterUiComponents(registry);
    registry.Add<Animator>("Animator", ComponentKind::Animator);
    registry.Add<SceneMan>("SceneMan");
    registry.Add<SceneController>("SceneController");
    registry.Add<SceneOFFCansel>("SceneOFFCansel");
    registry.Add<FadeManager>("FadeManager");
    registry.Add<NonPauseObject>("NonPauseObject");
    registry.Add<ResourceManager>("ResourceManager");
    registry.Add<CharaResourceManager>("CharaResourceManager");
    registry.Add<UINpcResourceManager>("UINpcResourceManager");
    registry.Add<AnimationLoader>("AnimationLoader");
    registry.Add<InGameInitializer>("InGameInitializer");
    registry.Add<Probe>("Probe");
    registry.Add<TestBar>("TestBar");
    RegisterTemplateLoader(*assets, *world);
    RegisterClipLoader(*assets);
    RegisterControllerLoader(*assets);
    world->AddSystem<AnimatorSystem>(Phase::Animate);
    source = std::make_unique<TemplateSceneSource>(*assets, *world);
    world->Scenes().SetSource(source.get());
    world->Scenes().SetNames(
        {"Boot", "Logo", "Title", "Home", "Adventure", "Visitation", "Dream", "Model0", "Model1"});
    Write("Prefabs/Common.yaml", R"(node: CommonTemplate
tag: Common
components:
  - {type: SceneMan, EDWhitePanel: CommonCanvas/RootPanel/EDWhitePanel}
  - {type: NonPauseObject}
children:
  - node: Fade
    components: [{type: TextureImage}, {type: FadeManager}]
  - node: Caches
    components:
      - {type: ResourceManager}
      - {type: CharaResourceManager}
      - {type: UINpcResourceManager}
      - {type: AnimationLoader}
  - node: InGameInitializer
    components: [{type: InGameInitializer}]
  - node: CommonCanvas
    children:
      - node: RootPanel
        children:
          - node: Loading
            components: [{type: TestBar}]
          - node: UICommonCtrl
            children:
              - node: VIRIRStartUp
                active: false
                components: [{type: Animator, controller: Anim/StartUp}]
          - node: EDWhitePanel
            active: false
)");
    for (const char* s : {"00", "01", "02"})
      Write(std::string("Anim/Up") + s + ".anim.yaml", "length: 0.2\nloop: false\n");
    Write("Anim/StartUp.controller.yaml", R"(layers:
  - name: Base Layer
    default: Idle
    states:
      - {name: Idle}
      - {name: VIRIRStartUp00, clip: Anim/Up00}
      - {name: VIRIRStartUp01, clip: Anim/Up01}
      - {name: VIRIRStartUp02, clip: Anim/Up02}
)");
    Write("Scenes/Boot.yaml", "roots:\n  - node: Boot\n");
    for (const char* name : {"Logo", "Title", "Adventure", "Visitation", "Dream"}) Screen(name);
    Write("Scenes/Home.yaml", R"(roots:
  - node: MainMenu
    components: [{type: SceneController}]
    children:
      - node: Home
        components: [{type: Probe, tag: home}]
  - node: Monitoring
    components: [{type: SceneController}]
    children:
      - node: Room
        components: [{type: Probe, tag: room}]
)");
    Write("Scenes/Model0.yaml", "roots:\n  - node: Model0\n");
    Write("Scenes/Model1.yaml", "roots:\n  - node: Model1\n");
  }

  /// A screen: its controller's node named after it, and one child that hears the broadcasts.
  void Screen(const std::string& name) {
    Write("Scenes/" + name + ".yaml", "roots:\n  - node: " + name +
                                          "\n    components: [{type: SceneController}]\n"
                                          "    children:\n      - node: Panel\n"
                                          "        components: [{type: Probe, tag: " +
                                          name + "}]\n");
  }

  SceneMan* Man() { return SceneMan::Ins(); }
  TestBar* Bar() {
    Node* n = world->FindPath("Common/CommonCanvas/RootPanel/Loading");
    return n ? n->Get<TestBar>() : nullptr;
  }
  float FadeAlpha() { return FadeManager::Ins()->FadeAlpha(); }
  SceneController* Ctrl(const std::string& path) {
    Node* n = world->FindPath(path);
    return n ? n->Get<SceneController>() : nullptr;
  }
  /// Steps until the transition has ended (and a few frames more), at most `frames` frames.
  int Settle(int frames = 120) {
    int n = 0;
    for (; n < frames; ++n) {
      Step();
      if (n > 2 && Man() && Man()->CurrentState() == SceneMan::State::None &&
          !Man()->IsSceneChange() && FadeManager::Ins()->IsTaskComplete())
        break;
    }
    Step();
    Step();
    return n;
  }
  /// A node under the common object, which outlives the scenes.
  Node* Service(const std::string& name) {
    return world->CreateNode(name, world->FindPath("Common"));
  }
  /// Opens the logo scene directly, as the boot scene does, and lets it start.
  void OpenLogo() {
    ASSERT_TRUE(world->Scenes().Load(1));
    Step();
  }
};

}  // namespace virir::test
