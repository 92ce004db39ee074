#pragma once
// The three clocks the game reads: frame time, real time and the local wall clock. All three are
// replaceable, so the driver and the tests run the game on clocks of their own.

#include <chrono>
#include <cstdint>
#include <functional>

namespace virir {

struct Clocks {
  /// Seconds since an arbitrary start, monotonic.
  std::function<double()> real_seconds;
  /// The device's local date and time.
  std::function<std::chrono::system_clock::time_point()> wall_clock;

  static Clocks System();
};

struct Time {
  static constexpr float kMaxDelta = 0.2f;  // well below the 0.65 s that turns a tap into a hold

  float delta = 0;       // game seconds of this frame
  float real_delta = 0;  // real seconds since the last frame, capped the same way
  double game_seconds = 0;
  uint64_t frame = 0;
  int target_fps = 30;       // asked of the runner; the game sets 30 or 60
  bool never_sleep = false;  // asked of the runner: keep the screen awake, else the system decides
  Clocks clocks;

  double RealSeconds() const { return clocks.real_seconds(); }
  std::chrono::system_clock::time_point Now() const { return clocks.wall_clock(); }
};

}  // namespace virir
