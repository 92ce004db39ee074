/*
 * Runs the clock as a ring of three steady and three changing states beside an idle Init. OnCreate
 * registers them, and entering a steady or changing state plays its animation. A changing state
 * also polls the animator on each update and hands over to the next steady state when its
 * animation has ended. OnEnable and SetTimeZone jump straight to a steady state, while both
 * ChangeAnim forms only start a change and leave the rest to UpdateState.
 */
#include "ui/ui_header_time.h"

#include "engine/anim/animator.h"
#include "flow/main_system.h"
#include "presentation/character/animator_extension.h"

namespace virir {

void UIHeaderTime::OnCreate() {
  Anim_.Reset(GetNode().Get<Animator>());
  StateMachine_.Add(State::Init, Actions{});
  AddSteady(State::Morning, "Morning");
  AddChange(State::MorningToNoon, "Morning_Noon", State::Noon);
  AddSteady(State::Noon, "Noon");
  AddChange(State::NoonToNight, "Noon_Night", State::Night);
  AddSteady(State::Night, "Night");
  AddChange(State::NightToMorning, "Night_Morning", State::Morning);
  StateMachine_.SetState(State::Init);
}

// Opening the clock always shows the zone of now, steady, also when it was closed mid-change.
void UIHeaderTime::OnEnable() {
  if (MainSystem* main = MainSystem::Ins()) SetTimeZone(main->TimeZoneNow());
}

void UIHeaderTime::SetTimeZone(TimeZone timeZone) {
  switch (timeZone) {
    case TimeZone::Morning:
      StateMachine_.SetState(State::Morning);
      break;
    case TimeZone::Afternoon:
      StateMachine_.SetState(State::Noon);
      break;
    case TimeZone::Night:
      StateMachine_.SetState(State::Night);
      break;
    default:
      return;
  }
  // SetState on the current key re-runs its enter, so the steady picture is played again.
}

void UIHeaderTime::ChangeAnim() {
  switch (StateMachine_.CurrentState()) {
    case State::Morning:
      StateMachine_.SetState(State::MorningToNoon);
      break;
    case State::Noon:
      StateMachine_.SetState(State::NoonToNight);
      break;
    case State::Night:
      StateMachine_.SetState(State::NightToMorning);
      break;
    default:
      break;
  }
}

// The argument is the zone being left: Afternoon starts NoonToNight, which ends in Night. The
// current state is not checked, so a change already running is replaced.
void UIHeaderTime::ChangeAnim(TimeZone nextTimeZone) {
  switch (nextTimeZone) {
    case TimeZone::Morning:
      StateMachine_.SetState(State::MorningToNoon);
      break;
    case TimeZone::Afternoon:
      StateMachine_.SetState(State::NoonToNight);
      break;
    case TimeZone::Night:
      StateMachine_.SetState(State::NightToMorning);
      break;
    default:
      break;
  }
}

// The lambda keeps the bare pointer, so `anim` must outlive the state machine, as the literals in
// OnCreate do.
void UIHeaderTime::AddSteady(State state, const char* anim) {
  StateMachine_.Add(state, {.enter = [this, anim](State) { Play(anim); }});
}

void UIHeaderTime::AddChange(State state, const char* anim, State next) {
  StateMachine_.Add(state, {.enter = [this, anim](State) { Play(anim); },
                            .update =
                                [this, anim, next] {
                                  const Animator* a = Anim_.Get();
                                  // Without an animator the change ends on its first update, so
                                  // the ring still reaches `next`.
                                  if (!a || AnimatorExtension::IsEndAnimation(*a, anim, 0))
                                    StateMachine_.SetState(next);
                                }});
}

void UIHeaderTime::Play(const char* anim) {
  if (Animator* a = Anim_.Get()) a->Play(anim, 0, 0.f);
}

}  // namespace virir
