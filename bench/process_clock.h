#pragma once
// The wall clock, the process's CPU time and its memory, as the benchmarks read them.

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace virir::bench {

using Clock = std::chrono::steady_clock;

/// Seconds of wall time since `t`.
inline double Since(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

/// User and system time of every thread of the process: a software rasteriser's too.
inline double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

/// A memory line of /proc/self/status ("VmRSS:", "VmHWM:"), in MiB; 0 where there is none.
inline double StatusMib(const char* key) {
  std::ifstream status("/proc/self/status");
  const size_t n = std::strlen(key);
  std::string line;
  while (std::getline(status, line))
    if (line.compare(0, n, key) == 0) return std::strtod(line.c_str() + n, nullptr) / 1024.0;
  return 0;
}

}  // namespace virir::bench
