#pragma once
// Gives a screen's lights the look of the time of day: when the scene starts, when a light joins
// or leaves, and when the time of day changes, every light loads its setting for the new time.
// While its screen does not have the focus (the main menu and the monitoring screens share one
// scene), all its lights are off.

#include "core/i_scene_event_handler.h"
#include "core/i_time_change_handler.h"
#include "core/singleton.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <vector>

namespace virir {

class LightData;
class SceneController;

class LightController : public Singleton<LightController>,
                        public ITimeChangeHandler,
                        public ISceneEventHandler {
 public:
  std::vector<Handle<LightData>> Lights;

  static void Describe(Fields<LightController>&) {}

  void AddData(LightData* data);
  void RemoveData(LightData* data);
  void TimeChange(TimeZone zone) override;
  void SceneStart() override { Step(); }
  void SceneEnd() override {}
  void Refresh();
  void ChangeMorning();
  void ChangeDaytime();
  void ChangeNight();
  void lightenable(bool value);

 protected:
  void OnCreate() override { CheckInstance(); }
  void OnUpdate() override { Step(); }

 private:
  void Step();
  bool IsFocus();

  bool isNeedUpdate_ = true;
  bool islocalfocus_ = true;
  Handle<SceneController> SceneController_;
  bool SceneControllerLooked_ = false;
};

}  // namespace virir
