#include "phone/button_tutorial_trigger.h"

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

#include <cmath>

namespace virir {

Control* ButtonTutorialTrigger::Target() {
  if (!_targetButton && !_targetToggle) {
    if (Button* b = GetNode().Get<Button>())
      _targetButton.Reset(b);
    else if (Toggle* t = GetNode().Get<Toggle>())
      _targetToggle.Reset(t);
  }
  if (Button* b = _targetButton.Get()) return b;
  return _targetToggle.Get();
}

void ButtonTutorialTrigger::OnStart() { Remember(); }

// The control's own looks, taken before the first switch: the overlay may switch a control on
// before its start has run.
void ButtonTutorialTrigger::Remember() {
  if (remembered_) return;
  remembered_ = true;
  const Animator* first = GetNode().Get<Animator>();
  if (!first) first = GetNode().GetInChildren<Animator>(true);
  hasTutorialState = first && first->HasParameter(TutorialTriggerName);
  Anim.Reset(GetNode().Get<Animator>());
  if (Control* c = Target()) {
    firstNormalTrigger = c->NormalTrigger();
    firstHighlightTrigger = c->HighlightedTrigger();
    firstColors = {c->NormalColor(), c->HighlightedColor(), c->PressedColor(), c->DisabledColor(),
                   c->ColorMultiplier()};
  }
}

void ButtonTutorialTrigger::OnUpdate() {
  if (isTutorial)
    if (Control* c = Target()) c->SetInteractable(true);
  Animator* anim = Anim.Get();
  if (!anim) return;
  const AnimStateInfo state = anim->CurrentState(0);
  if (state.short_hash == PreFrameAnimHash) return;
  PreFrameAnimHash = state.short_hash;
  if (state.name != TutorialTriggerName) return;
  // Restarted at the phase that the clock gives it, so that all highlighted controls pulse as one.
  const double t = GetNode().GetWorld().GetTime().game_seconds;
  const double length = std::max(0.001f, state.length);
  const double phase = std::fmod(t * 1000.0 / length, 1000.0) * 0.001;
  anim->Play(TutorialTriggerName, 0, float(phase));
}

void ButtonTutorialTrigger::SetTutorial(bool on) {
  Remember();
  isTutorial = on;
  Control* c = Target();
  if (!c) return;
  if (c->GetTransition() == Transition::Triggers) {
    if (hasTutorialState) {
      c->SetTriggerNames(on ? std::string(TutorialTriggerName) : firstNormalTrigger,
                         c->HighlightedTrigger(), c->PressedTrigger(), c->DisabledTrigger());
    } else {
      c->SetTriggerNames(on ? firstHighlightTrigger : firstNormalTrigger,
                         on ? firstNormalTrigger : firstHighlightTrigger, c->PressedTrigger(),
                         c->DisabledTrigger());
    }
  } else {
    const Colors& f = firstColors;
    c->SetColors(on ? f.highlighted : f.normal, on ? f.normal : f.highlighted, f.pressed,
                 f.disabled);
    c->SetColorMultiplier(f.multiplier);
    c->SetFadeDuration(0);
  }
  // As a control that is no longer selected: its look is shown afresh under the new names.
  c->RefreshLook();
  if (on)
    if (Animator* anim = Anim.Get()) anim->Play(TutorialTriggerName, 0, 0.0f);
}

}  // namespace virir
