#pragma once
// The two clocks a phone gives the game: monotonic real seconds and the local wall clock. The
// engine reads them through `Clocks`; Bind() makes one that asks this clock.

#include "engine/scene/time.h"

#include <chrono>

namespace virir {

class Clock {
 public:
  virtual ~Clock() = default;

  /// Seconds since an arbitrary start; never goes back.
  virtual double RealSeconds() const = 0;
  /// The local date and time, as a time point whose UTC calendar reads as the local one (so
  /// floor<days> gives the local date and the hour is the hour on the player's clock).
  virtual std::chrono::system_clock::time_point WallClock() const = 0;

  /// The engine's view of this clock. It refers to this object, which must outlive it.
  Clocks Bind() const;
};

}  // namespace virir
