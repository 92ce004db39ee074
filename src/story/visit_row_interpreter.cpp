#include "story/visit_row_interpreter.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "flow/fade_manager.h"
#include "flow/scene_man.h"
#include "presentation/character/camera_animator.h"
#include "presentation/character/costume_change.h"
#include "presentation/character/lip_controller.h"
#include "presentation/character/player_controller.h"
#include "presentation/character/texture_blend_controller.h"
#include "presentation/sound/sound_man.h"
#include "story/visit_branches.h"
#include "story/visit_controller.h"
#include "story/visit_cues.h"
#include "story/visit_end_terms.h"
#include "story/visitation_event_controller.h"
#include "story/visitation_message_controller.h"
#include "story/visitation_sub_message_controller.h"
#include "ui/dialog_system.h"
#include "ui/input_manager.h"
#include "ui/localization.h"

#include <memory>

namespace virir {

using Cmd = VisitMan::EventCommand;
using State = VisitController::State;

VisitRowInterpreter::VisitRowInterpreter(VisitController& controller) : controller_(controller) {}

void VisitRowInterpreter::ExecuteExcelLine() {
  VisitController& c = controller_;
  InputManager::Clear();
  c.end_terms_->OnRowStart();
  c.CheckCommand_ = nullptr;
  c.PostFrameCommand_ = nullptr;
  if (c.DirectApproachUI) c.DirectApproachUI->SetActive(false);

  const std::vector<Row>& rows = c.Rows();
  if (rows.empty() || c.ProgressIndex < 0 || size_t(c.ProgressIndex) >= rows.size()) {
    VisitMan* man = VisitMan::Ins();
    if (!man || man->HasLoadError()) {
      // The table could not be read (and said so): leave, and keep the visit for a later try.
      c.StateMachine_.SetState(State::None);
      SceneMan::Change(SceneMan::Scene::MainMenu, false, SysDef::InGameStartState::NONE);
      return;
    }
    // Nothing to play: the visit ends rather than waiting on a row that isn't there.
    if (rows.empty()) c.ReportRow(0, "the visit " + c.CurrentMenkaiID + " has no rows to play");
    c.StateMachine_.SetState(State::Finish);
    return;
  }
  const Row r = rows[size_t(c.ProgressIndex)];
  c.OnExecuteExcelLine.Invoke(r);

  IsSoundEnd_ = false;
  IsVoiceSet_ = false;
  ++RowSerial_;
  if (!r.ID.empty() && r.ID != c.GroupID) {
    c.end_terms_->OnNewGroup();
    c.GroupID = r.ID;
    IsVoiceSet_ = true;
  }
  if (r.Command == Cmd::JumpJunction) {
    c.branches_->ExecJumpJunction(r);
    return;
  }
  SetMotion(r);

  bool dialog = false;
  ExecMainCommand(r, dialog);
  // A jump, a branch or the end may have run other rows meanwhile; once the visit has left its
  // rows, nothing of this one is applied any more.
  const bool ended = c.StateMachine_.CurrentState() != State::ExecuteExcel;
  if (!ended && !c.CheckCommand_) c.end_terms_->ExecEndCommand(r);
  if (ended || dialog) return;

  if (!r.PartsID.empty() && c.PlayerController_)
    if (CostumeChange* costume = c.PlayerController_->Costume()) {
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
  if (!r.FaceEyeAnimeNum.empty() && c.PlayerController_)
    c.PlayerController_->SetEyeAnimation(r.FaceEyeAnimeNum);

  // Only the end of this row's own sound counts: one that an earlier row started may end while
  // this row waits. The sound may also end after the scene, and this interpreter, have gone.
  Handle<VisitController> self(&c);
  auto sound_end = [self, serial = RowSerial_] {
    if (self && self->rows_->RowSerial_ == serial) self->rows_->IsSoundEnd_ = true;
  };
  if (r.SEID != -1) SoundMan::RequestSE(r.SEID, sound_end);
  if (r.BGMID != -1) SoundMan::RequestBGM(r.BGMID, sound_end);
  if (IsVoiceSet_ && !r.VoiceIDs[0].empty())
    SoundMan::RequestVoice(std::vector<std::string>(r.VoiceIDs.begin(), r.VoiceIDs.end()));
  ExecLipSync(r);
  if (r.IsTextDisp && c.Message) {
    c.Message->SetText(r.SpeakerName, r.Text);
    if (c.SubMessage) c.SubMessage->ReqViewOff();
    c.end_terms_->EnableTextSkip();
  }
  if (!r.CameraName.empty() && c.CameraAnimator_) c.CameraAnimator_->AddTask(r.CameraName);
  ExecBlends(r);
  c.cues_->SetEventImage(r.EventImageID);
  if (!r.EffectType.empty()) c.cues_->SetEffect(r.EffectType, r.EffectLoopNum);
  c.cues_->ExecSpecialBranchSPTerm(r.BranchSPTerm);
  c.branches_->AddStoredInfomation(c.ProgressIndex);
}

void VisitRowInterpreter::ExecLipSync(const Row& r) {
  LipController* lips = controller_.LipController_.Get();
  if (!lips) return;
  localization& loc = localization::GetInstance();
  const bool his = r.SpeakerName == "zav" || r.SpeakerName == "dez" ||
                   r.SpeakerName == loc.getKey("yxk_cs_textReplace_zududi3") ||
                   r.SpeakerName == loc.getKey("yxk_cs_textReplace_duv3");
  lips->SetLipEnable(his);
  if (!his) return;
  if (!r.LipMotVowel.empty()) lips->LipSyncPattern = r.LipMotVowel;
  lips->LipSyncMotID = r.LipMotSetID;
}

void VisitRowInterpreter::ExecBlends(const Row& r) {
  TextureBlendController* body = controller_.BodyTexBlend_.Get();
  TextureBlendController* face = controller_.FacialTexBlend_.Get();
  auto timing = [](const std::array<float, VisitMan::kBlendSteps>& t) {
    return std::vector<float>(t.begin(), t.end());
  };
  if (body && !r.BodyTexBaseID.empty() && !r.BodyTexSecondID.empty())
    body->Request(r.BodyTexBaseID, r.BodyTexSecondID, timing(r.BodyTexBlendTiming), r.FaceMotID,
                  r.BodyMotID);
  if (face && !r.FaceTexBaseID.empty() && !r.FaceTexSecondID.empty())
    face->Request(r.FaceTexBaseID, r.FaceTexSecondID, timing(r.FaceTexBlendTiming), r.FaceMotID,
                  r.BodyMotID);
  if (body) body->DisableRim = !r.IsOnRimOutline;
  if (face) face->DisableRim = !r.IsOnRimOutline;
}

void VisitRowInterpreter::ExecuteEndCheck() {
  VisitController& c = controller_;
  UpdateNoSkipWatch();
  if (!c.CheckCommand_) return;
  // A copy: the check may install the next row's check, or jump, while it runs.
  const VisitController::CheckCommand check = c.CheckCommand_;
  if (!check()) return;
  c.ProgressIndex += 1;
  if (size_t(c.ProgressIndex) >= c.Rows().size())
    c.StateMachine_.SetState(State::Finish);
  else
    c.StateMachine_.SetState(State::ExecuteExcel);
}

void VisitRowInterpreter::SetMotion(const Row& r) {
  if (r.BodyMotID.empty() && r.FaceMotID.empty()) return;
  PlayerController* player = controller_.PlayerController_.Get();
  if (!player) return;
  const MotionData m(r.BodyMotID, r.FaceMotID, r.MotSkipInterp);
  if (r.IsCanMotSkip) {
    if (IsProhibitMotionSkip_)
      player->QueueAnimation(m);
    else
      player->RequestAnimation(m);
    return;
  }
  player->RequestAnimation(m);
  // The request cuts off whatever protected motion was playing: it will never report its end.
  NoSkipMotion_.clear();
  // A looping motion never ends by itself; protecting it would block every page turn for good.
  if (m.IsLoopMotionData()) return;
  NoSkipMotion_.push_back(m);
  IsUpdateMotion_ = true;
  IsProhibitMotionSkip_ = true;
}

void VisitRowInterpreter::OnMotionEnd(const MotionData& data) {
  if (NoSkipMotion_.empty()) return;
  // The character reports what it plays, and a request that names only its body keeps the face
  // of the one before (and the other way round): only the names the row gave are compared, or
  // such a motion would never be seen to end and would hold every page turn for good.
  const MotionData& front = NoSkipMotion_.front();
  const bool body = front.Body.empty() || front.Body == data.Body;
  const bool face = front.Facial.empty() || front.Facial == data.Facial;
  if (body && face) NoSkipMotion_.erase(NoSkipMotion_.begin());
}

void VisitRowInterpreter::UpdateNoSkipWatch() {
  if (IsUpdateMotion_ && NoSkipMotion_.empty()) {
    IsProhibitMotionSkip_ = false;
    IsUpdateMotion_ = false;
  }
}

void VisitRowInterpreter::ExecMainCommand(const Row& r, bool& dialog) {
  VisitController& c = controller_;
  auto fade = [&](void (*start)(float, bool)) {
    start(r.GenericTime == VisitMan::GenericTimeNone ? c.FadeSec : r.GenericTime, false);
  };
  switch (r.Command) {
    case Cmd::BranchAuto:
      c.branches_->ExecAutoBranch(r);
      break;
    case Cmd::BranchSelect:
      c.branches_->ExecSelectBranch(false);
      break;
    case Cmd::BranchLoop:
      c.branches_->ExecLoopBranch(0);
      break;
    case Cmd::BranchLoop2:
      c.branches_->ExecLoopBranch(2);
      break;
    case Cmd::BranchFixed:
      c.branches_->ExecSelectBranch(true);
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
      c.ExecFadeText(r.GenericTime);
      break;
    case Cmd::FadeInW:
      fade(&FadeManager::setWhiteIn);
      break;
    case Cmd::FadeOutW:
      fade(&FadeManager::setWhiteOut);
      break;
    case Cmd::FadeOutEye:
      c.cues_->ExecEyeFadeOut();
      break;
    case Cmd::FadeInEye:
      c.cues_->ExecEyeFadeIn();
      break;
    case Cmd::Wait:
      ExecWait(r);
      break;
    case Cmd::Event:
      ExecEventCommand(r);
      break;
    case Cmd::End:
      c.StateMachine_.SetState(State::Finish);
      break;
    default:
      break;  // motions, sounds and effects act through their columns on every row
  }
}

void VisitRowInterpreter::ExecUICommand(const Row& r, bool& dialog) {
  if (r.UIID.empty()) return;
  if (r.UIID.starts_with(VisitController::DialogPrefix)) {
    dialog = true;
    ExecGenericDialog(r.UIID);
    return;
  }
  if (Node* layer = controller_.EFFECTLAYER_OV.Get())
    UIEffectInstance_.Reset(
        controller_.cues_->CreateCue(VisitController::EffectPath, r.UIID, layer));
}

void VisitRowInterpreter::ExecGenericDialog(const std::string& id) {
  VisitController& c = controller_;
  if (id != "dia_1503" && id != "dia_1504" && id != "dia_1505") {
    c.ReportRow(c.ProgressIndex, "the dialog " + id + " is not one a visit may open");
    c.CheckCommand_ = [] { return true; };
    return;
  }
  auto closed = std::make_shared<bool>(false);
  DialogSystem::ButtonEvents events;
  events.button0event = [closed] { *closed = true; };
  DialogSystem::CreateDialog(id, events);
  if (!DialogSystem::GetLatestDialogController()) {
    // The dialog table lacks the row: nobody could ever close it.
    c.ReportRow(c.ProgressIndex, "the dialog " + id + " could not be opened");
    *closed = true;
  }
  c.CheckCommand_ = [closed] { return *closed; };
}

void VisitRowInterpreter::ExecWait(const Row& r) {
  if (r.GenericTime == VisitMan::GenericTimeNone) {
    controller_.CheckCommand_ = [] { return true; };
    return;
  }
  WaitTimer_ = r.GenericTime;
  controller_.CheckCommand_ = [this] {
    WaitTimer_ -= controller_.GetNode().GetWorld().GetTime().delta;
    return WaitTimer_ <= 0;
  };
}

void VisitRowInterpreter::ExecEventCommand(const Row& r) {
  VisitController& c = controller_;
  c.end_terms_->EnableTextSkip();
  if (c.Message) c.Message->ReqViewOff(0.5f);
  if (c.SubMessage) c.SubMessage->ReqViewOff();
  if (c.EventMessage) c.EventMessage->SetText(r.Text);
}

}  // namespace virir
