/*
 * Ties the boot scene's component types to the strings that content uses for them. The boot window
 * and its dialogs are absent because they are plain members of the objects that use them, and the
 * device services because the app adds them to the world itself.
 */
#include "boot/components.h"

#include "boot/android_permission_bridge.h"
#include "boot/logo_manager.h"
#include "boot/obb_load_system.h"
#include "boot/obb_loader.h"
#include "boot/override_hardware_button.h"
#include "boot/title_chara_detail.h"
#include "boot/title_chara_info_man.h"
#include "boot/title_chara_stage.h"
#include "boot/title_system.h"
#include "boot/ui_title_episode_load_item.h"
#include "boot/ui_title_episode_load_list.h"
#include "boot/ui_title_option_policy.h"
#include "boot/ui_title_policy_pages.h"
#include "boot/ui_title_scroll.h"
#include "engine/scene/registry.h"

namespace virir {

// Content names a component by its class name.
void RegisterBootFolder(ComponentRegistry& r) {
  // The string has to stay equal to the name held in content, even if the class is renamed.
  r.Add<AndroidPermissionBridge>("AndroidPermissionBridge");
  r.Add<LogoManager>("LogoManager");
  r.Add<OBBLoadSystem>("OBBLoadSystem");
  r.Add<OBBLoader>("OBBLoader");
  r.Add<OverrideHardwareButton>("OverrideHardwareButton");
  r.Add<UITitleOptionPolicy>("UITitleOptionPolicy");
  r.Add<UITitleRights>("UITitleRights");
  r.Add<UITitleTradingLaw>("UITitleTradingLaw");
  r.Add<UITitleUserPolicy>("UITitleUserPolicy");
  r.Add<TitleSystem>("TitleSystem");
  r.Add<UITitleScroll>("UITitleScroll");
  r.Add<TitleCharaStage>("TitleCharaStage");
  r.Add<TitleCharaInfoMan>("TitleCharaInfoMan");
  r.Add<TitleCharaDetail>("TitleCharaDetail");
  r.Add<UITitleEpisodeLoadList>("UITitleEpisodeLoadList");
  r.Add<UITitleEpisodeLoadItem>("UITitleEpisodeLoadItem");
}

}  // namespace virir
