#include "ui/pressed_toggle.h"

namespace virir {

// The look follows the value every frame, with the normal transition; a disabled toggle still
// shows that it is disabled.
void PressedToggle::ShowState(State state, bool instant) {
  if (IsOn() && state != State::Disabled) state = State::Pressed;
  Toggle::ShowState(state, instant);
}

}  // namespace virir
