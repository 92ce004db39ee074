#pragma once
// Turns SDL's pointer and key events into the game's input events: the mouse is touch 0, each
// further finger on a touch screen takes the next free touch, positions become logical units with
// the origin lower left, and Escape or a phone's back key is the back key. Enter and Tab are for
// a player at a desktop keyboard: Enter presses what a tap would, Tab moves between fields.

#include "engine/input/input.h"
#include "platform/letterbox.h"

#include <cstdint>
#include <vector>

union SDL_Event;

namespace virir {

class SdlInput {
 public:
  /// Appends what the event means to the game; false for events that are not pointer or key.
  bool Translate(const SDL_Event& event, const Letterbox& fit, std::vector<InputEvent>& out);

 private:
  // Touch 0 is the mouse; fingers take 1.. and give them back when lifted.
  int64_t fingers_[Input::kMaxTouches] = {};
  bool finger_used_[Input::kMaxTouches] = {};
};

}  // namespace virir
