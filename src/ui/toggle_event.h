#pragma once
// Tells one of two template lists when the toggle beside it is clicked: which, by the value the
// toggle has when the click reaches this component.

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/fields.h"
#include "engine/ui/pointer_handlers.h"

namespace virir {

class ToggleEvent : public Component, public PointerClickHandler {
 public:
  static void Describe(Fields<ToggleEvent>& f) {
    f.Field("OnToggleTrue", &ToggleEvent::OnToggleTrue)
        .Field("OnToggleFalse", &ToggleEvent::OnToggleFalse);
  }

  Event<> OnToggleTrue, OnToggleFalse;

  void OnPointerClick(PointerEvent& e) override;
};

}  // namespace virir
