#pragma once
// A light's three looks, one per time of day, and its switch: the light shines when its setting
// for the time of day is enabled and its screen has the focus. It joins the scene's light
// controller while it is switched on.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "engine/scene3d/light.h"
#include "presentation/character/light_setting.h"

namespace virir {

class LightData : public Component {
 public:
  using LightSetting = virir::LightSetting;

  LightSetting Morning;
  LightSetting Daytime;  // the afternoon
  LightSetting Night;
  bool isSetingEnabled = true;
  bool isSceneAcitve = true;

  static void Describe(Fields<LightData>& f);

  void LoadMorning() { Load(Morning); }
  void LoadDaytime() { Load(Daytime); }
  void LoadNight() { Load(Night); }
  /// Authoring: keeps the light as it stands now in that setting.
  void SaveMorning() { Save(Morning); }
  void SaveDaytime() { Save(Daytime); }
  void SaveNight() { Save(Night); }
  void lightenable(bool value) {
    isSceneAcitve = value;
    LightCheck();
  }
  void LightCheck();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Light* GetLight();
  void Load(const LightSetting& s);
  void Save(LightSetting& s);

  Handle<Light> Light_;
};

}  // namespace virir
