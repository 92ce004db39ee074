#include "phone/setting_system.h"

#include "phone/virir_os.h"
#include "ui/corner_button.h"

namespace virir {

void SettingSystem::Activate(bool active) {
  if (!active) {
    if (Node* panel = Instance_SettingUI_.Get()) panel->SetActive(false);
    return;
  }
  if (CornerButton* corners = CornerButton::Ins()) {
    auto back = [] {
      if (VIRIR_OS* shell = VIRIR_OS::Ins()) shell->ReturnMainMenu();
    };
    corners->SetAction(back, nullptr, nullptr, back);
  }
  if (Node* panel = Instance_SettingUI_.Get()) {
    panel->SetActive(true);
    return;
  }
  if (!Template_SettingUI_ || !Template_SettingUI_->root) {
    ErrorUI("SettingSystem: no settings panel template");
    return;
  }
  // Made with its own layout under the app; a new panel shows at once.
  if (Node* panel = CreateFromTemplate(Template_SettingUI_->root.Get(), &GetNode(), false)) {
    Instance_SettingUI_.Reset(panel);
    panel->SetActive(true);
  }
}

}  // namespace virir
