#pragma once
/// Creates the common UI of the game under its own node once the expansion file is ready: the
/// back log, the item panels, the phone's header and footer, the corner buttons, the dialog
/// layer, the start-up animation and the loading display. Until then none of them exists.

#include "core/node_component.h"
#include "engine/scene/fields.h"

#include <array>
#include <string_view>

namespace virir {

class UICommonCtrl : public NodeComponent {
 public:
  static constexpr std::array<std::string_view, 8> kTemplates = {
      "Prefabs/UI/Common/BackLog",      "Prefabs/UI/Common/AboutItem",
      "Prefabs/UI/Common/SelectItem",   "Prefabs/UI/Common/OS_Footer_and_Header",
      "Prefabs/UI/Common/Btn_Corner",   "Prefabs/UI/Common/Dialog",
      "Prefabs/UI/Common/VIRIRStartUp", "Prefabs/UI/Common/Loading"};

  static void Describe(Fields<UICommonCtrl>&) {}

  bool IsCreated() const { return IsCreated_; }

 protected:
  void OnUpdate() override;

 private:
  bool IsCreated_ = false;
};

}  // namespace virir
