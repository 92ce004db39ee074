#pragma once
// A control that is on or off, and flips on a click. In a group, turning one on turns the others
// off. Every change tells the listeners, whether a click or code made it.

#include "engine/scene/event.h"
#include "engine/ui/control.h"

namespace virir {

class ToggleGroup;

class Toggle : public Control, public PointerClickHandler {
 public:
  static void Describe(Fields<Toggle>& f);

  bool IsOn() const { return is_on_; }
  /// Tells the listeners when the value changes. In a group that may not be left with none on,
  /// the last toggle on stays on.
  void SetIsOn(bool on);
  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);
  /// The check mark: shown while on.
  void SetCheckGraphic(Graphic* g) { check_.Reset(g); }

  Event<bool> on_value_changed;

  void OnPointerClick(PointerEvent& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLate() override;

 private:
  friend class ToggleGroup;
  // Sets the value and tells the listeners, with no say from the group.
  void Apply(bool on);
  void ShowCheck();

  bool is_on_ = false;
  Handle<ToggleGroup> group_;
  Handle<Graphic> check_;
};

}  // namespace virir
