/*
 * Keeps a list of lights and puts off reloading them: a light that joins or leaves and a new time
 * of day just raise a flag, and the next Step loads the settings once, however many requests came
 * in between. Step runs at scene start and on each update. It also compares the screen's focus
 * with the last value it saw and switches the lights when that has changed.
 */
#include "presentation/character/light_controller.h"

#include "flow/main_system.h"
#include "flow/scene_controller.h"
#include "presentation/character/light_data.h"

#include <algorithm>

namespace virir {

// A light that joins twice (enabled again before it left) is still one light.
void LightController::AddData(LightData* data) {
  if (std::none_of(Lights.begin(), Lights.end(),
                   [data](const Handle<LightData>& h) { return h.Get() == data; }))
    Lights.emplace_back(data);
  isNeedUpdate_ = true;
}

void LightController::RemoveData(LightData* data) {
  // Also drops handles whose light no longer exists.
  std::erase_if(Lights, [data](const Handle<LightData>& h) { return !h || h.Get() == data; });
  isNeedUpdate_ = true;
}

void LightController::TimeChange(TimeZone) { isNeedUpdate_ = true; }

void LightController::Refresh() {
  const MainSystem* main = MainSystem::Ins();
  // Without a main system the lights take the morning look.
  switch (main ? main->TimeZoneNow() : TimeZone::Morning) {
    case TimeZone::Morning:
      ChangeMorning();
      break;
    case TimeZone::Afternoon:
      ChangeDaytime();
      break;
    default:
      ChangeNight();
      break;
  }
}

void LightController::ChangeMorning() {
  for (auto& h : Lights)
    if (LightData* l = h.Get()) l->LoadMorning();
}
void LightController::ChangeDaytime() {
  for (auto& h : Lights)
    if (LightData* l = h.Get()) l->LoadDaytime();
}
void LightController::ChangeNight() {
  for (auto& h : Lights)
    if (LightData* l = h.Get()) l->LoadNight();
}

void LightController::lightenable(bool value) {
  for (auto& h : Lights)
    if (LightData* l = h.Get()) l->lightenable(value);
}

// A controller outside any screen counts as focused.
bool LightController::IsFocus() {
  // The parent is searched for once, even when none is found.
  if (!SceneControllerLooked_) {
    SceneControllerLooked_ = true;
    SceneController_.Reset(GetNode().GetInParent<SceneController>());
  }
  const SceneController* scene = SceneController_.Get();
  return scene ? scene->IsFocus() : true;
}

void LightController::Step() {
  if (isNeedUpdate_) {
    // Lowered before the refresh, so a request raised while the lights load survives to the next
    // step.
    isNeedUpdate_ = false;
    Refresh();
  }
  const bool focus = IsFocus();
  if (islocalfocus_ != focus) {
    islocalfocus_ = focus;
    lightenable(focus);
  }
}

}  // namespace virir
