#include "app/components.h"

#include "app/key_button.h"
#include "app/key_panel_view.h"

#include "core/asset_bundle_manager.h"
#include "core/base_behaviour.h"
#include "core/in_game_initializer.h"
#include "core/instantiator.h"
#include "core/main_system_creater.h"
#include "core/singleton_creater.h"
#include "engine/scene/registry.h"

namespace virir {

// Content names a component by its class name.
void RegisterGameComponents(ComponentRegistry& r) {
  r.Add<AB::AssetBundleManager>("AssetBundleManager");
  r.Add<BaseBehaviour>("BaseBehaviour");
  r.Add<InGameInitializer>("InGameInitializer");
  r.Add<KeyButton, Button>("KeyButton", ComponentKind::Widget);
  r.Add<KeyPanelView>("KeyPanelView");
  r.Add<Instantiator>("Instantiator");
  r.Add<MainSystemCreater>("MainSystemCreater");
  r.Add<SingletonCreater>("SingletonCreater");
}

std::vector<std::string> GameScenes() { return {"Showcase"}; }

}  // namespace virir
