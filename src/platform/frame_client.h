#pragma once
// The game, as the frame loop sees it. The runner hands over the platform's input events before
// the frame they belong to, asks the target rate, runs one frame, and shows the picture when the
// frame says it drew a new one.

#include "engine/input/input.h"

namespace virir {

struct FrameInfo {
  double dt = 0;        // real seconds since the last frame (the engine caps it)
  bool redraw = false;  // the window lost its picture (first frame, resize, restore): draw anyway
};

class FrameClient {
 public:
  virtual ~FrameClient() = default;
  /// One platform event, in order; the game queues it into its Input.
  virtual void Deliver(InputEvent event) = 0;
  /// Frames a second wanted now, 30 or 60; read before every frame.
  virtual int TargetFps() = 0;
  /// The screen must not dim or sleep while the game runs; false leaves it to the system's
  /// setting. Read before every frame.
  virtual bool NeverSleep() { return false; }
  /// Runs one frame; true when it drew a new picture that should be shown.
  virtual bool Frame(const FrameInfo& info) = 0;
  /// The app went to the background (minimised) or came back. No frames run in between.
  virtual void Background() {}
  virtual void Foreground() {}
};

}  // namespace virir
