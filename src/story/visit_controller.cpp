/*
 * Runs one visit through a state machine: Init, Setup, ExecuteExcel and Finish, then Trailer or
 * None. Setup creates the models, caches the scene's parts and lists the clips. ExecuteExcel
 * leaves the rows to the collaborators, which work on state held here, such as ProgressIndex and
 * CheckCommand_. Finish settles the visit, may wait for a telephone dialog, and then goes on to a
 * trailer, a following visit or the main menu. The monologue fade and the post-frame action run
 * beside the states, whichever is current.
 */
#include "story/visit_controller.h"

#include "collections/item_man.h"
#include "collections/telephone_table_man.h"
#include "core/gyroscope_switch.h"
#include "core/platform_log.h"
#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/scene3d/scene_camera.h"
#include "engine/ui/ui_image.h"
#include "flow/scene_man.h"
#include "presentation/character/animator_group.h"
#include "presentation/character/camera_animator.h"
#include "presentation/character/lip_controller.h"
#include "presentation/character/player_controller.h"
#include "presentation/character/texture_blend_controller.h"
#include "presentation/sound/sound_man.h"
#include "progress/scenario_man.h"
#include "progress/visit_table_man.h"
#include "story/touch_ui.h"
#include "story/visit_branches.h"
#include "story/visit_cues.h"
#include "story/visit_direct_approach.h"
#include "story/visit_end_terms.h"
#include "story/visit_finish_flow.h"
#include "story/visit_row_interpreter.h"
#include "story/visitation_event_controller.h"
#include "story/visitation_message_controller.h"
#include "story/visitation_pause_controll.h"
#include "story/visitation_sub_message_controller.h"
#include "ui/back_log_manager.h"
#include "ui/color_man.h"
#include "ui/corner_button.h"
#include "ui/dialog_system.h"
#include "ui/input_manager.h"
#include "ui/ui_man.h"

#include <algorithm>
#include <cmath>

namespace virir {

// The collaborators receive the controller while it is still being built, so their constructors
// may keep the reference but should not rely on its other members yet.
VisitController::VisitController()
    : rows_(std::make_unique<VisitRowInterpreter>(*this)),
      branches_(std::make_unique<VisitBranches>(*this)),
      cues_(std::make_unique<VisitCues>(*this)),
      end_terms_(std::make_unique<VisitEndTerms>(*this)),
      direct_approach_(std::make_unique<VisitDirectApproach>(*this)),
      finish_flow_(std::make_unique<VisitFinishFlow>(*this)) {}

// Defined here, where the collaborators are complete types, as unique_ptr needs in order to delete
// them.
VisitController::~VisitController() = default;

void VisitController::Describe(Fields<VisitController>& f) {
  f.Field("FadeSec", &VisitController::FadeSec)
      .Field("LetterTemplateName", &VisitController::LetterTemplateName)
      .Field("LetterPosition", &VisitController::LetterPosition);
}

// Gives a shared empty list when there is no VisitMan, so callers can hold the reference without a
// null test. A missing table then looks like one without rows.
const std::vector<VisitController::Row>& VisitController::Rows() const {
  static const std::vector<Row> none;
  VisitMan* man = VisitMan::Ins();
  return man ? man->CommandList() : none;
}

void VisitController::ReportRow(int index, const std::string& what) const {
  VisitMan* man = VisitMan::Ins();
  const std::string file = man && !man->LoadedPath().empty() ? man->LoadedPath() : CurrentMenkaiID;
  // Every line of the table is a row, so the row's line is its index plus one.
  PlatformLogError(file + ":" + std::to_string(index + 1) + ": " + what);
}

// Null without a controller and until ComponentCache has found the node, so callers must test the
// result.
TextureBlendController* VisitController::TexBlendFacial() {
  VisitController* c = Ins();
  return c ? c->FacialTexBlend_.Get() : nullptr;
}

TextureBlendController* VisitController::TexBlendBody() {
  VisitController* c = Ins();
  return c ? c->BodyTexBlend_.Get() : nullptr;
}

// --- frame hooks -------------------------------------------------------------------------------

void VisitController::OnCreate() {
  // A second controller removes only itself, not its node, and returns before it adds any state,
  // so it cannot start a visit of its own.
  if (Ins() != this) {
    GetNode().GetWorld().Destroy(this);
    return;
  }
  SetupStateInit();
  SetupStateSetup();
  SetupStateExecuteExcel();
  SetupStateFinish();
  finish_flow_->SetupStateTrailer();
  SetupStateNone();
  // Entered only after the states have been added, since the machine can run only what it knows.
  StateMachine_.SetState(State::Init);
  finish_flow_->SetupFinFlow();
}

void VisitController::OnStart() {
  InputManager::Clear();
  // A visit requested for this scene plays. A trailer still reserved from an all-clear, which
  // keeps its reservation, must not turn it into the trailer flow, which would complete it unseen.
  VisitTableMan* table = VisitTableMan::Ins();
  ScenarioMan* scenario = ScenarioMan::Ins();
  if (table && scenario && !table->NowRequestID().empty() && scenario->IsReserveTrailer())
    scenario->SetReserveTrailer(false);
  if (finish_flow_->IsRunTrailer()) finish_flow_->ContinueRunTrailer();
}

// The state goes first, so a text fade that a row starts in this update takes its first step in
// the same frame.
void VisitController::OnUpdate() {
  StateMachine_.UpdateState();
  UpdateTextFade();
}

// The action is not cleared after it has run: it runs again each frame until something replaces or
// empties it.
void VisitController::OnLate() {
  // A copy: the action may replace itself, or restart the rows, while it runs.
  if (PostFrameCommand_) {
    PostFrameCommand action = PostFrameCommand_;
    action();
  }
}

void VisitController::OnDestroy() {
  // A duplicate that is being removed must not clear the input of the live controller, so this is
  // limited to the registered instance or to the case where none is left.
  if (Ins() == this || !Ins()) InputManager::Clear();
  // A visit left before its end (the scene changed under it) leaves no sensor on either.
  if (isSupportGyro) GyroscopeSwitch::SetEnabled(false);
}

// --- states ------------------------------------------------------------------------------------

void VisitController::SetupStateInit() {
  // Init only waits for the first update, so VisitSetup does not run inside OnCreate.
  StateMachine_.Add(State::Init, {.update = [this] { StateMachine_.SetState(State::Setup); }});
}

void VisitController::SetupStateSetup() {
  // VisitSetup can fail and switch to None from within the enter action. The test in the update
  // keeps the rows from starting after that.
  StateMachine_.Add(State::Setup, {.enter = [this] { VisitSetup(); },
                                   .update =
                                       [this] {
                                         if (StateMachine_.CurrentState() == State::Setup)
                                           StateMachine_.SetState(State::ExecuteExcel);
                                       }});
}

void VisitController::SetupStateExecuteExcel() {
  // Entering runs the row at ProgressIndex, and each update asks whether that row has ended. Jumps
  // rely on this: they set the index and enter the same state again.
  StateMachine_.Add(State::ExecuteExcel, {.enter = [this] { rows_->ExecuteExcelLine(); },
                                          .update = [this] { rows_->ExecuteEndCheck(); }});
}

void VisitController::SetupStateFinish() {
  // EnterFinish does the work due once on arrival; PhaseFinished is repeated each frame because it
  // may have to wait for the dialog.
  StateMachine_.Add(State::Finish,
                    {.enter = [this] { EnterFinish(); }, .update = [this] { PhaseFinished(); }});
}

void VisitController::SetupStateNone() {
  StateMachine_.Add(State::None, StateMachine<State>::Actions{});
}

// The pause menu calls this with a delay; once the table has ended by itself there is nothing
// left to leave, and a second Finish would complete the visit twice.
void VisitController::ExitFromMenu() {
  if (StateMachine_.CurrentState() == State::ExecuteExcel) StateMachine_.SetState(State::Finish);
}

// --- set-up ------------------------------------------------------------------------------------

void VisitController::VisitSetup() {
  // The order matters. CurrentMenkaiID must be set before InitModel, whose letter test reads it;
  // ComponentCache looks inside the character that InitModel creates; and the fade panel, the clip
  // list and the lip motion use the parts that ComponentCache finds.
  SoundMan::RequestSE(SoundDefine::SEList::SE_ALLSTOP);
  SoundMan::RequestStopBGM();
  if (MainSystem* ms = MainSystem::Ins()) ms->AddSceneHistory("Visit");
  if (CornerButton* corner = CornerButton::Ins()) {
    // The menu is looked up at each press, so a press while there is none does nothing.
    CornerButton::Action pause = [] {
      if (VisitationPauseControll* menu = VisitationPauseControll::Ins()) menu->Pause();
    };
    corner->SetAction(nullptr, pause, nullptr, nullptr);
  }
  VisitTableMan* table = VisitTableMan::Ins();
  CurrentMenkaiID = table ? table->NowRequestID() : "";
  if (!InitModel()) {
    // Without the character or the room there is no visit to play: leave it requested.
    StateMachine_.SetState(State::None);
    SceneMan::Change(SceneMan::Scene::MainMenu, false, SysDef::InGameStartState::NONE);
    return;
  }
  ComponentCache();
  InitFadePanel();
  direct_approach_->InitDAColliders();
  const std::vector<Row>& rows = Rows();
  // An empty table passes -1, and InitAnimation then reads no row and lists only the fixed clips.
  InitAnimation(int(rows.size()) - 1);
  if (PlayerController_) PlayerController_->InitLipMotion();
  if (!rows.empty()) GroupID = rows.front().ID;
  ProgressIndex = 0;
  // Remembered for the rest of the visit: PhaseFinished and OnDestroy switch the sensor off only
  // if this device has one.
  isSupportGyro = GyroscopeSwitch::IsPresent();
  if (isSupportGyro) GyroscopeSwitch::SetEnabled(true);
  IsEnterTrailer_ = false;
  if (BackLogManager* log = BackLogManager::Ins()) log->VisitLogReset();
}

// Tells the two visits for which InitModel also creates the letter model.
bool VisitController::IsLatterUseVisit() const {
  return CurrentMenkaiID == "menkai1_ID_2015" || CurrentMenkaiID == "menkai2_ID_2015";
}

bool VisitController::InitModel() {
  const MainSystem* ms = MainSystem::Ins();
  VisitTableMan* table = VisitTableMan::Ins();
  // Without a table an empty record is used, and without MainSystem the character number 0. The
  // character and the room must both be created, or set-up gives up.
  const VisitTableMan::VisitTableData r =
      table ? table->GetTableData(table->NowRequestID()) : VisitTableMan::VisitTableData{};
  const auto figures = VisitTableMan::FiguresOf(r, ms ? ms->CharacterNoNow() : 0);
  Node* parent = GetNode().Parent();
  PlayerModel.Reset(cues_->CreateCue(VisitPath, figures.chara, parent));
  BackGroundModel.Reset(cues_->CreateCue(VisitPath, figures.room, parent));
  if (!PlayerModel || !BackGroundModel) return false;
  if (IsLatterUseVisit()) {
    // The letter is a child of the room, so LetterPosition is relative to the room. The visit goes
    // on even if the letter cannot be created.
    LetterModel.Reset(cues_->CreateCue(VisitPath, LetterTemplateName, BackGroundModel.Get()));
    if (LetterModel) LetterModel->SetLocalPosition(LetterPosition);
  }
  return true;
}

void VisitController::ComponentCache() {
  // PlayerModel must exist by now; VisitSetup calls this only after InitModel has succeeded.
  Node* model = PlayerModel.Get();
  PlayerController_.Reset(model->Get<PlayerController>());
  LipController_.Reset(model->Get<LipController>());
  if (Node* n = model->FindChild("FacialTexBlend"))
    FacialTexBlend_.Reset(n->Get<TextureBlendController>());
  if (Node* n = model->FindChild("BodyTexBlend"))
    BodyTexBlend_.Reset(n->Get<TextureBlendController>());
  Node* parent = GetNode().Parent();
  // Looks up a path below the parent of the controller's node and logs a miss, so a renamed scene
  // node shows in the log. The handle then stays empty, and code that uses the part has to test
  // it.
  auto find = [&](std::string_view path) -> Node* {
    Node* n = parent ? parent->Find(path) : nullptr;
    if (!n) PlatformLogError("Visitation: the scene has no node \"" + std::string(path) + "\"");
    return n;
  };
  DirectApproachUI.Reset(find("VisitTextArea/RootPanel/DirectApproachIcon"));
  if (Node* cam = find("VisitationCamera")) {
    VisitCamera_.Reset(cam->Get<SceneCamera>());
    CameraAnimator_.Reset(cam->Get<CameraAnimator>());
  }
  if (Node* area = find("VisitTextArea")) {
    Message.Reset(area->Get<VisitationMessageController>());
    SubMessage.Reset(area->Get<VisitationSubMessageController>());
  }
  if (Node* ev = find("EventMessage")) EventMessage.Reset(ev->Get<VisitationEventController>());
  EFFECTLAYER_OV.Reset(find("EFFECT_Overlay"));
  EFFECTLAYER_CAM.Reset(find("EFFECT_Camera"));
  if (Node* panel = find("VisitTextArea/RootPanel/FadePanelForMonologue"))
    FadePanelForMonologue_.Reset(panel->Get<UiImage>());
  TouchUI_.Reset(GetNode().GetWorld().FindFirst<TouchUI>());
}

// Collects the motions named by the rows up to and including endIndex, and hands them to the
// animator group as one list. A motion that several rows name is listed once.
void VisitController::InitAnimation(int endIndex) {
  const std::vector<Row>& rows = Rows();
  const MainSystem* ms = MainSystem::Ins();
  const bool first = !ms || ms->CharacterNoNow() == 0;
  std::vector<std::string> clips;
  // The set l00 is listed even when no row names a lip set.
  std::vector<std::string> lips = {"l00"};
  auto add = [](std::vector<std::string>& list, const std::string& name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
  };
  for (int i = 0; i <= endIndex && size_t(i) < rows.size(); ++i) {
    const Row& r = rows[size_t(i)];
    if (!r.BodyMotID.empty()) {
      add(clips, r.BodyMotID);
      // A body motion brings a second clip with it: b01 also adds b01_h for character number 0 or
      // without MainSystem, and b01_h1 for any other number.
      add(clips, r.BodyMotID + (first ? "_h" : "_h1"));
    }
    if (!r.FaceMotID.empty()) add(clips, r.FaceMotID);
    if (!r.LipMotSetID.empty()) add(lips, r.LipMotSetID);
  }
  if (UIMan::CurrentChara() == UIDef::Chara::Duv) add(clips, "hm001_km0000_h");
  // Each lip set stands for five clips: l00 gives hm001_l001 to hm001_l005. The sets are already
  // free of duplicates, so the names are appended directly.
  for (const std::string& l : lips)
    for (int n = 1; n <= 5; ++n) clips.push_back("hm001_" + l + std::to_string(n));
  if (PlayerController_)
    if (AnimatorGroup* group = PlayerController_->AnimGroup()) group->SetAnimation(clips);
}

// --- the end of the visit ----------------------------------------------------------------------

void VisitController::EnterFinish() {
  // The end of the visit is reported to the table before the telephone question is considered. A
  // gallery visit that was forced to end skips the question; otherwise CheckSetVisit fills callID
  // and its true result opens the dialog.
  if (VisitTableMan* table = VisitTableMan::Ins()) table->CheckVisitEndProc();
  if (BackLogManager* log = BackLogManager::Ins()) log->VisitLogReset();
  if (UIMan::IsForceEndGalleryVisit()) return;
  std::string callID;
  TelephoneTableMan* calls = TelephoneTableMan::Ins();
  if (calls && calls->CheckSetVisit(CurrentMenkaiID, callID)) OpenTelephoneDialog(callID);
}

void VisitController::OpenTelephoneDialog(const std::string& callID) {
  // Raised before the dialog is made, because PhaseFinished holds the visit in Finish for as long
  // as it is set.
  IsTelephoneDialogOpen_ = true;
  // The dialog may outlive this controller, so its handlers hold a handle and do nothing once the
  // controller is gone.
  Handle<VisitController> self(this);
  DialogSystem::ButtonEvents events;
  events.button0event = [self, callID] {
    if (!self) return;
    // Accepting only leaves the request and the call's id in UIMan; AllEndCommonProc is called on
    // the declining path alone.
    UIMan::Static().IsRequestTelephoneFromVisit = true;
    UIMan::Static().RequestTelephoneFromVisitID = callID;
    self->IsTelephoneDialogOpen_ = false;
    DialogSystem::EndOverrideSortOrder();
  };
  events.button1event = [self] {
    if (!self) return;
    self->IsTelephoneDialogOpen_ = false;
    DialogSystem::EndOverrideSortOrder();
    // Declining completes the visit, unless the scene has done so already: a replay that ended
    // at Finish has given the pending request back, which must not be completed in its place.
    VisitTableMan* table = VisitTableMan::Ins();
    if (table && table->NowRequestID() == self->CurrentMenkaiID) table->AllEndCommonProc();
  };
  DialogSystem::CreateDialog("dia_7000", events);
  if (!DialogSystem::GetLatestDialogController()) {
    // No dialog to answer: go on as if the call had been declined.
    PlatformLogError("Visitation: the telephone dialog dia_7000 could not be opened");
    events.button1event();
    return;
  }
  // Both button handlers end this override, so either answer takes it back. A new way to close the
  // dialog would have to do the same and clear the open flag, or the visit would stay in Finish.
  DialogSystem::BeginOverrideSortOrder(250);
}

void VisitController::PhaseFinished() {
  // Each frame of Finish comes here, and nothing happens until the dialog is answered. The steps
  // below then run once, because both ways out leave the state.
  if (IsTelephoneDialogOpen_) return;
  SoundMan::StopAll();
  if (isSupportGyro) GyroscopeSwitch::SetEnabled(false);
  // A trailer takes over at this point, so neither UseItem nor the return to the menu is reached
  // from here.
  if (finish_flow_->IsRunTrailer()) {
    finish_flow_->TrailerInit(false);
    StateMachine_.SetState(State::Trailer);
    return;
  }
  if (ItemMan* items = ItemMan::Ins()) items->UseItem(CurrentMenkaiID);
  ReturnMainMenuMenu();
}

void VisitController::ReturnMainMenuMenu() {
  // The main menu opens when there is no table or CheckStartVisitAfter returns false. None is set
  // either way, so that Finish is not repeated while the scene changes.
  VisitTableMan* table = VisitTableMan::Ins();
  if (!table || !table->CheckStartVisitAfter())
    SceneMan::Change(SceneMan::Scene::MainMenu, false, SysDef::InGameStartState::NONE);
  StateMachine_.SetState(State::None);
}

// --- the monologue panel -----------------------------------------------------------------------

void VisitController::InitFadePanel() {
  // The panel starts clear and disabled in the fade colour, so later fades only have to move its
  // alpha. Without a panel all fade calls do nothing visible.
  UiImage* panel = FadePanelForMonologue_.Get();
  if (!panel) return;
  Color c = ColorMan::Get().GetColor(ColorDefine::Define::fadeblack);
  c.a = 0;
  panel->SetColor(c);
  panel->SetEnabled(false);
}

float VisitController::FadeTextAlpha() const {
  const UiImage* panel = FadePanelForMonologue_.Get();
  return panel ? panel->GetColor().a : 0.f;
}

// A panel that is already black is left alone, while one in mid-fade starts again from clear. A
// time of -1 stands for FadeSec.
void VisitController::ExecFadeText(float time) {
  UiImage* panel = FadePanelForMonologue_.Get();
  if (!panel || panel->GetColor().a >= 1) return;
  IsActiveFadeText_ = true;
  IsFadeOutText_ = true;
  FadeTextTimer_.ResetTime(time == -1 ? FadeSec : time);
  Color c = panel->GetColor();
  c.a = 0;
  panel->SetColor(c);
  panel->SetEnabled(true);
  // A fade of no time is black at once; its timer would never report an end.
  if (FadeTextTimer_.LimitTime() <= 0) FadeTextTimer_.SetTimeUp();
}

// The counterpart of ExecFadeText: a clear panel needs nothing. The panel stays enabled while it
// clears, and UpdateTextFade disables it at the end.
void VisitController::ClearFadeText(float time) {
  UiImage* panel = FadePanelForMonologue_.Get();
  if (!panel || panel->GetColor().a <= 0) return;
  IsActiveFadeText_ = true;
  IsFadeOutText_ = false;
  FadeTextTimer_.ResetTime(time == -1 ? FadeSec : time);
  if (FadeTextTimer_.LimitTime() <= 0) FadeTextTimer_.SetTimeUp();
}

void VisitController::UpdateTextFade() {
  if (!IsActiveFadeText_) return;
  UiImage* panel = FadePanelForMonologue_.Get();
  // The pass that finds the time up still goes on to write the alpha. With a limit of 0 the rate
  // stays 1, so the panel becomes black at once, or clear at once if the fade runs the other way.
  if (FadeTextTimer_.IsTimeUp()) {
    IsActiveFadeText_ = false;
    if (!IsFadeOutText_ && panel) panel->SetEnabled(false);
  }
  const float limit = FadeTextTimer_.LimitTime();
  float rate = 1;
  if (limit > 0) {
    FadeTextTimer_.Update();
    // With a limit of 2 and 0.5 elapsed the rate is 0.25, so alpha is 0.25 on the way to black and
    // 0.75 on the way to clear. The cap at 1 absorbs a last frame that overshoots the limit.
    rate = std::min(FadeTextTimer_.ElapsedTime() / limit, 1.f);
  }
  if (!panel) return;
  Color c = panel->GetColor();
  c.a = IsFadeOutText_ ? rate : 1 - rate;
  panel->SetColor(c);
}

// --- calls handed to the collaborators ---------------------------------------------------------

void VisitController::OnTapDown() { InputManager::ReqState() = InputManager::State::Disable; }

// Takes back the Disable set by OnTapDown, so each press needs its release, or the request stays
// at Disable.
void VisitController::OnTapUp() { InputManager::ReqState() = InputManager::State::Enable; }

void VisitController::OnClickTextWindow() { end_terms_->OnClickTextWindow(); }

void VisitController::OnClickChoice(int index) { end_terms_->OnClickChoice(index); }

void VisitController::OnMotionEnd(const MotionData& data) { rows_->OnMotionEnd(data); }

// The target row has already run when this returns, so a caller must not count on the
// ProgressIndex or CheckCommand_ it saw before the call. The same holds for ResetCommand.
void VisitController::ResetCommandFromGroupID(const std::string& id) {
  branches_->ResetCommandFromGroupID(id);
}

void VisitController::ResetCommand(int index) { branches_->ResetCommand(index); }

}  // namespace virir
