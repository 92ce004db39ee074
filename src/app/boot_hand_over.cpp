#include "app/boot_hand_over.h"

#include "core/sys_def.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "flow/scene_man.h"

namespace virir {

namespace {

constexpr int kLogoScene = 1;

}  // namespace

void BootHandOver::OnUpdate() {
  World& world = GetNode().GetWorld();
  if (!logo_requested_) {
    // In the first update rather than at start: the boot scene is still being started then.
    logo_requested_ = true;
    GetNode().KeepAcrossLoads();
    if (!world.Scenes().Load(kLogoScene)) {
      world.LogError("boot: the logo scene cannot be opened");
      world.Destroy(&GetNode());
    }
    return;
  }
  SceneMan* scenes = SceneMan::Ins();
  if (!scenes || scenes->CurrentScene() != SceneMan::Scene::Logo) return;
  SceneMan::Change(SceneMan::Scene::Title, false, SysDef::InGameStartState::NONE);
  world.Destroy(&GetNode());
}

}  // namespace virir
