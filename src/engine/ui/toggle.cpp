/*
 * Keeps a toggle's value, check mark and listeners in step with its group. A click or a call goes
 * through SetIsOn, which asks the group first, while the group switches members back through
 * Apply, which does not ask. Membership follows the enabled state: OnEnable joins, OnDisable
 * leaves.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/toggle_group.h"

namespace virir {

void Toggle::Describe(Fields<Toggle>& f) {
  f.Field("isOn", &Toggle::is_on_)
      .Field("group", &Toggle::group_)
      .Field("checkGraphic", &Toggle::check_)
      .Field("onValueChanged", &Toggle::on_value_changed);
  f.Handler("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) {
  if (on == is_on_) return;
  ToggleGroup* group = group_.Get();
  // A toggle that is disabled has left the group, so it can be switched off even where the group
  // forbids that.
  const bool grouped = group && group->IsActiveAndEnabled() && group->Contains(this);
  if (!on && grouped && !group->AllowSwitchOff()) return;  // the one that is on stays on
  is_on_ = on;
  // The others go off first, so that this toggle's listeners see the group as it now stands.
  if (on && grouped) group->TurnedOn(this);
  ShowCheck();
  on_value_changed.Invoke(on);
}

void Toggle::Apply(bool on) {
  if (on == is_on_) return;
  is_on_ = on;
  ShowCheck();
  on_value_changed.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->Leave(this);
  group_.Reset(group);
  // While disabled it only stores the group; OnEnable joins later.
  if (group && IsActiveAndEnabled()) {
    group->Join(this);
    if (is_on_) group->TurnedOn(this);
  }
}

void Toggle::OnPointerClick(PointerEvent&) {
  if (IsInteractable()) SetIsOn(!is_on_);
}

void Toggle::ShowCheck() {
  if (Graphic* g = check_.Get()) g->SetFade(is_on_ ? 1 : 0);
}

void Toggle::OnEnable() {
  Control::OnEnable();
  if (ToggleGroup* group = group_.Get()) {
    group->Join(this);
    if (is_on_) group->TurnedOn(this);
  }
  ShowCheck();
}

void Toggle::OnDisable() {
  if (ToggleGroup* group = group_.Get()) group->Leave(this);
  Control::OnDisable();
}

// SetCheckGraphic leaves the fade alone, so a new check graphic gets its right fade here.
void Toggle::OnLate() {
  Control::OnLate();
  ShowCheck();
}

}  // namespace virir
