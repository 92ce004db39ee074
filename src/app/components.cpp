#include "app/components.h"

#include "core/asset_bundle_manager.h"
#include "core/base_behaviour.h"
#include "core/in_game_initializer.h"
#include "core/instantiator.h"
#include "core/main_system_creater.h"
#include "core/singleton_creater.h"
#include "engine/scene/registry.h"
#include "flow/main_system.h"
#include "flow/player_man.h"
#include "save/save_data_manager.h"
#include "save/save_data_validity_checker.h"

namespace virir {

// Content names a component by its class name.
void RegisterGameComponents(ComponentRegistry& r) {
  r.Add<AB::AssetBundleManager>("AssetBundleManager");
  r.Add<BaseBehaviour>("BaseBehaviour");
  r.Add<InGameInitializer>("InGameInitializer");
  r.Add<Instantiator>("Instantiator");
  r.Add<MainSystemCreater>("MainSystemCreater");
  r.Add<SingletonCreater>("SingletonCreater");
  r.Add<SaveDataManager>("SaveDataManager");
  r.Add<SaveDataValidityChecker>("SaveDataValidityChecker");
  r.Add<MainSystem>("MainSystem");
  r.Add<PlayerMan>("PlayerMan");
}

std::vector<std::string> GameScenes() { return {"Showcase"}; }

}  // namespace virir
