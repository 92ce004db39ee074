#pragma once
// A control that answers a click. A disabled button still takes the pointer (its graphic is still
// hit), so a press on it never falls through to what lies behind.

#include "engine/scene/event.h"
#include "engine/ui/control.h"

namespace virir {

class Button : public Control, public PointerClickHandler {
 public:
  static void Describe(Fields<Button>& f);

  Event<> on_click;

  void OnPointerClick(PointerEvent& e) override;
  /// What a click does when the button can be used: tells the listeners.
  virtual void Press();
};

}  // namespace virir
