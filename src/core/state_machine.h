#pragma once
// The keyed state machine that every controller of the game moves through its phases with. A state
// is three actions under a key: enter (given the key that was current before), a per-frame action,
// and exit (given the key that becomes current). The owner calls UpdateState once a frame; states
// change from inside the actions or from callbacks, synchronously.
//
//   StateMachine_.Add(State::BlackWait, {
//       .enter = [this](State) { Timer_.ResetTime(kBlackSeconds); },
//       .update = [this] { if (Timer_.Update()) StateMachine_.SetState(State::ToTitle); }});

#include <concepts>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace virir {

template <class T>
class StateMachine {
 public:
  /// An enter or exit action. It may take the key or ignore it; an action written without the key
  /// is wrapped in one that drops it. Absent, it does nothing (and costs nothing).
  class KeyAction {
   public:
    KeyAction() = default;
    KeyAction(std::nullptr_t) {}
    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, KeyAction> && std::invocable<F&, T>)
        KeyAction(F f)
        : fn_(std::move(f)) {}
    template <class F>
    requires(std::invocable<F&> && !std::invocable<F&, T>) KeyAction(F f)
        : fn_([f = std::move(f)](T) mutable { f(); }), keyed_(false) {}

    void operator()(T key) const {
      if (fn_) fn_(key);
    }
    /// Written with the key (or absent).
    bool Keyed() const { return keyed_; }

   private:
    std::function<void(T)> fn_;
    bool keyed_ = true;
  };

  struct Actions {
    KeyAction enter = {};
    std::function<void()> update = {};
    KeyAction exit = {};
  };

  class State {
   public:
    State(T key, KeyAction enter, std::function<void()> update, KeyAction exit)
        : Key_(key),
          EnterAct_(std::move(enter)),
          UpdateAct_(std::move(update)),
          ExitAct_(std::move(exit)) {}

    T Key() const { return Key_; }
    void EnterState(T pre_state) const { EnterAct_(pre_state); }
    void UpdateState() const {
      if (UpdateAct_) UpdateAct_();
    }
    void ExitState(T next_state) const { ExitAct_(next_state); }
    /// The placeholder: the zero key and three actions that do nothing. Never in a table.
    static State Empty() { return State(T{}, {}, {}, {}); }

   private:
    T Key_;
    KeyAction EnterAct_;
    std::function<void()> UpdateAct_;
    KeyAction ExitAct_;
  };

  StateMachine() = default;
  // The states' actions usually capture the owner, so a copy would act on the wrong object.
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  /// The zero key until the first SetState that names a registered state.
  T CurrentState() const { return CurrentState_ ? CurrentState_->Key() : T{}; }

  /// A state has been added under this key.
  bool IsEndSetupState(T val) const { return StateTable_.contains(val); }

  /// Registers a state. A key registered twice keeps its first actions; when both the enter and
  /// the exit action take the key (or are absent) the second call is ignored, otherwise it is a
  /// programming error and throws.
  void Add(T key, Actions actions) {
    Add(key, std::move(actions.enter), std::move(actions.update), std::move(actions.exit));
  }
  void Add(T key, KeyAction enter_act, std::function<void()> update_act = {},
           KeyAction exit_act = {}) {
    if (StateTable_.contains(key)) {
      if (enter_act.Keyed() && exit_act.Keyed()) return;
      throw std::logic_error("StateMachine: a state is registered twice under one key");
    }
    StateTable_.emplace(
        key, State(key, std::move(enter_act), std::move(update_act), std::move(exit_act)));
  }

  /// Switches to the state of `key`; an unregistered key changes nothing. The new state is
  /// current before any action runs. The previous state's exit runs first, with the new key; then
  /// the state that is current at that moment (an exit may have switched again) is entered with
  /// the previous key. Actions may call SetState themselves.
  void SetState(T key, bool call_enter = true, bool call_exit = true) {
    auto it = StateTable_.find(key);
    if (it == StateTable_.end()) return;
    // States are never removed and the table's nodes do not move, so these stay valid while an
    // action runs, whatever it registers or switches to.
    const State* previous = CurrentState_;
    CurrentState_ = &it->second;
    const T previous_key = previous ? previous->Key() : T{};
    if (call_exit && previous) previous->ExitState(key);
    if (call_enter) CurrentState_->EnterState(previous_key);
  }

  /// Leaves and re-enters the current state.
  void ReloadState(bool call_enter = true) { SetState(CurrentState(), call_enter, true); }

  void UpdateState() const {
    if (CurrentState_) CurrentState_->UpdateState();
  }

  /// Kept for the owners' set-up code; the machine stores nothing of it.
  template <class C>
  void SetStateMachineName(const C& /*component*/, std::string_view /*info*/,
                           bool /*is_not_debug_log*/) {}

 private:
  std::unordered_map<T, State> StateTable_;
  const State* CurrentState_ = nullptr;  // null: the placeholder
};

}  // namespace virir
