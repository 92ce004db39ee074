#pragma once
// The rest dialog of the home screen: give the character a gift (only at night, and only when
// there is one to give) or rest, which moves the time on at once; the close button and the dark
// background close it without a change. The home screen's Rest state opens and closes it.

#include "core/node_component.h"
#include "core/state_machine.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "flow/game_timer.h"

namespace virir {

class Animator;
class UIButton;
class UiImage;

class TimerDialog : public NodeComponent {
 public:
  enum class State : int { Init = 0, Open, Normal, Close, Hide };
  /// Seconds between the close trigger and hiding.
  static constexpr float DestroyDelayTime = 0.2f;

  static void Describe(Fields<TimerDialog>&) {}

  void Open() { StateMachine_.SetState(State::Open); }
  void Close() { StateMachine_.SetState(State::Close); }
  State CurrentState() const { return StateMachine_.CurrentState(); }
  /// Night, no gift on its way, no visit asked for, and a gift item in hand.
  static bool CheckGift();

 protected:
  // Made with the home screen and hidden at once, so its parts are found here, before it would
  // ever start: the first Open must find them.
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override { StateMachine_.UpdateState(); }

 private:
  using Actions = StateMachine<State>::Actions;
  void Setup();
  void SetButtonStates();
  void SetAllNonInteractable();
  void OnGift();
  void OnRest();
  void OnClose();

  Handle<Animator> WindowAnim_;
  Handle<UIButton> GiftButton_, RestButton_, CloseButton_, BgPanelButton_;
  Handle<UiImage> KeyIconImage_;
  GameTimer HideTimer_;
  StateMachine<State> StateMachine_;
  bool IsSetup_ = false;
};

}  // namespace virir
