#include "phone/setting_system.h"

#include "engine/ui/ui_rect.h"
#include "phone/virir_os.h"
#include "ui/corner_button.h"

namespace virir {

namespace {

// The shared panel stands below the corner buttons; in the phone the header's tab strip reaches
// down to 300 as well, so here the panel starts below it, with the layout's margin of 40.
constexpr float kPanelTopInPhone = 340;

}  // namespace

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
    if (Node* sheet = panel->FindChild("Panel"))
      if (UiRect* rect = sheet->Get<UiRect>())
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, -kPanelTopInPhone});
    panel->SetActive(true);
  }
}

}  // namespace virir
