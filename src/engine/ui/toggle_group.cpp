/*
 * Holds the handles of the enabled toggles that joined and makes them exclude one another. A
 * toggle that comes on calls TurnedOn, which switches the others off through Toggle::Apply, so no
 * call comes back into the group's rules. OnStart picks a first toggle where one must be on.
 */
#include "engine/ui/toggle_group.h"

#include "engine/ui/toggle.h"

#include <algorithm>

namespace virir {

void ToggleGroup::Describe(Fields<ToggleGroup>& f) {
  f.Field("allowSwitchOff", &ToggleGroup::allow_switch_off_);
  f.Handler("SetAllOff", &ToggleGroup::SetAllOff);
}

bool ToggleGroup::Contains(const Toggle* t) const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [t](const Handle<Toggle>& h) { return h.Get() == t; });
}

void ToggleGroup::Join(Toggle* t) {
  // Handles of destroyed toggles are dropped here and in Leave; other methods skip them.
  std::erase_if(toggles_, [](const Handle<Toggle>& h) { return !h; });
  if (!Contains(t)) toggles_.emplace_back(t);
}

void ToggleGroup::Leave(Toggle* t) {
  std::erase_if(toggles_, [t](const Handle<Toggle>& h) { return !h || h.Get() == t; });
}

bool ToggleGroup::AnyOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Handle<Toggle>& h : toggles_)
    if (Toggle* t = h.Get(); t && t->IsOn()) on.push_back(t);
  return on;
}

void ToggleGroup::TurnedOn(Toggle* t) {
  // The copy holds handles, so a toggle that a listener destroys midway reads as null and is
  // skipped.
  const std::vector<Handle<Toggle>> members = toggles_;  // listeners may change the group
  for (const Handle<Toggle>& h : members)
    if (Toggle* other = h.Get(); other && other != t) other->Apply(false);
}

void ToggleGroup::SetAllOff() {
  const std::vector<Handle<Toggle>> members = toggles_;
  for (const Handle<Toggle>& h : members)
    if (Toggle* t = h.Get()) t->Apply(false);
}

void ToggleGroup::OnStart() {
  if (allow_switch_off_ || AnyOn()) return;
  for (const Handle<Toggle>& h : toggles_)
    if (Toggle* t = h.Get()) {
      // Returning at once matters: listeners may change toggles_, which would invalidate the
      // loop's iterator.
      t->SetIsOn(true);
      return;
    }
}

}  // namespace virir
