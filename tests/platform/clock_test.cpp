/*
 * Checks that the system clock reports local time under a forced time zone, and that clocks bound
 * to a scripted clock follow its later changes.
 */
#include "platform/scripted_clock.h"
#include "platform/system_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace virir {
namespace {

TEST(SystemClock, WallClockReadsTheLocalTime) {
  std::string old_tz = std::getenv("TZ") ? std::getenv("TZ") : "";
  // POSIX spelling: a zone named "<+08>" eight hours east of UTC.
  setenv("TZ", "<+08>-8", 1);
  tzset();
  SystemClock clock;
  // WallClock carries local time in a system time point, so subtracting the UTC now leaves the
  // zone's offset.
  auto offset = clock.WallClock() - std::chrono::system_clock::now();
  if (old_tz.empty())
    unsetenv("TZ");
  else
    setenv("TZ", old_tz.c_str(), 1);
  // Restored before the check, so a failure can't leak the zone into later tests.
  tzset();
  // Rounding absorbs the moment between the two clock reads.
  EXPECT_EQ(std::chrono::round<std::chrono::hours>(offset), std::chrono::hours(8));
}

TEST(ScriptedClock, BoundClocksFollowTheScript) {
  ScriptedClock clock;
  Clocks clocks = clock.Bind();
  EXPECT_EQ(clocks.wall_clock(), ScriptedClock::kDefaultStart);
  clock.Advance(1.5);
  EXPECT_DOUBLE_EQ(clocks.real_seconds(), 1.5);
  EXPECT_EQ(clocks.wall_clock() - ScriptedClock::kDefaultStart, std::chrono::milliseconds(1500));
  auto next_day = ScriptedClock::kDefaultStart + std::chrono::days(1);
  clock.SetWallClock(next_day);
  EXPECT_EQ(clocks.wall_clock(), next_day);
  EXPECT_DOUBLE_EQ(clocks.real_seconds(), 1.5) << "setting the date leaves real time alone";
}

}  // namespace
}  // namespace virir
