// The row interpreter of the visit controller: the steps of one row in their fixed order, the
// end check once a frame, motions and the watch over motions that must not be skipped, and the
// commands that are not branches.

#include "core/platform_log.h"
#include "engine/scene/node.h"
#include "flow/fade_manager.h"
#include "flow/scene_man.h"
#include "presentation/character/camera_animator.h"
#include "presentation/character/costume_change.h"
#include "presentation/character/lip_controller.h"
#include "presentation/character/player_controller.h"
#include "presentation/character/texture_blend_controller.h"
#include "presentation/sound/sound_man.h"
#include "story/visit_controller.h"
#include "story/visitation_event_controller.h"
#include "story/visitation_message_controller.h"
#include "story/visitation_sub_message_controller.h"
#include "ui/dialog_system.h"
#include "ui/input_manager.h"
#include "ui/localization.h"

#include <memory>

namespace virir {

using Cmd = VisitMan::EventCommand;

void VisitController::ReportRow(int index, const std::string& what) const {
  VisitMan* man = VisitMan::Ins();
  const std::string file = man && !man->LoadedPath().empty() ? man->LoadedPath() : CurrentMenkaiID;
  // Every line of the table is a row, so the row's line is its index plus one.
  PlatformLogError(file + ":" + std::to_string(index + 1) + ": " + what);
}

void VisitController::ExecuteExcelLine() {
  InputManager::Clear();
  EventTap_ = nullptr;
  CheckCommand_ = nullptr;
  PostFrameCommand_ = nullptr;
  IsMessageTapped_ = false;
  if (DirectApproachUI) DirectApproachUI->SetActive(false);

  const std::vector<Row>& rows = Rows();
  if (rows.empty() || ProgressIndex < 0 || size_t(ProgressIndex) >= rows.size()) {
    VisitMan* man = VisitMan::Ins();
    if (!man || man->HasLoadError()) {
      // The table could not be read (and said so): leave, and keep the visit for a later try.
      StateMachine_.SetState(State::None);
      SceneMan::Change(SceneMan::Scene::MainMenu, false, SysDef::InGameStartState::NONE);
      return;
    }
    // Nothing to play: the visit ends rather than waiting on a row that isn't there.
    if (rows.empty()) ReportRow(0, "the visit " + CurrentMenkaiID + " has no rows to play");
    StateMachine_.SetState(State::Finish);
    return;
  }
  const Row r = rows[size_t(ProgressIndex)];
  OnExecuteExcelLine.Invoke(r);

  IsSoundEnd_ = false;
  IsVoiceSet_ = false;
  if (!r.ID.empty() && r.ID != GroupID) {
    IsSkipMotion_ = false;
    GroupID = r.ID;
    IsVoiceSet_ = true;
  }
  if (r.Command == Cmd::JumpJunction) {
    ExecJumpJunction(r);
    return;
  }
  SetMotion(r);

  bool dialog = false;
  ExecMainCommand(r, dialog);
  // A jump, a branch or the end may have run other rows meanwhile; once the visit has left its
  // rows, nothing of this one is applied any more.
  const bool ended = StateMachine_.CurrentState() != State::ExecuteExcel;
  if (!ended && !CheckCommand_) ExecEndCommand(r);
  if (ended || dialog) return;

  if (!r.PartsID.empty() && PlayerController_)
    if (CostumeChange* costume = PlayerController_->Costume()) {
      switch (r.PartsDispCommand) {
        case VisitMan::ModelDispCommand::On:
          costume->PartsDispSwitch(r.PartsID, true);
          break;
        case VisitMan::ModelDispCommand::Off:
          costume->PartsDispSwitch(r.PartsID, false);
          break;
        case VisitMan::ModelDispCommand::None:
          costume->ApplyModel(r.PartsID);
          break;
      }
    }
  if (!r.FaceEyeAnimeNum.empty() && PlayerController_)
    PlayerController_->SetEyeAnimation(r.FaceEyeAnimeNum);

  Handle<VisitController> self(this);
  if (r.SEID != -1)
    SoundMan::RequestSE(r.SEID, [self] {
      if (self) self->IsSoundEnd_ = true;
    });
  if (r.BGMID != -1)
    SoundMan::RequestBGM(r.BGMID, [self] {
      if (self) self->IsSoundEnd_ = true;
    });
  if (IsVoiceSet_ && !r.VoiceIDs[0].empty())
    SoundMan::RequestVoice(std::vector<std::string>(r.VoiceIDs.begin(), r.VoiceIDs.end()));
  ExecLipSync(r);
  if (r.IsTextDisp && Message) {
    Message->SetText(r.SpeakerName, r.Text);
    if (SubMessage) SubMessage->ReqViewOff();
    IsEnableTextSkip_ = true;
  }
  if (!r.CameraName.empty() && CameraAnimator_) CameraAnimator_->AddTask(r.CameraName);
  ExecBlends(r);
  SetEventImage(r.EventImageID);
  if (!r.EffectType.empty()) SetEffect(r.EffectType, r.EffectLoopNum);
  ExecSpecialBranchSPTerm(r.BranchSPTerm);
  AddStoredInfomation(ProgressIndex);
}

void VisitController::ExecLipSync(const Row& r) {
  if (!LipController_) return;
  localization& loc = localization::GetInstance();
  const bool his = r.SpeakerName == "zav" || r.SpeakerName == "dez" ||
                   r.SpeakerName == loc.getKey("yxk_cs_textReplace_zududi3") ||
                   r.SpeakerName == loc.getKey("yxk_cs_textReplace_duv3");
  LipController_->SetLipEnable(his);
  if (!his) return;
  if (!r.LipMotVowel.empty()) LipController_->LipSyncPattern = r.LipMotVowel;
  LipController_->LipSyncMotID = r.LipMotSetID;
}

void VisitController::ExecBlends(const Row& r) {
  auto timing = [](const std::array<float, VisitMan::kBlendSteps>& t) {
    return std::vector<float>(t.begin(), t.end());
  };
  if (BodyTexBlend_ && !r.BodyTexBaseID.empty() && !r.BodyTexSecondID.empty())
    BodyTexBlend_->Request(r.BodyTexBaseID, r.BodyTexSecondID, timing(r.BodyTexBlendTiming),
                           r.FaceMotID, r.BodyMotID);
  if (FacialTexBlend_ && !r.FaceTexBaseID.empty() && !r.FaceTexSecondID.empty())
    FacialTexBlend_->Request(r.FaceTexBaseID, r.FaceTexSecondID, timing(r.FaceTexBlendTiming),
                             r.FaceMotID, r.BodyMotID);
  if (BodyTexBlend_) BodyTexBlend_->DisableRim = !r.IsOnRimOutline;
  if (FacialTexBlend_) FacialTexBlend_->DisableRim = !r.IsOnRimOutline;
}

void VisitController::ExecuteEndCheck() {
  UpdateNoSkipWatch();
  if (!CheckCommand_) return;
  // A copy: the check may install the next row's check, or jump, while it runs.
  const CheckCommand check = CheckCommand_;
  if (!check()) return;
  ProgressIndex += 1;
  if (size_t(ProgressIndex) >= Rows().size())
    StateMachine_.SetState(State::Finish);
  else
    StateMachine_.SetState(State::ExecuteExcel);
}

void VisitController::SetMotion(const Row& r) {
  if (r.BodyMotID.empty() && r.FaceMotID.empty()) return;
  if (!PlayerController_) return;
  const MotionData m(r.BodyMotID, r.FaceMotID, r.MotSkipInterp);
  if (r.IsCanMotSkip) {
    if (IsProhibitMotionSkip_)
      PlayerController_->QueueAnimation(m);
    else
      PlayerController_->RequestAnimation(m);
    return;
  }
  PlayerController_->RequestAnimation(m);
  // The request cuts off whatever protected motion was playing: it will never report its end.
  NoSkipMotion_.clear();
  // A looping motion never ends by itself; protecting it would block every page turn for good.
  if (m.IsLoopMotionData()) return;
  NoSkipMotion_.push_back(m);
  IsUpdateMotion_ = true;
  IsProhibitMotionSkip_ = true;
}

void VisitController::OnMotionEnd(const MotionData& data) {
  if (!NoSkipMotion_.empty() && NoSkipMotion_.front().IsEqualData(data))
    NoSkipMotion_.erase(NoSkipMotion_.begin());
}

void VisitController::UpdateNoSkipWatch() {
  if (IsUpdateMotion_ && NoSkipMotion_.empty()) {
    IsProhibitMotionSkip_ = false;
    IsUpdateMotion_ = false;
  }
}

void VisitController::ExecMainCommand(const Row& r, bool& dialog) {
  auto fade = [&](void (*start)(float, bool)) {
    start(r.GenericTime == VisitMan::GenericTimeNone ? FadeSec : r.GenericTime, false);
  };
  switch (r.Command) {
    case Cmd::BranchAuto:
      ExecAutoBranch(r);
      break;
    case Cmd::BranchSelect:
      ExecSelectBranch(false);
      break;
    case Cmd::BranchLoop:
      ExecLoopBranch(0);
      break;
    case Cmd::BranchLoop2:
      ExecLoopBranch(2);
      break;
    case Cmd::BranchFixed:
      ExecSelectBranch(true);
      break;
    case Cmd::UI:
      ExecUICommand(r, dialog);
      break;
    case Cmd::FadeInB:
      fade(&FadeManager::setBlackIn);
      break;
    case Cmd::FadeOutB:
      fade(&FadeManager::setBlackOut);
      break;
    case Cmd::FadeOutBText:
      ExecFadeText(r.GenericTime);
      break;
    case Cmd::FadeInW:
      fade(&FadeManager::setWhiteIn);
      break;
    case Cmd::FadeOutW:
      fade(&FadeManager::setWhiteOut);
      break;
    case Cmd::FadeOutEye:
      ExecEyeFadeOut();
      break;
    case Cmd::FadeInEye:
      ExecEyeFadeIn();
      break;
    case Cmd::Wait:
      ExecWait(r);
      break;
    case Cmd::Event:
      ExecEventCommand(r);
      break;
    case Cmd::End:
      StateMachine_.SetState(State::Finish);
      break;
    default:
      break;  // motions, sounds and effects act through their columns on every row
  }
}

void VisitController::ExecUICommand(const Row& r, bool& dialog) {
  if (r.UIID.empty()) return;
  if (r.UIID.starts_with(DialogPrefix)) {
    dialog = true;
    ExecGenericDialog(r.UIID);
    return;
  }
  if (EFFECTLAYER_OV) UIEffectInstance_.Reset(CreateCue(EffectPath, r.UIID, EFFECTLAYER_OV.Get()));
}

void VisitController::ExecGenericDialog(const std::string& id) {
  if (id != "dia_1503" && id != "dia_1504" && id != "dia_1505") {
    ReportRow(ProgressIndex, "the dialog " + id + " is not one a visit may open");
    CheckCommand_ = [] { return true; };
    return;
  }
  auto closed = std::make_shared<bool>(false);
  DialogSystem::ButtonEvents events;
  events.button0event = [closed] { *closed = true; };
  DialogSystem::CreateDialog(id, events);
  if (!DialogSystem::GetLatestDialogController()) {
    // The dialog table lacks the row: nobody could ever close it.
    ReportRow(ProgressIndex, "the dialog " + id + " could not be opened");
    *closed = true;
  }
  CheckCommand_ = [closed] { return *closed; };
}

void VisitController::ExecWait(const Row& r) {
  if (r.GenericTime == VisitMan::GenericTimeNone) {
    CheckCommand_ = [] { return true; };
    return;
  }
  WaitTimer_ = r.GenericTime;
  CheckCommand_ = [this] {
    WaitTimer_ -= GetNode().GetWorld().GetTime().delta;
    return WaitTimer_ <= 0;
  };
}

void VisitController::ExecEventCommand(const Row& r) {
  IsEnableTextSkip_ = true;
  if (Message) Message->ReqViewOff(0.5f);
  if (SubMessage) SubMessage->ReqViewOff();
  if (EventMessage) EventMessage->SetText(r.Text);
}

}  // namespace virir
