#pragma once
// Runs the game's frames until it is asked to quit: on the desktop at the target rate in real time,
// in the scripted platform at a fixed step as fast as it can.

#include "platform/frame_client.h"

namespace virir {

class FrameRunner {
 public:
  virtual ~FrameRunner() = default;
  /// Returns once quitting was asked for (by the game, the window or a signal); at once if it
  /// already was.
  virtual void Run(FrameClient& client) = 0;
  /// Ends Run after the current frame; the game calls it when the player leaves from the title.
  void RequestQuit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }
  /// Forgets a quit, for running the game again after it quit (the driver restarts it).
  void ClearQuit() { quit_ = false; }

 private:
  bool quit_ = false;
};

}  // namespace virir
