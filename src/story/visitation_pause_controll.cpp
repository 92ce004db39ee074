#include "story/visitation_pause_controll.h"

#include "core/platform_log.h"
#include "engine/assets/template.h"
#include "flow/fade_manager.h"
#include "flow/non_pause_object.h"
#include "flow/pause_manager.h"
#include "progress/visit_table_man.h"
#include "story/visit_controller.h"
#include "ui/back_log_manager.h"
#include "ui/corner_button.h"
#include "ui/dialog_system.h"
#include "ui/ui_man.h"

namespace virir {

void VisitationPauseControll::Describe(Fields<VisitationPauseControll>& f) {
  f.Field("SettingTemplate", &VisitationPauseControll::SettingTemplate);
  f.Handler("Pause", &VisitationPauseControll::Pause)
      .Handler("Exit", &VisitationPauseControll::Exit);
}

void VisitationPauseControll::Pause() {
  if (CornerButton* corner = CornerButton::Ins()) corner->setVisible(false);
  PauseManager::Pause();
  CreatePauseMenu();
}

void VisitationPauseControll::CreatePauseMenu() {
  const VisitTableMan* visit = VisitTableMan::Ins();
  const bool replay = visit && visit->IsPlayGallery();
  const char* id = replay ? "dia_1401" : "dia_1500";
  const DialogController* before = DialogSystem::GetLatestDialogController();
  DialogSystem::CreateDialog(id, {[this] { OpenBackLog(); }, [this] { OpenSetting(); },
                                  replay ? std::function<void()>([this] { ExitVisit(); }) : nullptr,
                                  [this] { Resume(); }});
  const DialogController* after = DialogSystem::GetLatestDialogController();
  if (!after || after == before) {
    // No menu to close again: the scene would stand frozen with its corner buttons hidden.
    PlatformLogError(std::string("Visitation: the pause menu ") + id + " could not be opened");
    Resume();
  }
}

void VisitationPauseControll::Resume() {
  PauseManager::Resume();
  SetCorner(nullptr, [this] { Pause(); });
}

// The pause hid all four; the buttons that get an action show again and take presses.
void VisitationPauseControll::SetCorner(std::function<void()> back, std::function<void()> log) {
  CornerButton* corner = CornerButton::Ins();
  if (!corner) return;
  corner->SetAction(std::move(back), std::move(log), nullptr, nullptr);
}

void VisitationPauseControll::OpenBackLog() {
  if (BackLogManager* log = BackLogManager::Ins()) log->SetDisp(true, true);
  SetCorner([this] { CloseBackLog(); }, nullptr);
}

void VisitationPauseControll::CloseBackLog() {
  if (BackLogManager* log = BackLogManager::Ins()) log->SetDisp(false, true);
  Resume();
}

void VisitationPauseControll::OpenSetting() {
  SettingActive(true);
  SetCorner([this] { CloseSetting(); }, nullptr);
}

void VisitationPauseControll::CloseSetting() {
  SettingActive(false);
  Resume();
}

void VisitationPauseControll::SettingActive(bool value) {
  if (value && !Ins_SettingTemplate_ && SettingTemplate) {
    // Marked so that it keeps working while the scene stands still.
    if (Node* panel = Instantiate(*SettingTemplate, &GetNode())) {
      if (!panel->Get<NonPauseObject>()) panel->Add<NonPauseObject>();
      Ins_SettingTemplate_.Reset(panel);
    }
  }
  if (Node* panel = Ins_SettingTemplate_.Get()) panel->SetActive(value);
}

void VisitationPauseControll::ExitVisit() {
  UIMan::SetIsForceEndGalleryVisit(true);
  // The freeze is lifted first, so that the fade and the delayed exit run.
  PauseManager::Resume();
  FadeManager::setBlackOut(ExitFadeTime, true);
  CallLater(ExitFadeTime, [this] { Exit(); });
}

// The table may have ended during the fade; the visit has then reached its Finish already.
void VisitationPauseControll::Exit() {
  VisitController* controller = VisitController::Ins();
  if (!controller || controller->CurrentState() != VisitController::State::ExecuteExcel) return;
  controller->ExitFromMenu();
}

}  // namespace virir
