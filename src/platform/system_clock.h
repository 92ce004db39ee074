#pragma once
// The desktop's clocks: the steady clock, and the system clock shifted by the local time zone.

#include "platform/clock.h"

namespace virir {

class SystemClock final : public Clock {
 public:
  SystemClock();
  double RealSeconds() const override;
  std::chrono::system_clock::time_point WallClock() const override;

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace virir
