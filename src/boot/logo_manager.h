#pragma once
/// Holds the logo scene on black, then asks for the user policy until it is accepted once, and
/// hands over to the title. It also tells the title, for the whole run, whether the policy had
/// been accepted before this run.

#include "core/init_singleton.h"
#include "core/state_machine.h"
#include "engine/scene/fields.h"
#include "flow/game_timer.h"

namespace virir {

class LogoManager : public InitSingleton<LogoManager> {
 public:
  enum class State { Init, BlackWait, UserPolicy, ToTitle };

  static constexpr float kBlackSeconds = 0.5f;
  static constexpr std::string_view kPanelPath = "Canvas/RootPanel/UserPolicy";
  static constexpr std::string_view kAcceptPath = "Canvas/RootPanel/UserPolicy/Footer/Button";

  static void Describe(Fields<LogoManager>&) {}

  State CurrentState() const { return StateMachine_.CurrentState(); }
  bool IsEndUserPolicy() const { return IsEndUserPolicy_; }

 protected:
  /// Replaces the base's start: the logo's manager is never set up from the save data.
  void OnStart() override;
  void OnUpdate() override;

 private:
  void LoadPolicy();
  void SavePolicy();
  void SetupState();
  void SetupStateInit();
  void SetupStateBlackWait();
  void SetupStateUserPolicy();
  void SetupStateToTitle();
  void SetState(State state) { StateMachine_.SetState(state, true, true); }

  StateMachine<State> StateMachine_;
  GameTimer Timer_{kBlackSeconds, false};
  bool IsEndUserPolicy_ = false;
};

}  // namespace virir
