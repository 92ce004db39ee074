#pragma once
// The map's goods panel for the general shop: asks whether to go there and lists today's goods.

#include "adventure/ui_map_list_panel.h"
#include "engine/scene/fields.h"

namespace virir {

class UIMapShopPanel : public UIMapListPanel {
 public:
  static constexpr UIDef::Location Location = UIDef::Location::Shop______;

  static void Describe(Fields<UIMapShopPanel>&) {}
  UIMapShopPanel() : UIMapListPanel(Location) {}

 protected:
  std::vector<std::string> Rows() const override;
};

}  // namespace virir
