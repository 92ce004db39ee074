#pragma once
// The clock in the phone's header: the time of day as a picture (morning, noon, night), with an
// animated change from one to the next. It shows no digits; it only plays the animation state of
// the zone it shows, and the one step that follows when a screen asks for it.

#include "core/node_component.h"
#include "core/state_machine.h"
#include "core/time_zone.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

namespace virir {

class Animator;

class UIHeaderTime : public NodeComponent {
 public:
  enum class State : int {
    Init = 0,
    Morning,
    MorningToNoon,
    Noon,
    NoonToNight,
    Night,
    NightToMorning,
  };

  static void Describe(Fields<UIHeaderTime>&) {}

  /// The steady state of the zone, played again also when it is current. Other values do nothing.
  void SetTimeZone(TimeZone timeZone);
  /// The change that leaves the steady state shown now; nothing during a change or before the
  /// first zone. It does not read the time of day.
  void ChangeAnim();
  /// The change that leaves the given zone.
  void ChangeAnim(TimeZone nextTimeZone);
  void Open() { GetNode().SetActive(true); }
  void Close() { GetNode().SetActive(false); }

  State CurrentState() const { return StateMachine_.CurrentState(); }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override { StateMachine_.UpdateState(); }

 private:
  using Actions = StateMachine<State>::Actions;
  void AddSteady(State state, const char* anim);
  void AddChange(State state, const char* anim, State next);
  void Play(const char* anim);

  Handle<Animator> Anim_;
  StateMachine<State> StateMachine_;
};

}  // namespace virir
