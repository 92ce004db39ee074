#pragma once
// The screen the game is shown on: its real size and where the logical screen sits in it. The
// logical size is chosen once, from the first size, and kept for the run.

#include "platform/letterbox.h"

namespace virir {

class Display {
 public:
  virtual ~Display() = default;
  /// The current fit; changes when the window is resized, but never its logical size.
  virtual const Letterbox& Fit() const = 0;
  Vec2 LogicalSize() const { return Fit().Logical(); }
};

}  // namespace virir
