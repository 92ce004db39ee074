#include "phone/tutorial_controller.h"

#include "core/asset_bundle_manager.h"
#include "engine/anim/animator.h"
#include "engine/assets/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "flow/fade_manager.h"
#include "flow/main_system.h"
#include "flow/scene_man.h"
#include "phone/button_tutorial_trigger.h"
#include "phone/main_menu_system.h"
#include "phone/tutorial_overlay_flags.h"
#include "phone/virir_os.h"
#include "presentation/sound/sound_man.h"
#include "progress/scenario_man.h"
#include "progress/visit_table_man.h"
#include "ui/text_replace.h"
#include "ui/ui_button.h"
#include "ui/ui_man.h"

#include <fmt/format.h>
#include <algorithm>

namespace virir {

namespace {

using Type = TutorialMan::Type;
using Position = TutorialMan::DudaPosition;

constexpr int kSeTextSkip = 206;   // a page is turned
constexpr int kSeDudaVoice = 203;  // Duda's voice as a talk begins

Handle<TutorialController>& Instance() {
  // Handles never resolve across worlds, so a game booted again finds or makes its own overlay.
  static Handle<TutorialController> instance;
  return instance;
}

TutorialOverlayFlags& Flags() { return TutorialOverlayFlags::Get(); }

// The latest screen entered, as the tutorial's terms see it.
std::string LatestScene() {
  const MainSystem* main = MainSystem::Ins();
  return main && !main->SceneHistory().empty() ? main->SceneHistory().front() : std::string();
}

// A visit has been asked for: the player has said yes to the request.
bool VisitAskedFor() {
  const VisitTableMan* visits = VisitTableMan::Ins();
  return visits && visits->IsNowRequestVisit();
}

}  // namespace

// --- the one overlay -----------------------------------------------------------------------------

TutorialController* TutorialController::Ins() {
  if (TutorialController* t = Instance().Get()) return t;
  World* world = World::Current();
  if (!world) return nullptr;
  if (TutorialController* found = world->FindFirst<TutorialController>()) {
    Instance().Reset(found);
    return found;
  }
  const auto made_from = AB::AssetBundleManager::LoadAsset<Template>(kTemplatePath);
  const Node* original = made_from ? made_from->root.Get() : nullptr;
  if (!original) {
    world->LogError(fmt::format("{}: the tutorial overlay cannot be made", kTemplatePath));
    return nullptr;
  }
  Node* made = world->Instantiate(*original, nullptr);
  made->SetName("TutorialCanvas");
  TutorialController* t = made->Get<TutorialController>();
  if (!t) t = made->GetInChildren<TutorialController>(true);
  Instance().Reset(t);
  return t;
}

bool TutorialController::isActive() { return Flags().isActive; }

bool TutorialController::isDescription() { return Flags().isActive && Flags().IsDescription; }

// Everything is set up here rather than at start: a screen makes the overlay and starts a row in
// the same call.
void TutorialController::OnCreate() {
  if (Instance() && Instance().Get() != this) {
    GetNode().GetWorld().Destroy(&GetNode());
    return;
  }
  Instance().Reset(this);
  _Canvas.Reset(GetNode().Get<Canvas>());
  _Raycaster.Reset(GetNode().Get<Raycaster>());
  _PanelAnim.Reset(GetSafeDeepChildComponent<Animator>("RootPanel/TutorialUI"));
  _TextArea.Reset(GetSafeDeepChildComponent<Text>("RootPanel/TutorialUI/T_Area/Text"));
  if (UIButton* bg = GetSafeDeepChildComponent<UIButton>("RootPanel/TutorialUI/BG"))
    bg->SetupAction([this] { OnTapPanel(); });
  if (UIButton* skip = GetSafeDeepChildComponent<UIButton>("RootPanel/TutorialUI/Button"))
    skip->SetupAction([this] { OnSkip(); });
  if (!_PanelAnim || !_TextArea)
    GetNode().GetWorld().LogError(std::string(kTemplatePath) +
                                  ": the overlay lacks its panel animator or its speech text");
  SetOverlayShown(false);
  SetupStates();
  if (!GetNode().Parent()) GetNode().KeepAcrossLoads();
}

// Duda on the home screen speaks for the overlay between its talks; outside the phone's scene there
// is no home screen and nothing to do.
MainMenuSystem* TutorialController::HomeScreen() {
  VIRIR_OS* shell = VIRIR_OS::Ins();
  return shell ? shell->MenuSys() : nullptr;
}

void TutorialController::SetOverlayShown(bool on) {
  if (Canvas* c = _Canvas.Get()) c->SetEnabled(on);
  if (Raycaster* r = _Raycaster.Get()) r->SetEnabled(on);
}

int TutorialController::CharaNo() const {
  const TutorialMan* man = TutorialMan::Ins();
  return man ? man->CharaNo() : 0;
}

bool TutorialController::IsFirstRow(const std::string& id) const {
  return id == TutorialMan::StepID(CharaNo(), 0);
}

// --- the frame -----------------------------------------------------------------------------------

void TutorialController::OnLate() {
  // A scene change holds everything, the timers too.
  if (const SceneMan* scene = SceneMan::Ins(); scene && scene->IsSceneChange()) return;
  _StateMachine.UpdateState();
  if (_IsPlayDudaVoice && _PlayDudaVoiceTimer.Update()) {
    _PlayDudaVoiceTimer.ResetTime();
    _IsPlayDudaVoice = false;
    SoundMan::RequestSE(kSeDudaVoice, nullptr);
  }
  if (_IsPlayDudaAnim && _PlayDudaAnimTimer.Update()) {
    _PlayDudaAnimTimer.ResetTime();
    _IsPlayDudaAnim = false;
    PlaceDuda(_CurrentDudaPos);
  }
}

void TutorialController::TutorialStart() {
  if (Flags().isActive) return;
  Flags().isActive = true;
  UIMan::SetIsTutorial(true);
  ClearOperateFase();
  if (MainMenuSystem* home = HomeScreen()) home->ReapplyButtonLooks();
  const TutorialMan* man = TutorialMan::Ins();
  _TutorialData = man ? man->GetTableData(man->ExecTutorialID()) : TutorialMan::TutorialTableData{};
  switch (_TutorialData.Type) {
    case Type::Text:
      _StateMachine.SetState(State::DudaTalk);
      break;
    case Type::Operation:
      _StateMachine.SetState(State::SelectOnlyTargetButton);
      break;
    case Type::Num:
      _StateMachine.SetState(State::DispGenericDuda);
      // Nothing would ever end such a row: it is done as soon as Duda is back.
      FinishRow(State::DispGenericDuda);
      break;
  }
}

// --- states --------------------------------------------------------------------------------------

void TutorialController::SetupStates() {
  _StateMachine.Add(State::Init, nullptr);
  _StateMachine.Add(State::None, nullptr);
  SetupStateDudaTalk();
  SetupStateSelectOnlyTargetButton();
  SetupStateEndCheck();
  SetupStateDispGenericDuda();
  SetupStateEndAnim();
}

void TutorialController::SetupStateDudaTalk() {
  _StateMachine.Add(State::DudaTalk, {.enter =
                                          [this](State) {
                                            Flags().IsDescription = true;
                                            _IsEndTriggered = false;
                                            if (MainMenuSystem* home = HomeScreen())
                                              home->DispDuda(false);
                                            SetOverlayShown(true);
                                            _TextProgress = 0;
                                            SetText(0);
                                            _isInitDuda = false;
                                          },
                                      .update =
                                          [this] {
                                            if (_isInitDuda) return;
                                            _isInitDuda = true;
                                            const TutorialMan* man = TutorialMan::Ins();
                                            if (!man || man->TextDataList().empty()) {
                                              // Reported by the manager; the row ends rather than
                                              // hold the screen.
                                              SetTextTutorialEnd();
                                              return;
                                            }
                                            _IsPlayDudaVoice = true;
                                            _PlayDudaVoiceTimer.ResetTime();
                                            _IsPlayDudaAnim = true;
                                            _PlayDudaAnimTimer.ResetTime();
                                            _CurrentDudaPos = _TextData.DudaPosition;
                                          }});
}

void TutorialController::SetupStateSelectOnlyTargetButton() {
  _StateMachine.Add(State::SelectOnlyTargetButton,
                    {.enter =
                         [this](State) {
                           Flags().IsDescription = false;
                           if (MainMenuSystem* home = HomeScreen()) home->DispTutorialDuda();
                           ClearOperateFase();
                           _TargetButton.clear();
                           for (const std::string& name : _TutorialData.ButtonName)
                             if (!name.empty()) _TargetButton.push_back(name);
                           if (_TargetButton.empty()) OnOperateOK();
                           // Only while this row still waits: a row that ended above has
                           // cleaned up, and the next row has set up its own controls.
                           if (Flags().isActive && _TutorialData.Type == Type::Operation)
                             ButtonControll();
                         },
                     .update = [this] { ButtonControll(); }});
}

void TutorialController::SetupStateEndCheck() {
  _StateMachine.Add(State::EndCheck, {.update = [this] {
                      ButtonControll();
                      if (!UnlockCheck(_TutorialData.ID)) return;
                      ClearOperateFase();
                      UnlockClear();
                    }});
}

void TutorialController::SetupStateDispGenericDuda() {
  _StateMachine.Add(State::DispGenericDuda, {.enter = [this](State) {
                      if (MainMenuSystem* home = HomeScreen()) home->DispGenericDuda();
                    }});
}

void TutorialController::SetupStateEndAnim() {
  _StateMachine.Add(State::EndAnim, {.enter = [this](State) { _EndAnimTimer.ResetTime(); },
                                     .update =
                                         [this] {
                                           if (FadeManager::IsFade()) return;
                                           if (!_IsEndTriggered) {
                                             _IsEndTriggered = true;
                                             if (Animator* a = _PanelAnim.Get())
                                               a->SetTrigger(kEndTrigger);
                                           }
                                           // The panel eases out before the canvas goes; a panel
                                           // that never gets there does not hold the screen for
                                           // longer than a moment.
                                           const Animator* a = _PanelAnim.Get();
                                           const bool gone =
                                               !a || !a->GetNode().ActiveInTree() ||
                                               a->CurrentState(0).name == kHiddenState;
                                           if (!gone && !_EndAnimTimer.Update()) return;
                                           SetOverlayShown(false);
                                           _StateMachine.SetState(State::DispGenericDuda);
                                         }});
}

// --- talk ----------------------------------------------------------------------------------------

void TutorialController::SetText(int index) {
  const TutorialMan* man = TutorialMan::Ins();
  if (!man || index < 0 || size_t(index) >= man->TextDataList().size()) return;
  _TextData = man->TextDataList()[size_t(index)];
  if (Text* text = _TextArea.Get()) text->SetText(TextReplace::ReplaceStr(_TextData.Text));
}

// A position without a place of its own leaves Duda where he is; if he has not arrived anywhere
// yet he comes to the bottom, since taps wait for him to arrive.
void TutorialController::PlaceDuda(Position position) {
  Animator* a = _PanelAnim.Get();
  if (!a) return;
  if (position == Position::Upper)
    a->SetTrigger(kUpperTrigger);
  else if (position == Position::Lower || !HasDudaArrived())
    a->SetTrigger(kBottomTrigger);
}

bool TutorialController::HasDudaArrived() const {
  const Animator* a = _PanelAnim.Get();
  if (!a) return true;  // no panel to wait for
  const AnimStateInfo s = a->CurrentState(0);
  return s.name == kUpperArrived || s.name == kBottomArrived;
}

bool TutorialController::MayTurnPage() const {
  return Flags().isActive && _TutorialData.Type != Type::Operation && HasDudaArrived();
}

void TutorialController::OnTapPanel() {
  if (!MayTurnPage()) return;
  const TutorialMan* man = TutorialMan::Ins();
  const int pages = man ? int(man->TextDataList().size()) : 0;
  // The last page ends the talk also when the table forgot its end mark.
  if (_TextData.IsEnd || _TextProgress + 1 >= pages) {
    SetTextTutorialEnd();
    return;
  }
  SoundMan::RequestSE(kSeTextSkip, nullptr);
  ++_TextProgress;
  SetText(_TextProgress);
  if (_TextData.DudaPosition != _CurrentDudaPos) {
    _CurrentDudaPos = _TextData.DudaPosition;
    PlaceDuda(_CurrentDudaPos);
  }
}

void TutorialController::OnSkip() {
  if (MayTurnPage()) SetTextTutorialEnd();
}

void TutorialController::SetTextTutorialEnd() {
  Flags().IsDescription = false;
  const std::string id = _TutorialData.ID;
  if (!IsFirstRow(id)) {
    _IsEndTriggered = true;
    if (Animator* a = _PanelAnim.Get()) a->SetTrigger(kEndTrigger);
  }
  if (MainMenuSystem* home = HomeScreen()) home->SetTutorialDudaText();
  Flags().isActive = false;
  TutorialMan* man = TutorialMan::Ins();
  if (man) man->CheckTutoEndProc();
  UIMan::SetIsTutorial(false);
  if (man && man->CheckInprogStartProc()) {
    SetOverlayShown(false);
    TutorialStart();
    return;
  }
  TutorialEndCheck(id);
  _StateMachine.SetState(State::EndAnim);
}

// --- operation -----------------------------------------------------------------------------------

void TutorialController::OnOperateOK() {
  if (!Flags().isActive || _TutorialData.Type == Type::Text) return;
  if (_StateMachine.CurrentState() == State::EndCheck) return;  // waits already
  if (_TutorialData.IsUnlockTerm) {
    _StateMachine.SetState(State::EndCheck);
    return;
  }
  ClearOperateFase();
  FinishRow(State::Init);
}

void TutorialController::UnlockClear() { FinishRow(State::None); }

// The row is done: the manager completes it, and the next row of the chain starts at once when
// its terms hold; otherwise the overlay rests in `idle`.
void TutorialController::FinishRow(State idle) {
  Flags().isActive = false;
  const std::string id = _TutorialData.ID;
  TutorialMan* man = TutorialMan::Ins();
  if (man) man->CheckTutoEndProc();
  if (MainMenuSystem* home = HomeScreen()) {
    home->DispDuda(true);
    // The clean-up gave the buttons back the flags they had when the row began: their looks are
    // drawn again from their states.
    home->ReapplyButtonLooks();
  }
  UIMan::SetIsTutorial(false);
  if (man && man->CheckInprogStartProc()) {
    TutorialStart();
    return;
  }
  TutorialEndCheck(id);
  _StateMachine.SetState(idle);
}

// The rows that wait for more than a press; the others, and an id of the other character, hold at
// once. The monitored room and the messenger are not part of the game yet, so their questions
// answer false: no topic has been picked up, no reply can be sent, no conversation runs.
bool TutorialController::UnlockCheck(const std::string& id) const {
  const int chara = CharaNo();
  if (id.rfind("tuto" + std::to_string(chara + 1) + "_", 0) != 0) return true;
  constexpr bool kTopicPicked = false, kCanSendReply = false, kConversationRuns = false;
  switch (TutorialMan::StepNumber(id)) {
    case 22:
      return kTopicPicked;
    case 62:
    case 73:
    case 76:
    case 78:
      return !kCanSendReply;
    case 63:
    case 74:
      return kCanSendReply;
    case 79:
      return !kConversationRuns;
    case 132:  // an adventure event has begun
      return chara != 0 || LatestScene() == "Event";
    case 133:
      return chara != 1 || LatestScene() == "Event";
    case 211:  // the first visit has been asked for: Duda's send-off must not come before it
      return chara != 0 || VisitAskedFor();
    case 221:
      return chara != 1 || VisitAskedFor();
    case 113:  // the day has finished turning
    case 155:
      if (const MainMenuSystem* home = HomeScreen()) return !home->IsTimeWarp();
      return true;
    default:
      return true;
  }
}

void TutorialController::TutorialEndCheck(const std::string& id) {
  const int chara = CharaNo();
  if (chara != 0 && chara != 1) return;
  if (id == TutorialMan::StepID(chara, 0)) {
    if (ScenarioMan* scenario = ScenarioMan::Ins()) scenario->CheckCommandProc(true);
  } else if (id == TutorialMan::StepID(chara, TutorialMan::kLastStep)) {
    _TutorialData.ID.clear();
  }
}

// --- input control -------------------------------------------------------------------------------

void TutorialController::ButtonControll() {
  std::erase_if(_SavePairs, [](const SavedSelectable& s) { return !s.obj; });
  auto isTarget = [this](const Control& c) {
    return std::find(_TargetButton.begin(), _TargetButton.end(), c.GetNode().Name()) !=
           _TargetButton.end();
  };
  for (const SavedSelectable& s : _SavePairs)
    if (!isTarget(*s.obj)) s.obj->SetInteractable(false);

  for (Control* c : Control::AllActive(GetNode().GetWorld())) {
    if (c->GetNode().IsChildOf(&GetNode())) continue;  // the overlay's own buttons
    const bool known = std::any_of(_SavePairs.begin(), _SavePairs.end(),
                                   [c](const SavedSelectable& s) { return s.obj.Get() == c; });
    if (known) continue;
    _SavePairs.push_back({Handle<Control>(c), c->Interactable()});
    const bool target = isTarget(*c);
    c->SetInteractable(target);
    if (ButtonTutorialTrigger* trigger = c->GetNode().Get<ButtonTutorialTrigger>()) {
      trigger->SetTutorial(target);
      if (target) _ActiveHighlightTriggers.emplace_back(trigger);
    }
    if (!target) continue;
    if (auto* button = dynamic_cast<Button*>(c))
      _ActiveAddEventButtons.push_back({Handle<Button>(button), 0});
    else if (auto* toggle = dynamic_cast<Toggle*>(c))
      _ActiveAddEventToggles.push_back({Handle<Toggle>(toggle), 0});
  }

  // A screen that sets a button's action anew drops every listener that code added: the hook is
  // put back, behind the button's own action.
  for (HookedButton& h : _ActiveAddEventButtons)
    if (Button* b = h.button.Get(); b && (!h.hook || !b->on_click.Contains(h.hook)))
      h.hook = b->on_click.Add([this] { OnOperateOK(); }, this);
  for (HookedToggle& h : _ActiveAddEventToggles)
    if (Toggle* t = h.toggle.Get(); t && (!h.hook || !t->on_value_changed.Contains(h.hook)))
      h.hook = t->on_value_changed.Add([this](bool) { OnOperateOK(); }, this);
}

void TutorialController::ClearOperateFase() {
  for (const SavedSelectable& s : _SavePairs)
    if (Control* c = s.obj.Get()) c->SetInteractable(s.flag);
  _SavePairs.clear();
  for (const Handle<ButtonTutorialTrigger>& t : _ActiveHighlightTriggers)
    if (ButtonTutorialTrigger* trigger = t.Get()) trigger->SetTutorial(false);
  for (const HookedButton& h : _ActiveAddEventButtons)
    if (Button* b = h.button.Get()) b->on_click.Remove(h.hook);
  for (const HookedToggle& h : _ActiveAddEventToggles)
    if (Toggle* t = h.toggle.Get()) t->on_value_changed.Remove(h.hook);
  _ActiveHighlightTriggers.clear();
  _ActiveAddEventButtons.clear();
  _ActiveAddEventToggles.clear();
}

}  // namespace virir
