/*
 * Builds the goods panel's text, one bulleted line for each id in the adventure manager's shop
 * list.
 */
#include "adventure/ui_map_shop_panel.h"

#include "collections/item_man.h"
#include "progress/adventure_man.h"

namespace virir {

std::vector<std::string> UIMapShopPanel::Rows() const {
  std::vector<std::string> rows;
  const AdventureMan* adventure = AdventureMan::Ins();
  const ItemMan* items = ItemMan::Ins();
  // Without either manager the list stays empty.
  if (!adventure || !items) return rows;
  for (const std::string& id : adventure->SelectShopList())
    rows.push_back("・" + items->GetName(id) + "\n");
  return rows;
}

}  // namespace virir
