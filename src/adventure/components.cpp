/*
 * Adds this folder's component classes to the registry, each under the string by which content
 * refers to it. RegisterAdventureFolder has to run before content that names one of these
 * components is loaded.
 */
#include "adventure/components.h"

#include "adventure/adv_controll_create.h"
#include "adventure/adv_event_controller.h"
#include "adventure/adv_shop_controller.h"
#include "adventure/adventure_event_man.h"
#include "adventure/adventure_system.h"
#include "adventure/ui_adventure_mini_window.h"
#include "adventure/ui_adventure_name_input.h"
#include "adventure/ui_adventure_name_input_dialog00.h"
#include "adventure/ui_adventure_name_input_dialog01.h"
#include "adventure/ui_adventure_select_item.h"
#include "adventure/ui_adventure_shop_dialog.h"
#include "adventure/ui_adventure_text_area.h"
#include "adventure/ui_map_arrow.h"
#include "adventure/ui_map_content.h"
#include "adventure/ui_map_direction_key.h"
#include "adventure/ui_map_dyning_panel.h"
#include "adventure/ui_map_icon.h"
#include "adventure/ui_map_panel.h"
#include "adventure/ui_map_scroll.h"
#include "adventure/ui_map_shop_panel.h"
#include "adventure/ui_map_system.h"
#include "engine/scene/registry.h"

namespace virir {

// Content names a component by its class name.
void RegisterAdventureFolder(ComponentRegistry& r) {
  // The string, not the C++ type, is what content is matched against. A class can be renamed in
  // code as long as its string stays; changing the string means changing the content that uses it.
  // A new component needs its include above and a line here.
  r.Add<AdvControllCreate>("AdvControllCreate");
  r.Add<AdvEventController>("AdvEventController");
  r.Add<AdvShopController>("AdvShopController");
  r.Add<AdventureEventMan>("AdventureEventMan");
  r.Add<AdventureSystem>("AdventureSystem");
  r.Add<UIAdventureMiniWindow>("UIAdventureMiniWindow");
  r.Add<UIAdventureNameInput>("UIAdventureNameInput");
  r.Add<UIAdventureNameInputDialog00>("UIAdventureNameInputDialog00");
  r.Add<UIAdventureNameInputDialog01>("UIAdventureNameInputDialog01");
  r.Add<UIAdventureSelectItem>("UIAdventureSelectItem");
  r.Add<UIAdventureShopDialog>("UIAdventureShopDialog");
  r.Add<UIAdventureTextArea>("UIAdventureTextArea");
  r.Add<UIMapArrow>("UIMapArrow");
  r.Add<UIMapContent>("UIMapContent");
  r.Add<UIMapDirectionKey>("UIMapDirectionKey");
  // The spellings of UIMapDyningPanel and UIMapICon are part of the names content uses, so they
  // must stay exactly as they are.
  r.Add<UIMapDyningPanel>("UIMapDyningPanel");
  r.Add<UIMapICon>("UIMapICon");
  r.Add<UIMapPanel>("UIMapPanel");
  r.Add<UIMapScroll>("UIMapScroll");
  r.Add<UIMapShopPanel>("UIMapShopPanel");
  r.Add<UIMapSystem>("UIMapSystem");
}

}  // namespace virir
