#pragma once
// The full-screen clock of the time advance. One turn of its hand moves the time of day one step
// on: when the turn ends the game-wide time advances, a reserved story or present event may take
// over, and the effect hides, which the home screen waits for.

#include "core/node_component.h"
#include "core/state_machine.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <string_view>

namespace virir {

class Animator;
class UIAnimatorFlag;

class TimerEffect : public NodeComponent {
 public:
  enum class State : int { Init = 0, Display, Hide };
  static constexpr std::string_view Path = "Prefabs/Effects/TimerEffect";

  static void Describe(Fields<TimerEffect>&) {}

  /// Plays one turn of the clock, from the time of day of now.
  void Display();
  bool IsHide() const { return StateMachine_.CurrentState() == State::Hide; }
  State CurrentState() const { return StateMachine_.CurrentState(); }

 protected:
  void OnCreate() override;
  void OnUpdate() override { StateMachine_.UpdateState(); }

 private:
  using Actions = StateMachine<State>::Actions;
  void UpdateDisplay();

  Handle<Animator> Anim_;
  Handle<UIAnimatorFlag> AnimFlag_;
  StateMachine<State> StateMachine_;
  bool IsTurnSeen_ = false;
};

}  // namespace virir
