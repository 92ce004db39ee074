/*
 * Fills the engine's component registry with the game's types and lists the scenes in build order.
 * The game's constructor runs the registration before the engine boots, so the names are known
 * when the first scene loads. Types from the core, flow, save and app folders are added here one
 * by one; the other folders each add theirs through a function of their own.
 */
#include "app/components.h"

#include "adventure/components.h"
#include "app/key_button.h"
#include "app/key_panel_view.h"
#include "boot/components.h"
#include "collections/components.h"
#include "phone/components.h"
#include "presentation/components.h"
#include "progress/components.h"
#include "story/components.h"
#include "ui/components.h"

#include "core/asset_bundle_manager.h"
#include "core/base_behaviour.h"
#include "core/in_game_initializer.h"
#include "core/instantiator.h"
#include "core/main_system_creater.h"
#include "core/singleton_creater.h"
#include "engine/scene/registry.h"
#include "flow/animation_loader.h"
#include "flow/chara_resource_manager.h"
#include "flow/fade_manager.h"
#include "flow/group_fade.h"
#include "flow/main_system.h"
#include "flow/non_pause_object.h"
#include "flow/pause_manager.h"
#include "flow/player_man.h"
#include "flow/resource_manager.h"
#include "flow/scene_controller.h"
#include "flow/scene_man.h"
#include "flow/scene_off_cansel.h"
#include "flow/ui_npc_resource_manager.h"
#include "save/save_data_manager.h"
#include "save/save_data_validity_checker.h"

namespace virir {

// Content names a component by its class name.
void RegisterGameComponents(ComponentRegistry& r) {
  r.Add<AB::AssetBundleManager>("AssetBundleManager");
  r.Add<BaseBehaviour>("BaseBehaviour");
  r.Add<InGameInitializer>("InGameInitializer");
  // The entry names the base, Button, beside the type, and is the only one in this list marked as
  // a widget.
  r.Add<KeyButton, Button>("KeyButton", ComponentKind::Widget);
  r.Add<KeyPanelView>("KeyPanelView");
  r.Add<Instantiator>("Instantiator");
  r.Add<MainSystemCreater>("MainSystemCreater");
  r.Add<SingletonCreater>("SingletonCreater");
  r.Add<SaveDataManager>("SaveDataManager");
  r.Add<SaveDataValidityChecker>("SaveDataValidityChecker");
  r.Add<MainSystem>("MainSystem");
  r.Add<PlayerMan>("PlayerMan");
  r.Add<AnimationLoader>("AnimationLoader");
  r.Add<CharaResourceManager>("CharaResourceManager");
  r.Add<FadeManager>("FadeManager");
  r.Add<GroupFade>("GroupFade");
  r.Add<NonPauseObject>("NonPauseObject");
  r.Add<PauseManager>("PauseManager");
  r.Add<ResourceManager>("ResourceManager");
  r.Add<SceneController>("SceneController");
  r.Add<SceneMan>("SceneMan");
  r.Add<SceneOFFCansel>("SceneOFFCansel");
  r.Add<UINpcResourceManager>("UINpcResourceManager");
  // These calls fill the same registry, so a new component of one of these folders belongs in that
  // folder's list.
  RegisterPresentationFolder(r);
  RegisterUiFolder(r);
  RegisterCollectionsFolder(r);
  RegisterProgressFolder(r);
  RegisterStoryFolder(r);
  RegisterPhoneFolder(r);
  RegisterAdventureFolder(r);
  RegisterBootFolder(r);
}

// By build index: the scene manager opens screens by these numbers. The main menu and monitoring
// share one scene; the two model scenes follow the first character's number. The engine's own
// showcase comes last, outside the game's flow.
std::vector<std::string> GameScenes() {
  // An entry's position is its number: BootHandOver loads scene 1, Logo here, and an insertion
  // shifts every later index. Boot stays first because the game opens the front entry when its
  // options name no scene.
  return {"Boot",       "Logo",  "Title",       "MainMenu", "Adventure",
          "Visitation", "Dream", "ZududiModel", "DuvModel", "Showcase"};
}

}  // namespace virir
