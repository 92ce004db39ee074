#pragma once
// What one entry of the item list shows and does: the view model between a row and its panel.

#include "collections/item_man.h"

#include <functional>
#include <memory>
#include <string>

namespace virir {

struct Sprite;

struct UIItemParam {
  std::string ID;
  std::string ObjName;  // the panel's node: "Item_" + the item's id
  std::string Name;
  std::shared_ptr<const virir::Sprite> Sprite;  // the icon
  bool IsNew = false;
  bool IsNum = false;  // shows the count display
  int Num = 0;
  int Max = 0;
  bool IsKey = false;
  std::function<void()> PushAction;

  /// An item of the inventory for the gallery's item page, which shows no key mark: new while
  /// held and not yet seen; its press runs `action` with the item.
  static UIItemParam Convert(const ItemMan::ItemData& item,
                             std::function<void(const ItemMan::ItemData&)> action);
};

}  // namespace virir
