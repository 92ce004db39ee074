#pragma once
// The map's menu panel for the cafeteria: asks whether to go there and lists today's dishes,
// the sold-out ones in red.

#include "adventure/ui_map_list_panel.h"
#include "engine/scene/fields.h"

namespace virir {

class UIMapDyningPanel : public UIMapListPanel {
 public:
  static constexpr UIDef::Location Location = UIDef::Location::Cafeteria_;

  static void Describe(Fields<UIMapDyningPanel>&) {}
  UIMapDyningPanel() : UIMapListPanel(Location) {}

 protected:
  std::vector<std::string> Rows() const override;
};

}  // namespace virir
