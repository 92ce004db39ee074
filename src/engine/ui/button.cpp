/*
 * Passes a click on to Press, which invokes on_click, only while IsInteractable holds.
 */
#include "engine/ui/button.h"

namespace virir {

void Button::Describe(Fields<Button>& f) { f.Field("onClick", &Button::on_click); }

void Button::OnPointerClick(PointerEvent&) {
  if (IsInteractable()) Press();
}

void Button::Press() { on_click.Invoke(); }

}  // namespace virir
