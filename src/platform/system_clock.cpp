#include "platform/system_clock.h"

#include <ctime>

namespace virir {

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

double SystemClock::RealSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::chrono::system_clock::time_point SystemClock::WallClock() const {
  auto now = std::chrono::system_clock::now();
  // The offset is looked up on every call, so a change to or from summer time shows at once.
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  if (!localtime_r(&t, &local)) return now;
  return now + std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace virir
