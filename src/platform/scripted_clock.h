#pragma once
// Clocks that move only when told: the scripted runner advances them by its fixed step, and a test
// or the driver sets them or jumps them (to let the phone lie in a drawer for a day, say).

#include "platform/clock.h"

namespace virir {

class ScriptedClock final : public Clock {
 public:
  /// 2024-04-01 09:00 on the player's clock: a fixed start, so runs repeat.
  static constexpr std::chrono::sys_seconds kDefaultStart{std::chrono::seconds(1711962000)};

  double RealSeconds() const override { return real_; }
  std::chrono::system_clock::time_point WallClock() const override;

  /// Moves both clocks on, as time passing does.
  void Advance(double seconds) { real_ += seconds; }
  /// Each of these moves one clock and leaves the other where it reads now.
  void SetRealSeconds(double seconds);
  void SetWallClock(std::chrono::system_clock::time_point t);

 private:
  // The wall clock is kept as an offset from real time, so that many small steps add up exactly
  // instead of losing a fraction of a nanosecond each.
  double real_ = 0;
  double real_at_wall_ = 0;
  std::chrono::system_clock::time_point wall_ = kDefaultStart;
};

}  // namespace virir
