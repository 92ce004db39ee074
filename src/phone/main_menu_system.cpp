/*
 * Runs the home screen: its menu buttons, the rest and visit dialogs, the time change and the
 * mascot's visibility. Activation works out the button locks, then enters either the tutorial
 * state or the normal one, and redraws the buttons last. A state machine carries the rest: a
 * button press opens an app through the shell or switches state, and entering the normal state
 * refreshes the map, dream and visit buttons. Button states are written in layers, first the
 * tutorial step, then the released functions, then the available apps, and the later layers can
 * only lock.
 */
#include "phone/main_menu_system.h"

#include "collections/telephone_table_man.h"
#include "core/web_browser.h"
#include "engine/assets/template.h"
#include "engine/ui/raycaster.h"
#include "flow/main_system.h"
#include "flow/scene_man.h"
#include "phone/generic_duda_controller.h"
#include "phone/main_menu_button.h"
#include "phone/phone_apps.h"
#include "phone/timer_dialog.h"
#include "phone/timer_effect.h"
#include "phone/tutorial_controller.h"
#include "phone/tutorial_man.h"
#include "phone/virir_os.h"
#include "progress/adventure_man.h"
#include "progress/scenario_man.h"
#include "progress/visit_table_man.h"
#include "save/save_data_manager.h"
#include "ui/corner_button.h"
#include "ui/dialog_system.h"
#include "ui/ui_header_time.h"
#include "ui/ui_man.h"
#include "ui/ui_virir_os_header.h"
#include "ui/ui_virir_status_bar.h"

#include <array>

namespace virir {

namespace {

using BtnState = MainMenuButton::State;
using Menu = MainMenuMenu;

// Indexed by the menu enum, so both must keep the same order: Messenger is 2 and finds
// Menu/Button04.
constexpr std::array<std::string_view, size_t(Menu::Num)> kButtonPaths = {
    "Menu/Button00", "Menu/Button02", "Menu/Button04", "Menu/Button05",
    "Menu/Button06", "Menu/Button07", "Menu/Button08", "Menu/Button09"};

// The step number of a tutorial row: its last three characters.
int StepOf(std::string_view id) {
  // An id ending in "041" gives 41. A short id or one without three closing digits gives -1, which
  // the lock check below counts among the early steps, so every button becomes unusable.
  if (id.size() < 3) return -1;
  int step = 0;
  for (char c : id.substr(id.size() - 3)) {
    if (c < '0' || c > '9') return -1;
    step = step * 10 + (c - '0');
  }
  return step;
}

bool IsFirstCharacter() {
  const MainSystem* main = MainSystem::Ins();
  // Without a main system the first character's rules apply.
  return !main || main->CharacterNoNow() == 0;
}

bool IsNight() {
  const MainSystem* main = MainSystem::Ins();
  return main && main->TimeZoneNow() == TimeZone::Night;
}

// A game without its tutorial manager runs no tutorial: nothing is held back.
bool IsTutorialEnd() {
  const TutorialMan* tutorial = TutorialMan::Ins();
  return !tutorial || tutorial->IsTutorialEnd;
}

bool IsDescription() { return TutorialController::isDescription(); }

// The app that each menu button opens, for the ones that open an app.
std::optional<VIRIR_OS::State> AppOf(Menu menu) {
  switch (menu) {
    case Menu::Setting:
      return VIRIR_OS::State::Setting;
    case Menu::Gallery:
      return VIRIR_OS::State::Gallery;
    case Menu::Messenger:
      return VIRIR_OS::State::Messenger;
    case Menu::AdventureMap:
      return VIRIR_OS::State::AdvMap;
    case Menu::Monitoring:
      return VIRIR_OS::State::Monitoring;
    case Menu::Dream:
      return VIRIR_OS::State::Dream;
    default:
      // Visitation and TimeWarp open no app; they switch this screen's own state instead.
      return std::nullopt;
  }
}

void StartOverlay() {
  if (TutorialController* overlay = TutorialController::Ins()) overlay->TutorialStart();
}

// The row that the overlay holds; empty while it holds none.
std::string OverlayRowID() {
  const TutorialController* overlay = TutorialController::Ins();
  return overlay ? overlay->TutorialData().ID : std::string();
}

void ChangeShell(VIRIR_OS::State state) {
  if (VIRIR_OS* shell = VIRIR_OS::Ins()) shell->ChangeState(state);
}

}  // namespace

MainMenuButton* MainMenuSystem::Button(Menu menu) const {
  // The invalid value -1 turns into a huge index and Num is one past the end, so both give null,
  // as does any menu before the list is filled.
  const size_t i = size_t(menu);
  return i < ButtonList_.size() ? ButtonList_[i].Get() : nullptr;
}

void MainMenuSystem::OnCreate() {
  if (TimerDialogTemplate_ && TimerDialogTemplate_->root)
    TimerDialog_.Reset(
        CreateFromTemplate<TimerDialog>(TimerDialogTemplate_->root.Get(), "Ins", false));
  else
    ErrorUI("MainMenuSystem: no rest dialog template");
  // At the top of the scene, over everything of the home screen.
  TimerEffect_.Reset(CreateFromResources<TimerEffect>(TimerEffect::Path, nullptr, false));
  DudaCtrl_.Reset(GetDeepChildComponent<GenericDudaController>("DudaSystem"));
  Raycaster_.Reset(GetNode().Get<Raycaster>());
  SetupButtonList();
  SetupButtonActions();
  SetupStates();
  // The states have to be added before the first one is set. The children then stay hidden until
  // the screen is activated.
  StateMachine_.SetState(State::Init);
  SetActiveChildren(false);
}

void MainMenuSystem::OnDestroy() {
  // The effect was created outside this node, so it would not go away together with it.
  if (TimerEffect* effect = TimerEffect_.Get()) GetNode().GetWorld().Destroy(&effect->GetNode());
}

void MainMenuSystem::SetupButtonList() {
  // Called on create and again on every activation; the flag keeps the handles and the actions
  // already attached to the buttons.
  if (IsEndSetupButtonList_) return;
  IsEndSetupButtonList_ = true;
  ButtonList_.clear();
  for (std::string_view path : kButtonPaths)
    ButtonList_.emplace_back(AddDeepChildComponentIfNothing<MainMenuButton>(path));
}

void MainMenuSystem::SetupButtonActions() {
  // A null condition leaves the button's default, which is false, so that badge never shows. The
  // priority flag puts the scenario badge before the other one when both hold.
  auto set = [this](Menu menu, MainMenuButton::Action action, bool priority,
                    MainMenuButton::Condition scenario, MainMenuButton::Condition etc) {
    MainMenuButton* button = Button(menu);
    if (!button) return;
    button->SetButtonAction(menu, std::move(action), priority);
    if (scenario) button->SetScenarioFlagFunc(std::move(scenario));
    if (etc) button->SetEtcFlagFunc(std::move(etc));
  };
  set(
      Menu::Setting, [] { ChangeShell(VIRIR_OS::State::Setting); }, false, nullptr, nullptr);
  set(
      Menu::Gallery, [] { ChangeShell(VIRIR_OS::State::Gallery); }, false, nullptr,
      [] {
        const TelephoneTableMan* calls = TelephoneTableMan::Ins();
        return calls && calls->IsNew();
      });
  set(
      Menu::Messenger, [] { ChangeShell(VIRIR_OS::State::Messenger); }, true,
      [] { return UIMan::IsScenarioMessage(); }, [] { return UIMan::IsMessage(); });
  set(
      Menu::AdventureMap,
      [] {
        UIMan::ResetLastLocation();  // the map opens at its default place
        ChangeShell(VIRIR_OS::State::AdvMap);
      },
      true,
      [] {
        // Both ends of the location range count, and the first location with a main event settles
        // it. The other badge below does the same for sub events.
        for (int l = int(UIDef::Location::MyRoom____); l <= int(UIDef::Location::WindCape__); ++l)
          if (UIMan::IsMainEvent(UIDef::Location(l))) return true;
        return false;
      },
      [] {
        for (int l = int(UIDef::Location::MyRoom____); l <= int(UIDef::Location::WindCape__); ++l)
          if (UIMan::IsSubEvent(UIDef::Location(l))) return true;
        return false;
      });
  set(
      Menu::Monitoring, [] { ChangeShell(VIRIR_OS::State::Monitoring); }, true,
      [] {
        const ScenarioMan* scenario = ScenarioMan::Ins();
        return scenario && scenario->IsRunMonitorEvent();
      },
      nullptr);
  set(
      Menu::Dream, [] { ChangeShell(VIRIR_OS::State::Dream); }, false, nullptr, nullptr);
  set(
      Menu::Visitation, [this] { StateMachine_.SetState(State::Visitation); }, false,
      [this] {
        // True for any unlocked button, but a badge is drawn in the Normal state only. Since the
        // refresh makes this button Normal just when a visit can be asked for, the badge shows at
        // those times.
        const MainMenuButton* b = Button(Menu::Visitation);
        return b && b->GetState() != BtnState::Lock;
      },
      nullptr);
  set(
      Menu::TimeWarp, [this] { StateMachine_.SetState(State::Rest); }, false, nullptr, nullptr);
}

void MainMenuSystem::SetRaycast(bool on) {
  if (Raycaster* r = Raycaster_.Get()) r->SetEnabled(on);
}

void MainMenuSystem::SetupStates() {
  StateMachine_.Add(State::Init, Actions{});
  StateMachine_.Add(State::Normal, {.enter =
                                        [this](State) {
                                          // Sub events are checked before the buttons are
                                          // refreshed.
                                          if (AdventureMan* adventure = AdventureMan::Ins())
                                            adventure->CheckSubEvent();
                                          if (CornerButton* corners = CornerButton::Ins())
                                            corners->SetAction(
                                                nullptr, [this] { OpenMenuDialog(); }, nullptr,
                                                nullptr);
                                          SetRaycast(true);
                                          UpdateButtonInfo();
                                        },
                                    .exit =
                                        [this](State) {
                                          // The corner action and the raycaster belong to this
                                          // state: leaving it takes both away, so the menu dialog
                                          // cannot be opened from the corner during a time change
                                          // or a visit request.
                                          if (CornerButton* corners = CornerButton::Ins())
                                            corners->ClearAction();
                                          SetRaycast(false);
                                        }});
  StateMachine_.Add(State::Rest, {.enter =
                                      [this](State) {
                                        if (TimerDialog* d = TimerDialog_.Get()) d->Open();
                                      },
                                  .exit =
                                      [this](State) {
                                        if (TimerDialog* d = TimerDialog_.Get()) d->Close();
                                      }});
  StateMachine_.Add(State::TimeWarp,
                    {.enter =
                         [this](State) {
                           if (TimerEffect* e = TimerEffect_.Get()) e->Display();
                           // The effect turns the clock on to the next zone; its wallpaper is
                           // decoded meanwhile, for the change that follows.
                           const MainSystem* main = MainSystem::Ins();
                           // The remainder wraps the day round: from Night the sum equals the
                           // divisor and gives 0, the first zone. From any earlier zone it is
                           // simply the next one.
                           if (VIRIR_OS* shell = VIRIR_OS::Ins(); shell && main)
                             shell->DecodeWallPaperAhead(TimeZone((int(main->TimeZoneNow()) + 1) %
                                                                  (int(TimeZone::Night) + 1)));
                         },
                     .update =
                         [this] {
                           const TimerEffect* e = TimerEffect_.Get();
                           // Waits for the effect to hide, so the steps below see the clock
                           // already turned on. Without an effect they run on the first update.
                           if (e && !e->IsHide()) return;
                           const MainSystem* main = MainSystem::Ins();
                           if (VIRIR_OS* shell = VIRIR_OS::Ins(); shell && main) {
                             shell->ChangeWallPaper(main->TimeZoneNow());
                             // The map opens on the pages of the new time of day.
                             if (BaseSystem* map = shell->MapSys()) map->GetReady();
                           }
                           if (UIVirirOsHeader* header = UIVirirStatusBar::Header())
                             if (UIHeaderTime* clock = header->TimeZone()) clock->ChangeAnim();
                           // This ends the state, so the steps above run once per time change. A
                           // tutorial that has become due takes precedence over the normal state.
                           if (!StartTutorialIfDue()) StateMachine_.SetState(State::Normal);
                         },
                     .exit =
                         [](State) {
                           // Saving on exit covers every way out: to the normal state, to the
                           // tutorial, and to Init when the screen is deactivated.
                           if (SaveDataManager* store = SaveDataManager::I())
                             store->SaveTimeZoneChange();
                         }});
  // The previous state is handed on so that declining the dialog can return to it.
  StateMachine_.Add(State::Visitation,
                    {.enter = [this](State previous) { OpenVisitRequest(previous); }});
  StateMachine_.Add(State::Tutorial, {.enter = [this](State) { SetRaycast(true); },
                                      .update = [this] { UpdateButtonInfoTutorial(); },
                                      .exit = [this](State) { SetRaycast(false); }});
}

void MainMenuSystem::Activate(bool active) {
  if (!active) {
    SetActiveChildren(false);
    // Going to Init runs the exit of the current state, which releases the corner action and the
    // raycaster or closes the rest dialog.
    StateMachine_.SetState(State::Init);
    return;
  }
  if (MainSystem* main = MainSystem::Ins()) main->AddSceneHistory("MainMenu");
  UIVirirStatusBar::Open();
  if (UIVirirOsHeader* header = UIVirirStatusBar::Header()) header->OpenTimeZone();
  SetupButtonList();
  SetActiveChildren(true);
  // The locks must be settled before a state is entered, because the normal state's refresh leaves
  // locked buttons alone and adjusts the others. The redraw comes last so the final states show at
  // once.
  CheckButtonLock();
  if (!StartTutorialIfDue()) StateMachine_.SetState(State::Normal);
  ReapplyButtonLooks();
}

// True means that the tutorial has taken over and the state is already set; on false the caller
// has to choose the next state itself.
bool MainMenuSystem::StartTutorialIfDue() {
  TutorialMan* tutorial = TutorialMan::Ins();
  if (!tutorial || !tutorial->CheckInprogStartProc()) return false;
  StartOverlay();
  StateMachine_.SetState(State::Tutorial);
  return true;
}

void MainMenuSystem::ReapplyButtonLooks() {
  for (Handle<MainMenuButton>& b : ButtonList_)
    if (MainMenuButton* button = b.Get()) button->ApplyLook();
}

// --- locks -------------------------------------------------------------------------------------

void MainMenuSystem::CheckButtonLock() {
  if (IsTutorialEnd()) {
    for (Handle<MainMenuButton>& b : ButtonList_)
      if (MainMenuButton* button = b.Get()) button->Reset();
  } else {
    // Not null here: without a tutorial manager the tutorial counts as ended and the branch above
    // was taken.
    const TutorialMan* tutorial = TutorialMan::Ins();
    const int s = StepOf(tutorial->InprogressID());
    const bool first = IsFirstCharacter();
    // At these steps everything is made unusable and at most one button is opened again. Step 111
    // gives TimeWarp alone. Step 211 gives Visitation alone for the first character, while for the
    // others it opens all buttons; at step 221 it is the other way round.
    const bool only_one =
        s <= 170 || s == 181 || s == 241 || (first && s == 211) || (!first && s == 221);
    for (Handle<MainMenuButton>& b : ButtonList_)
      if (MainMenuButton* button = b.Get()) only_one ? button->UnUse() : button->Reset();
    std::optional<Menu> open;
    switch (s) {
      case 11:
      case 161:
      case 181:
        open = Menu::Monitoring;
        break;
      case 41:
        open = Menu::Messenger;
        break;
      case 91:
      case 121:
        open = Menu::AdventureMap;
        break;
      case 111:
      case 151:
        open = Menu::TimeWarp;
        break;
      case 211:
        if (first) open = Menu::Visitation;
        break;
      case 221:
        if (!first) open = Menu::Visitation;
        break;
      case 241:
        open = Menu::Dream;
        break;
      default:
        break;
    }
    if (open)
      if (MainMenuButton* button = Button(*open)) button->Reset();
  }
  // Runs after the tutorial too, since the resets above have cleared every lock. Setting and
  // Gallery are not in the list: only a missing app can lock them.
  for (Menu menu : {Menu::Monitoring, Menu::Messenger, Menu::AdventureMap, Menu::TimeWarp,
                    Menu::Visitation, Menu::Dream})
    if (MainMenuButton* button = Button(menu)) button->CheckAndLock();
  LockMissingApps();
}

// Adjusts the three buttons whose use depends on more than the tutorial step. It runs on each
// entry to the normal state, after the lock check, so for an unlocked map, dream or visit button
// its answer replaces the one given there.
void MainMenuSystem::UpdateButtonInfo() {
  if (MainMenuButton* map = Button(Menu::AdventureMap); map && map->GetState() != BtnState::Lock) {
    if (IsNight() || CheckAdvButtonTutorial())
      map->SetState(BtnState::UnUse);
    else if (map->GetState() == BtnState::UnUse)
      map->SetState(BtnState::Normal);
  }
  if (MainMenuButton* dream = Button(Menu::Dream); dream && dream->GetState() != BtnState::Lock)
    dream->SetState(BtnState::Normal);
  if (MainMenuButton* visit = Button(Menu::Visitation);
      visit && visit->GetState() != BtnState::Lock) {
    const VisitTableMan* visits = VisitTableMan::Ins();
    visit->SetState(visits && !visits->IsCanReqestVisit().empty() ? BtnState::Normal
                                                                  : BtnState::UnUse);
  }
  // Comes last because the lines above may have written a usable state to a button whose app is
  // not available.
  LockMissingApps();
}

// Runs each frame of the tutorial state. While an explanation is shown it holds every unlocked
// button unusable; on the first frame without one it computes the states afresh and returns to the
// normal state.
void MainMenuSystem::UpdateButtonInfoTutorial() {
  if (IsDescription()) {
    for (Handle<MainMenuButton>& b : ButtonList_)
      if (MainMenuButton* button = b.Get(); button && button->GetState() != BtnState::Lock)
        button->UnUse();
    return;
  }
  CheckButtonLock();
  StateMachine_.SetState(State::Normal);
  // The overlay has had the last word on the buttons' flags: draw them from their states again.
  ReapplyButtonLooks();
}

// Goes by the row the overlay holds, not by the manager's step in progress, so with no row the map
// stays open. Step 241 closes it for everyone; step 181 closes it for the later characters but not
// for the first.
bool MainMenuSystem::CheckAdvButtonTutorial() const {
  if (IsTutorialEnd()) return false;
  const std::string id = OverlayRowID();
  if (id.empty()) return false;
  const int s = StepOf(id);
  if (s == 241) return true;
  return !IsFirstCharacter() && (s == 161 || s == 181 || s == 221);
}

void MainMenuSystem::LockMissingApps() {
  for (Handle<MainMenuButton>& b : ButtonList_) {
    MainMenuButton* button = b.Get();
    if (!button) continue;
    // The type is stored when the actions are set up; before that it is invalid, maps to no app
    // and the button is skipped.
    const std::optional<VIRIR_OS::State> app = AppOf(button->MenuType());
    if (app && !PhoneApps::IsAvailable(*app)) button->SetState(BtnState::Lock);
  }
}

// --- Duda --------------------------------------------------------------------------------------

void MainMenuSystem::DispDuda(bool value) {
  const VIRIR_OS* shell = VIRIR_OS::Ins();
  // A request to show him counts only while the shell is on the main menu; anywhere else it hides
  // him.
  const bool shown = value && shell && shell->CurrentState() == VIRIR_OS::State::MainMenu;
  if (GenericDudaController* duda = DudaCtrl_.Get()) duda->GetNode().SetActive(shown);
}

void MainMenuSystem::DispTutorialDuda() {
  DispDuda(true);
  // Switches his mode even if he stays hidden, so the right text is there once he is shown.
  if (GenericDudaController* duda = DudaCtrl_.Get()) duda->SetTutorialState();
}

void MainMenuSystem::DispGenericDuda() {
  DispDuda(true);
  if (GenericDudaController* duda = DudaCtrl_.Get()) duda->SetNormalState();
}

// Only stores the text. The bubble takes it on entering the tutorial mode, so this belongs before
// the call that shows him in that mode.
void MainMenuSystem::SetTutorialDudaText() {
  if (GenericDudaController* duda = DudaCtrl_.Get()) duda->SetTutorialData();
}

// --- dialogs -----------------------------------------------------------------------------------

void MainMenuSystem::OpenVisitRequest(State previous) {
  // Serves as two of the dialog's events, so those ways of leaving it change nothing but the
  // state.
  auto back = [this, previous] { StateMachine_.SetState(previous); };
  DialogSystem::CreateDialog(
      "dia_1100",
      DialogSystem::ButtonEvents(
          [this] {
            // A button drawn usable while no visit can be asked for (the tutorial opens it by
            // its step) must not spend the day on nothing.
            VisitTableMan* visits = VisitTableMan::Ins();
            if (visits && (visits->RequestVisit() || visits->IsNowRequestVisit())) {
              // The clock moves to the morning before the visit starts.
              if (MainSystem* main = MainSystem::Ins()) main->ProgressTimeZoneToMorning();
              visits->StartRequestVisit();
            } else {
              UpdateButtonInfo();
            }
            StateMachine_.SetState(State::Normal);
          },
          back, nullptr, back),
      {}, {""});
}

void MainMenuSystem::OpenMenuDialog() {
  DialogSystem::CreateDialog(
      "dia_1102", DialogSystem::ButtonEvents(
                      [] {
                        // Leaving for the title asks a second time, and only the first event of
                        // that second dialog changes the scene; its other events do nothing here.
                        DialogSystem::CreateDialog(
                            "dia_1101", DialogSystem::ButtonEvents(
                                            [] {
                                              SceneMan::Change(SceneMan::Scene::Title, false,
                                                               SysDef::InGameStartState::NONE);
                                            },
                                            nullptr, nullptr, nullptr));
                      },
                      [] { WebBrowser::Open(UIDef::HelpURL); }, nullptr, nullptr));
}

}  // namespace virir
