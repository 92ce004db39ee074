/*
 * Runs the rest dialog as a state machine that drives its window animation and buttons. Showing it
 * goes through Open, Normal once the animation has played, Close and, after a short delay, Hide,
 * which switches the node off. A press on rest or close does not close the window here: it changes
 * the home screen's state, and the home screen closes the dialog in turn. Setup has to run before
 * a state is set, since it registers the states and finds the parts they use.
 */
#include "phone/timer_dialog.h"

#include "collections/item_man.h"
#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/ui/ui_image.h"
#include "flow/main_system.h"
#include "phone/main_menu_system.h"
#include "phone/phone_apps.h"
#include "phone/virir_os.h"
#include "presentation/sound/sound_man.h"
#include "progress/visit_table_man.h"
#include "save/chara_records.h"
#include "save/save_data_manager.h"
#include "ui/ui_button.h"
#include "ui/ui_man.h"

namespace virir {

namespace {

bool IsRow(std::string_view id, std::string_view step) {
  // Matches the same step for either prefix: "0111" accepts "tuto1_0111" and "tuto2_0111". An
  // empty id matches nothing.
  return id == "tuto1_" + std::string(step) || id == "tuto2_" + std::string(step);
}

// This and SetUsable skip a null button, so a part that was not found needs no check at the call.
void SetShown(UIButton* button, bool shown) {
  if (button) button->GetNode().SetActive(shown);
}

void SetUsable(UIButton* button, bool on) {
  if (button) button->SetInteractive(on);
}

MainMenuSystem* Home() {
  VIRIR_OS* shell = VIRIR_OS::Ins();
  return shell ? shell->MenuSys() : nullptr;
}

}  // namespace

void TimerDialog::OnCreate() {
  Setup();
  StateMachine_.SetState(State::Hide);
}

void TimerDialog::Setup() {
  // Both OnCreate and OnEnable call this; the flag keeps the states and button actions from being
  // set up twice, whichever comes first.
  if (IsSetup_) return;
  IsSetup_ = true;
  WindowAnim_.Reset(GetDeepChildComponent<Animator>("Window"));
  GiftButton_.Reset(
      AddDeepChildComponentIfNothing<UIButton>("Window/ButtonSet_5/DialogButton01_0"));
  RestButton_.Reset(
      AddDeepChildComponentIfNothing<UIButton>("Window/ButtonSet_5/DialogButton01_1"));
  CloseButton_.Reset(AddDeepChildComponentIfNothing<UIButton>("Window/CloseBtn"));
  BgPanelButton_.Reset(AddDeepChildComponentIfNothing<UIButton>("BlackPanel"));
  KeyIconImage_.Reset(
      GetDeepChildComponent<UiImage>("Window/ButtonSet_5/DialogButton01_0/SideIcon"));
  if (UIButton* b = GiftButton_.Get()) b->SetupAction([this] { OnGift(); });
  if (UIButton* b = RestButton_.Get()) b->SetupAction([this] { OnRest(); });
  if (UIButton* b = CloseButton_.Get()) b->SetupAction([this] { OnClose(); });
  if (UIButton* b = BgPanelButton_.Get()) b->SetupAction([this] { OnClose(); });

  StateMachine_.Add(State::Init, Actions{});
  // The window starts in its opening when it is activated, so the open trigger goes unused and
  // would stay set: left for the closing, it would play the opening again on the way out.
  StateMachine_.Add(State::Open, {.enter =
                                      [this](State) {
                                        GetNode().SetActive(true);
                                        if (Animator* a = WindowAnim_.Get()) {
                                          a->ResetTrigger("CloseTrigger");
                                          a->SetTrigger("OpenTrigger");
                                        }
                                      },
                                  .update =
                                      [this] {
                                        const Animator* a = WindowAnim_.Get();
                                        // A normalized time of 1 is one full pass of the
                                        // animation. Without an animator the dialog goes to Normal
                                        // at its first update.
                                        if (!a || a->CurrentState(0).normalized_time >= 1)
                                          StateMachine_.SetState(State::Normal);
                                      }});
  // The buttons are worked out afresh on entry and turned off on exit, so they stay dead during
  // the closing whoever asked for it.
  StateMachine_.Add(State::Normal, {.enter = [this](State) { SetButtonStates(); },
                                    .update =
                                        [this] {
                                          UIButton* close = CloseButton_.Get();
                                          // Back acts as a press on the close button, so it does
                                          // nothing while a tutorial row hides that button.
                                          if (close && close->GetNode().ActiveSelf() &&
                                              GetNode().GetWorld().GetInput().Back())
                                            close->Action();
                                        },
                                    .exit = [this](State) { SetAllNonInteractable(); }});
  StateMachine_.Add(State::Close, {.enter =
                                       [this](State previous) {
                                         // Asking for Close again while closing must not set the
                                         // trigger twice or restart the delay.
                                         if (previous == State::Close) return;
                                         if (Animator* a = WindowAnim_.Get()) {
                                           a->ResetTrigger("OpenTrigger");
                                           a->SetTrigger("CloseTrigger");
                                         }
                                         // The node stays active for these 0.2 seconds so the
                                         // closing can be seen; hiding it at once would cut the
                                         // animation off.
                                         HideTimer_.ResetTime(DestroyDelayTime);
                                       },
                                   .update =
                                       [this] {
                                         if (HideTimer_.Update())
                                           StateMachine_.SetState(State::Hide);
                                       }});
  StateMachine_.Add(State::Hide, {.enter = [this](State) { GetNode().SetActive(false); }});
}

// Each time the dialog shows: which buttons the tutorial row lets it offer, and which work.
void TimerDialog::OnEnable() {
  Setup();
  const std::string id = UIMan::ExecTutorialID();
  const bool rest_only = IsRow(id, "0111");
  // Row 0111 leaves neither gift nor close button; row 0151 hides only the close button.
  SetShown(GiftButton_.Get(), !rest_only && PhoneApps::IsAvailable(VIRIR_OS::State::GiftChoose));
  SetShown(CloseButton_.Get(), !rest_only && !IsRow(id, "0151"));
  // Leaving Normal turned the buttons off, so they are set again here, before the window has
  // finished opening.
  SetButtonStates();
}

void TimerDialog::SetButtonStates() {
  SetUsable(GiftButton_.Get(), CheckGift());
  if (UiImage* mark = KeyIconImage_.Get()) {
    const MainSystem* main = MainSystem::Ins();
    const ItemMan* items = ItemMan::Ins();
    // The mark depends on night and a held key item alone, not on CheckGift, so it can show beside
    // a gift button that is off.
    mark->SetEnabled(main && main->TimeZoneNow() == TimeZone::Night && items &&
                     items->IsHaveKeyItem());
  }
  SetUsable(RestButton_.Get(), true);
  SetUsable(CloseButton_.Get(), true);
  SetUsable(BgPanelButton_.Get(), true);
}

void TimerDialog::SetAllNonInteractable() {
  for (UIButton* b :
       {GiftButton_.Get(), RestButton_.Get(), CloseButton_.Get(), BgPanelButton_.Get()})
    SetUsable(b, false);
}

// Each reason to refuse returns early: at night, a non-empty RequestGiftID or a requested visit is
// enough for false. A missing MainSystem also refuses, while a missing save manager or visit table
// only skips its own check.
bool TimerDialog::CheckGift() {
  const MainSystem* main = MainSystem::Ins();
  if (!main || main->TimeZoneNow() != TimeZone::Night) return false;
  if (SaveDataManager* store = SaveDataManager::I())
    if (auto gifts = store->GetSaveData<Save::MonitorGiftData>();
        gifts && !gifts->RequestGiftID.empty())
      return false;
  if (const VisitTableMan* visits = VisitTableMan::Ins(); visits && visits->IsNowRequestVisit())
    return false;
  // Without the gift chooser there is no gift list to hand anything from.
  return PhoneApps::IsAvailable(VIRIR_OS::State::GiftChoose);
}

void TimerDialog::OnGift() {
  if (VIRIR_OS* shell = VIRIR_OS::Ins()) shell->ChangeState(VIRIR_OS::State::GiftChoose);
  SoundMan::RequestSE(SoundDefine::SEList::UI_OK);
}

void TimerDialog::OnRest() {
  // Turned off before the home screen is told, so a second press cannot ask for the time advance
  // again.
  SetAllNonInteractable();
  if (MainMenuSystem* home = Home()) home->SetStateTimeWarp();
  SoundMan::RequestSE(SoundDefine::SEList::UI_OK);
}

// Shared by the close button, the dark background and, through the close button's action, the Back
// input.
void TimerDialog::OnClose() {
  SetAllNonInteractable();
  if (MainMenuSystem* home = Home()) home->SetStateNormal();
  SoundMan::RequestSE(SoundDefine::SEList::UI_MENUBEEP);
}

}  // namespace virir
