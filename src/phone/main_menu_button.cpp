/*
 * Draws one menu button from two values kept apart, its state and its badge. Callers write the
 * state; each frame the update compares both values with the pair drawn last, redraws on a
 * difference and then works the badge out again from the two conditions. The child handles are
 * looked up once, by whichever of create, action setup or drawing comes first. Locking goes one
 * way here: a locked button stays locked until a caller writes another state.
 */
#include "phone/main_menu_button.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "flow/resource_manager.h"
#include "flow/scene_man.h"
#include "presentation/sound/sound_man.h"

namespace virir {

namespace {

constexpr std::string_view kLockSprite = "T_MenuRock";

// Badge nodes by badge, as children of "Badge".
std::string_view BadgeNodeName(MainMenuButton::BadgeType badge) {
  switch (badge) {
    case MainMenuButton::BadgeType::New:
      return "Badge01";
    case MainMenuButton::BadgeType::Scenario:
      return "Badge00";
    case MainMenuButton::BadgeType::Etc:
      return "Badge02";
    default:
      return {};
  }
}

}  // namespace

// Also from the first call of the home screen, which may come before this component's create: the
// home screen sets its buttons up in its own create, while the scene is still being activated.
void MainMenuButton::Setup() {
  if (IsSetup_) return;
  IsSetup_ = true;
  Button_.Reset(GetNode().Get<Button>());
  Text_.Reset(GetSafeDeepChildComponent<Text>("Text"));
  IconImage_.Reset(GetSafeDeepChildComponent<UiImage>("Image00"));
  BadgeList_.clear();
  if (Node* badges = GetDeepChildObject("Badge"))
    for (const auto& child : badges->Children()) BadgeList_.emplace_back(child.get());
}

void MainMenuButton::OnCreate() {
  Setup();
  ApplyLook();  // the state is still _Invalid: only the badges are hidden
}

// Fixes which function the lock check asks about and which badge wins when both conditions hold.
// Without a Button component the type and priority are still stored, but no press is ever wired.
void MainMenuButton::SetButtonAction(MainMenuMenu type, Action action, bool isPriorityScenario) {
  Setup();
  Type_ = type;
  IsPriorityScenario_ = isPriorityScenario;
  Button* button = Button_.Get();
  if (!button) {
    ErrorUI("MainMenuButton: no button on ", GetNode().Name());
    return;
  }
  button->on_click.Add(
      [action = std::move(action)] {
        // Looked up at each press, not at setup, so a press during a scene change neither beeps
        // nor runs the action.
        const SceneMan* scenes = SceneMan::Ins();
        if (scenes && scenes->IsSceneChange()) return;
        SoundMan::RequestSE(SoundDefine::SEList::UI_MENUBEEP);
        if (action) action();
      },
      this);
}

MenuFuncMan::MenuFunction MainMenuButton::ToMenuFuncState(MainMenuMenu type) {
  using F = MenuFuncMan::MenuFunction;
  switch (type) {
    case MainMenuMenu::Monitoring:
      return F::Monitor;
    case MainMenuMenu::Messenger:
      return F::Message;
    case MainMenuMenu::AdventureMap:
      return F::Adventure;
    case MainMenuMenu::TimeWarp:
      return F::TimeNoGift;
    case MainMenuMenu::Visitation:
      return F::Visit;
    case MainMenuMenu::Dream:
      return F::Dream;
    // Setting and Gallery have no function of their own and end up here.
    default:
      return F::Num;
  }
}

// Adds a lock but never removes one, so callers first write the state the button should have when
// its function is open. With no function manager the button is locked too.
void MainMenuButton::CheckAndLock() {
  const MenuFuncMan* funcs = MenuFuncMan::Ins();
  if (funcs && funcs->IsUnLock(ToMenuFuncState(Type_))) return;
  State_ = State::Lock;
  InfoIcon_ = ComputeBadge();
}

// The first condition that holds wins and the second is then not asked. With priority on and both
// true the result is Scenario; with priority off it is Etc. An unusable button still gets a badge
// value here, but the drawing shows badges in the Normal state only.
MainMenuButton::BadgeType MainMenuButton::ComputeBadge() const {
  if (State_ == State::Lock) return BadgeType::None;
  const bool scenario_first = IsPriorityScenario_;
  const Condition& first = scenario_first ? IsScenarioFunc_ : IsEtcFunc_;
  const Condition& second = scenario_first ? IsEtcFunc_ : IsScenarioFunc_;
  const BadgeType first_badge = scenario_first ? BadgeType::Scenario : BadgeType::Etc;
  const BadgeType second_badge = scenario_first ? BadgeType::Etc : BadgeType::Scenario;
  if (first && first()) return first_badge;
  if (second && second()) return second_badge;
  return BadgeType::None;
}

void MainMenuButton::OnUpdate() {
  if (State_ != OldState_ || InfoIcon_ != OldInfoIcon_) ApplyLook();
  // A changed badge is drawn on the next frame.
  InfoIcon_ = ComputeBadge();
}

void MainMenuButton::ApplyLook() {
  Setup();
  // Remembered before drawing, so the next update redraws only after a further change.
  OldState_ = State_;
  OldInfoIcon_ = InfoIcon_;
  Button* button = Button_.Get();
  UiImage* icon = IconImage_.Get();
  Text* label = Text_.Get();
  switch (State_) {
    case State::Normal:
      if (button) button->SetInteractable(true);
      if (icon) icon->SetOverrideSprite(nullptr);
      if (label) label->GetNode().SetActive(true);
      break;
    case State::Lock:
      if (button) button->SetInteractable(false);
      if (icon) icon->SetOverrideSprite(ResourceManager::GetSprite(kLockSprite));
      // The lock replaces the picture only: the name stays, so that the player knows what opens.
      if (label) label->GetNode().SetActive(true);
      break;
    case State::UnUse:
      if (button) button->SetInteractable(false);
      if (icon) icon->SetOverrideSprite(nullptr);
      if (label) label->GetNode().SetActive(true);
      break;
    // The invalid state before the first real one leaves button, picture and name as the scene has
    // them.
    default:
      break;
  }
  // Hiding all of them first keeps the previous badge from staying beside the new one.
  for (Handle<Node>& badge : BadgeList_)
    if (Node* n = badge.Get()) n->SetActive(false);
  if (State_ != State::Normal || InfoIcon_ == BadgeType::None) return;
  const std::string_view name = BadgeNodeName(InfoIcon_);
  for (Handle<Node>& badge : BadgeList_)
    if (Node* n = badge.Get(); n && n->Name() == name) n->SetActive(true);
}

}  // namespace virir
