/*
 * Turns the cafeteria's current dishes into the rows that the list panel shows, in the list's own
 * order.
 */
#include "adventure/ui_map_dyning_panel.h"

#include "collections/item_man.h"
#include "core/string_extensions.h"
#include "progress/adventure_man.h"

namespace virir {

std::vector<std::string> UIMapDyningPanel::Rows() const {
  std::vector<std::string> rows;
  const AdventureMan* adventure = AdventureMan::Ins();
  const ItemMan* items = ItemMan::Ins();
  // Without either manager the result is empty, so the panel opens with no rows.
  if (!adventure || !items) return rows;
  for (const auto& [dish, available] : adventure->SelectCafeList().Data()) {
    std::string row = "・" + items->GetName(dish);
    rows.push_back(available == 0 ? StringExtensions::Red(row) : row);
  }
  return rows;
}

}  // namespace virir
