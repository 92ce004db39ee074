/*
 * Runs the shared life of a map panel as a state machine over its animator. OpenPanel enters
 * Open_, which moves to Wait_ when the opening has played; ClosePanel enters Close, which moves to
 * None_ when the closing has played, and None_ hides the children. The buttons take pushes only
 * from Wait_ until Close begins. The corner buttons are locked on entering Open_ and released by
 * ClosePanel, so each opening has to be paired with a ClosePanel call.
 */
#include "adventure/ui_map_panel_base.h"

#include "engine/anim/animator.h"
#include "engine/anim/controller.h"
#include "engine/input/input.h"
#include "presentation/character/animator_extension.h"
#include "ui/corner_button.h"
#include "ui/ui_button.h"

namespace virir {

namespace {
constexpr std::string_view kTriggerOpen = "MapDialogOpen";
constexpr std::string_view kTriggerClose = "MapDialogClose";
constexpr std::string_view kTriggerNone = "MapDialogNone";
constexpr std::string_view kTriggerNormal = "MapDialogNormal";
// Same word as the trigger above but a different thing: this is the animator state that IsClosed
// looks up, so renaming one in the controller does not rename the other.
constexpr std::string_view kStateClose = "MapDialogClose";

void LockCornerButtons(bool lock) {
  if (CornerButton* corner = CornerButton::Ins()) corner->setButtonsLock(lock);
}
}  // namespace

// The flag makes later calls return at once, so the picture is set up and the states are
// registered a single time however many callers reach this.
void UIMapPanelBase::SetupParts() {
  if (IsEndSetup_) return;
  IsEndSetup_ = true;
  if (UIMapICon* icon = AddDeepChildComponentIfNothing<UIMapICon>("panel/MapIcon")) {
    icon->Setup();
    MapIcon_.Reset(icon);
  }
  OKButton_.Reset(AddDeepChildComponentIfNothing<UIButton>("panel/ButtonSet_0/DialogButton0_OK"));
  CancelButton_.Reset(
      AddDeepChildComponentIfNothing<UIButton>("panel/ButtonSet_0/DialogButton0_Cancel"));
  Anim_.Reset(GetNode().Get<Animator>());
  SetupState();
}

void UIMapPanelBase::SetButtonActions(std::function<void()> ok, std::function<void()> cancel) {
  // The button handles are empty until the parts are found, and the actions would be dropped
  // without this call.
  SetupParts();
  if (UIButton* b = OKButton_.Get()) b->SetupAction(std::move(ok));
  if (UIButton* b = CancelButton_.Get()) b->SetupAction(std::move(cancel));
}

// The order matters. Triggers are reset before Open_ is entered, because entering it sets the open
// trigger, which a later reset would wipe out. The children are shown before the fill, since None_
// had hidden them.
void UIMapPanelBase::OpenPanel(const std::function<void()>& fill) {
  ResetAnimTrigger();
  SetActiveChildren(true);
  if (fill) fill();
  StateMachine_.SetState(State::Open_);
}

void UIMapPanelBase::ClosePanel() {
  StateMachine_.SetState(State::Close);
  // The corner buttons come back as soon as closing starts, without waiting for the animation to
  // end.
  LockCornerButtons(false);
}

void UIMapPanelBase::ResetAnimTrigger() {
  if (Animator* anim = Anim_.Get())
    for (std::string_view t : {kTriggerOpen, kTriggerClose, kTriggerNone, kTriggerNormal})
      anim->ResetTrigger(t);
}

// A panel without an animator counts as finished, so Open_ passes to Wait_ on its first update and
// the buttons still become usable.
bool UIMapPanelBase::IsEndState() const {
  const Animator* anim = Anim_.Get();
  return !anim || AnimatorExtension::IsEndState(*anim, 0);
}

void UIMapPanelBase::SetupState() {
  SetupStateInit();
  SetupStateNone();
  SetupStateOpen();
  SetupStateWait();
  SetupStateClose();
}

void UIMapPanelBase::SetupStateInit() {
  StateMachine_.Add(State::Init_, StateMachine<State>::Actions{});
}

void UIMapPanelBase::SetupStateNone() {
  // Hides only the children. The panel's own node stays active, so its updates go on and OpenPanel
  // can bring the children back.
  StateMachine_.Add(State::None_, {.enter = [this] {
                      SetActiveChildren(false);
                      if (Animator* anim = Anim_.Get()) anim->SetTrigger(kTriggerNone);
                    }});
}

void UIMapPanelBase::SetupStateOpen() {
  StateMachine_.Add(State::Open_, {.enter =
                                       [this] {
                                         if (Animator* anim = Anim_.Get())
                                           anim->SetTrigger(kTriggerOpen);
                                         // Blocks both answers while the panel is still opening;
                                         // Wait_ allows them again.
                                         if (UIButton* b = OKButton_.Get()) b->SetCanPush(false);
                                         if (UIButton* b = CancelButton_.Get())
                                           b->SetCanPush(false);
                                         LockCornerButtons(true);
                                       },
                                   .update =
                                       [this] {
                                         if (IsEndState()) StateMachine_.SetState(State::Wait_);
                                       }});
}

void UIMapPanelBase::SetupStateWait() {
  StateMachine_.Add(State::Wait_, {.enter =
                                       [this] {
                                         if (Animator* anim = Anim_.Get())
                                           anim->ResetTrigger(kTriggerNormal);
                                         if (UIButton* b = OKButton_.Get()) b->SetCanPush(true);
                                         if (UIButton* b = CancelButton_.Get()) b->SetCanPush(true);
                                       },
                                   .update =
                                       [this] {
                                         UIButton* cancel = CancelButton_.Get();
                                         // The back key runs the Cancel button's own action, so
                                         // both ways out behave alike, and it does nothing while
                                         // that button is not interactive.
                                         if (cancel && cancel->IsInteractive() &&
                                             GetNode().GetWorld().GetInput().Back())
                                           cancel->Action();
                                       }});
}

// The panel leaves as it came, and its buttons take no second push on the way out.
void UIMapPanelBase::SetupStateClose() {
  StateMachine_.Add(State::Close, {.enter =
                                       [this] {
                                         if (UIButton* b = OKButton_.Get()) b->SetCanPush(false);
                                         if (UIButton* b = CancelButton_.Get())
                                           b->SetCanPush(false);
                                         if (Animator* anim = Anim_.Get())
                                           anim->SetTrigger(kTriggerClose);
                                       },
                                   .update =
                                       [this] {
                                         // Going on to None_ hides the children, so it has to wait
                                         // until the closing animation has been seen.
                                         if (IsClosed()) StateMachine_.SetState(State::None_);
                                       }});
}

bool UIMapPanelBase::IsClosed() const {
  const Animator* anim = Anim_.Get();
  // In these cases the closing animation cannot play to its end: there is no animator, its node is
  // inactive, or its controller lacks the state. Reporting closed keeps the panel from staying in
  // Close forever.
  if (!anim || !anim->GetNode().ActiveInTree() || !anim->HasState(0, NameHash(kStateClose)))
    return true;
  return AnimatorExtension::IsEndAnimation(*anim, kStateClose, 0);
}

}  // namespace virir
