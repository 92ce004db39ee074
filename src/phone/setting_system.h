#pragma once
// The phone's settings app: the one settings panel of the game, made under the app the first time
// the app shows and shown and hidden with it. Back and home return to the home screen.

#include "core/base_system.h"
#include "engine/assets/template.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <memory>

namespace virir {

class SettingSystem : public BaseSystem {
 public:
  static void Describe(Fields<SettingSystem>& f) {
    f.Field("Template_SettingUI", &SettingSystem::Template_SettingUI_);
  }

  void Activate(bool active) override;
  Node* Panel() const { return Instance_SettingUI_.Get(); }

 private:
  std::shared_ptr<const Template> Template_SettingUI_;
  Handle<Node> Instance_SettingUI_;
};

}  // namespace virir
