#include "collections/components.h"

#include "collections/item_man.h"
#include "collections/shop_item_man.h"
#include "collections/still_controller.h"
#include "collections/still_man.h"
#include "collections/telephone_event_man.h"
#include "collections/telephone_table_man.h"
#include "collections/ui_item_list.h"
#include "collections/ui_item_panel.h"
#include "engine/scene/registry.h"

namespace virir {

// Content names a component by its class name.
void RegisterCollectionsFolder(ComponentRegistry& r) {
  r.Add<ItemMan>("ItemMan");
  r.Add<ShopItemMan>("ShopItemMan");
  r.Add<StillMan>("StillMan");
  // After the corner buttons, which it hides and shows again.
  r.Add<StillController>("StillController").update_order = 10;
  r.Add<TelephoneEventMan>("TelephoneEventMan");
  r.Add<TelephoneTableMan>("TelephoneTableMan");
  r.Add<UIItemList>("UIItemList");
  r.Add<UIItemPanel>("UIItemPanel");
}

}  // namespace virir
