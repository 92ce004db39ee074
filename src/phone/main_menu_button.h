#pragma once
// One button of the home screen's menu: whether it is usable, locked by the tutorial or not usable
// now, and the badge that says something waits behind it. The home screen sets the state; the
// button derives its look from state and badge, and works the badge out each frame from its two
// conditions.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "phone/main_menu_menu.h"
#include "phone/menu_func_man.h"

#include <functional>
#include <vector>

namespace virir {

class Button;
class Text;
class UiImage;

class MainMenuButton : public NodeComponent {
 public:
  enum class State : int { _Invalid = -1, Normal = 0, Lock, UnUse };
  enum class BadgeType : int { _Invalid = -1, None = 0, New, Scenario, Etc };
  using Action = std::function<void()>;
  using Condition = std::function<bool()>;

  static void Describe(Fields<MainMenuButton>&) {}

  /// A press, unless a scene change runs, beeps and runs `action`.
  void SetButtonAction(MainMenuMenu type, Action action, bool isPriorityScenario);
  void SetScenarioFlagFunc(Condition f) { IsScenarioFunc_ = std::move(f); }
  void SetEtcFlagFunc(Condition f) { IsEtcFunc_ = std::move(f); }
  void Reset() { SetState(State::Normal, BadgeType::None); }
  void UnUse() { SetState(State::UnUse, BadgeType::None); }
  /// Locks the button while the tutorial has not released its function.
  void CheckAndLock();
  static MenuFuncMan::MenuFunction ToMenuFuncState(MainMenuMenu type);

  State GetState() const { return State_; }
  void SetState(State state) { State_ = state; }
  BadgeType InfoIcon() const { return InfoIcon_; }
  MainMenuMenu MenuType() const { return Type_; }
  /// Applies the look now, also when neither state nor badge changed since the last time: the
  /// tutorial's overlay may have set the button's flags behind its back.
  void ApplyLook();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void SetState(State state, BadgeType badge) {
    State_ = state;
    InfoIcon_ = badge;
  }
  BadgeType ComputeBadge() const;
  void Setup();

  State State_ = State::_Invalid;
  BadgeType InfoIcon_ = BadgeType::None;
  MainMenuMenu Type_ = MainMenuMenu::_Invalid;
  State OldState_ = State::Normal;
  BadgeType OldInfoIcon_ = BadgeType::None;
  Handle<Button> Button_;
  Handle<Text> Text_;
  Handle<UiImage> IconImage_;
  std::vector<Handle<Node>> BadgeList_;
  Condition IsScenarioFunc_ = [] { return false; };
  Condition IsEtcFunc_ = [] { return false; };
  bool IsPriorityScenario_ = false;
  bool IsSetup_ = false;
};

}  // namespace virir
