#pragma once
// A marker: a component that implements it goes on running while the game is paused (the sound
// manager and its channels, dialogs, the pause menus and the pause itself).

namespace virir {

class INonPause {
 public:
  virtual ~INonPause() = default;
};

}  // namespace virir
