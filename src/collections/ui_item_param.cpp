/*
 * Builds the list entry of one inventory item, with its icon, count and press action.
 */
#include "collections/ui_item_param.h"

#include "flow/resource_manager.h"

namespace virir {

UIItemParam UIItemParam::Convert(const ItemMan::ItemData& item,
                                 std::function<void(const ItemMan::ItemData&)> action) {
  UIItemParam p;
  p.ID = item.ID;
  p.ObjName = "Item_" + item.ID;
  p.Name = item.Name;
  p.Sprite = ResourceManager::GetSprite(item.IconID);
  p.IsNew = item.HaveCount != 0 && !item.IsNotNew;
  p.IsNum = true;
  p.Num = item.HaveCount;
  p.Max = item.ItemType == ItemMan::PossesNum::Some ? ItemMan::ITEM_TYPEMAX : 1;
  p.IsKey = false;
  // The press holds its own copy of the item, so it reports the count as it was at conversion.
  p.PushAction = [action = std::move(action), item] {
    if (action) action(item);
  };
  return p;
}

}  // namespace virir
