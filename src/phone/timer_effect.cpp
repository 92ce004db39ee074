#include "phone/timer_effect.h"

#include "engine/anim/animator.h"
#include "flow/main_system.h"
#include "presentation/sound/sound_man.h"
#include "progress/monitor_present_man.h"
#include "progress/scenario_man.h"
#include "progress/visit_table_man.h"
#include "ui/ui_animator_flag.h"

namespace virir {

void TimerEffect::OnCreate() {
  Anim_.Reset(GetDeepChildComponent<Animator>("RootPanel/TimerMain"));
  AnimFlag_.Reset(GetDeepChildComponent<UIAnimatorFlag>("RootPanel/TimerMain"));
  StateMachine_.Add(State::Init, Actions{});
  StateMachine_.Add(State::Display, {.enter =
                                         [this](State) {
                                           IsTurnSeen_ = false;
                                           GetNode().SetActive(true);
                                           Animator* a = Anim_.Get();
                                           const MainSystem* main = MainSystem::Ins();
                                           if (!a || !main) return;
                                           switch (main->TimeZoneNow()) {
                                             case TimeZone::Morning:
                                               a->Play("TimerRotNoon", 0, 0.f);
                                               break;
                                             case TimeZone::Afternoon:
                                               a->Play("TimerRotNight", 0, 0.f);
                                               break;
                                             case TimeZone::Night:
                                               a->Play("TimerRotMorning", 0, 0.f);
                                               break;
                                             default:
                                               break;
                                           }
                                         },
                                     .update = [this] { UpdateDisplay(); }});
  StateMachine_.Add(State::Hide, {.enter = [this](State) { GetNode().SetActive(false); }});
  StateMachine_.SetState(State::Hide);
}

void TimerEffect::Display() {
  SoundMan::RequestSE(SoundDefine::SEList::UI_TIMEPASS_PLAY);
  StateMachine_.SetState(State::Display);
}

void TimerEffect::UpdateDisplay() {
  if (UIAnimatorFlag* flag = AnimFlag_.Get(); flag && flag->Flag) {
    SoundMan::RequestSE(SoundDefine::SEList::UI_TIMEPASS_STOP);
    flag->Flag = false;
  }
  const Animator* a = Anim_.Get();
  // The turn is asked for in the frame the effect shows, and the animator takes it up a step
  // later: until then it still stands in TimerDisabled, which must not count as the turn's end.
  // Without its clock the effect still moves the time on, rather than hold the screen for ever.
  if (a && !IsTurnSeen_) {
    IsTurnSeen_ = !a->CurrentState(0).IsName("TimerDisabled");
    return;
  }
  if (a && !a->CurrentState(0).IsName("TimerDisabled")) return;
  if (MainSystem* main = MainSystem::Ins()) main->ProgressTimeZone(false);
  const VisitTableMan* visits = VisitTableMan::Ins();
  if (!(visits && visits->IsNowRequestVisit())) {
    ScenarioMan* scenario = ScenarioMan::Ins();
    // A reserved story event goes first; only without one does a present event start.
    if (!(scenario && scenario->CheckReserveAutoEvent()))
      if (MonitorPresentMan* presents = MonitorPresentMan::Ins()) presents->CheckReserveEvent();
  }
  StateMachine_.SetState(State::Hide);
}

}  // namespace virir
