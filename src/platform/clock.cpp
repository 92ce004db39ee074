/*
 * Wraps the two virtual reads in callbacks that hold a bare pointer.
 */
#include "platform/clock.h"

namespace virir {

Clocks Clock::Bind() const {
  Clocks clocks;
  clocks.real_seconds = [this] { return RealSeconds(); };
  clocks.wall_clock = [this] { return WallClock(); };
  return clocks;
}

}  // namespace virir
