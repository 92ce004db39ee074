#pragma once
// Toggles that exclude one another: at most one is on, and unless switching off is allowed, one
// stays on once any was.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <vector>

namespace virir {

class Toggle;

class ToggleGroup : public Component {
 public:
  static void Describe(Fields<ToggleGroup>& f);

  bool AllowSwitchOff() const { return allow_switch_off_; }
  void SetAllowSwitchOff(bool on) { allow_switch_off_ = on; }

  bool AnyOn() const;
  /// The toggles of the group that are on, in the order they joined.
  std::vector<Toggle*> ActiveToggles() const;
  /// Turns every toggle off, allowed or not.
  void SetAllOff();

 protected:
  void OnStart() override;

 private:
  friend class Toggle;
  void Join(Toggle* t);
  void Leave(Toggle* t);
  // Turns the others off after `t` came on.
  void TurnedOn(Toggle* t);
  bool Contains(const Toggle* t) const;

  bool allow_switch_off_ = false;
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace virir
