/*
 * Looks the toggle up at each click; without one the click invokes neither list.
 */
#include "ui/toggle_event.h"

#include "engine/scene/node.h"
#include "engine/ui/toggle.h"

namespace virir {

void ToggleEvent::OnPointerClick(PointerEvent&) {
  const Toggle* toggle = GetNode().Get<Toggle>();
  if (!toggle) return;
  if (toggle->IsOn())
    OnToggleTrue.Invoke();
  else
    OnToggleFalse.Invoke();
}

}  // namespace virir
