/*
 * Derives the wall clock from an anchor pair, wall_ and real_at_wall_, which the setters move
 * together.
 */
#include "platform/scripted_clock.h"

namespace virir {

std::chrono::system_clock::time_point ScriptedClock::WallClock() const {
  return wall_ + std::chrono::round<std::chrono::system_clock::duration>(
                     std::chrono::duration<double>(real_ - real_at_wall_));
}

void ScriptedClock::SetRealSeconds(double seconds) {
  // Must come first: WallClock() still needs the old real_ and anchor.
  wall_ = WallClock();
  real_ = real_at_wall_ = seconds;
}

void ScriptedClock::SetWallClock(std::chrono::system_clock::time_point t) {
  wall_ = t;
  real_at_wall_ = real_;
}

}  // namespace virir
