#pragma once
// The visit's pause: freezes the scene and opens a menu with the back log and the settings, and in
// a gallery replay also a way to leave the replay early. A story visit cannot be left from here.
// The corner log button opens it; each way back hands that button its action again.

#include "core/singleton.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <functional>
#include <memory>

namespace virir {

struct Template;

class VisitationPauseControll : public Singleton<VisitationPauseControll> {
 public:
  static constexpr float ExitFadeTime = 0.5f;  // seconds of the exit's fade and of its delay

  static void Describe(Fields<VisitationPauseControll>& f);

  void Pause();
  void CreatePauseMenu();
  void Resume();
  void OpenBackLog();
  void CloseBackLog();
  void OpenSetting();
  void CloseSetting();
  /// True shows the settings screen, made from SettingTemplate on first use; false hides it.
  void SettingActive(bool value);
  /// Leaves a gallery replay: black in ExitFadeTime, then Exit.
  void ExitVisit();
  void Exit();

  std::shared_ptr<const Template> SettingTemplate;
  Node* Ins_SettingTemplate() const { return Ins_SettingTemplate_.Get(); }

 private:
  void SetCorner(std::function<void()> back, std::function<void()> log);

  Handle<Node> Ins_SettingTemplate_;
};

}  // namespace virir
