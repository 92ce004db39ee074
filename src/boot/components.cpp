#include "boot/components.h"

#include "boot/android_permission_bridge.h"
#include "boot/logo_manager.h"
#include "boot/obb_load_system.h"
#include "boot/obb_loader.h"
#include "boot/override_hardware_button.h"
#include "boot/ui_title_option_policy.h"
#include "boot/ui_title_policy_pages.h"
#include "engine/scene/registry.h"

namespace virir {

// Content names a component by its class name.
void RegisterBootFolder(ComponentRegistry& r) {
  r.Add<AndroidPermissionBridge>("AndroidPermissionBridge");
  r.Add<LogoManager>("LogoManager");
  r.Add<OBBLoadSystem>("OBBLoadSystem");
  r.Add<OBBLoader>("OBBLoader");
  r.Add<OverrideHardwareButton>("OverrideHardwareButton");
  r.Add<UITitleOptionPolicy>("UITitleOptionPolicy");
  r.Add<UITitleRights>("UITitleRights");
  r.Add<UITitleTradingLaw>("UITitleTradingLaw");
  r.Add<UITitleUserPolicy>("UITitleUserPolicy");
}

}  // namespace virir
