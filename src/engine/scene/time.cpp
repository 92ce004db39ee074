/*
 * Supplies default clocks; real seconds count from this call on the steady clock, whatever the
 * wall clock does.
 */
#include "engine/scene/time.h"

namespace virir {

Clocks Clocks::System() {
  const auto start = std::chrono::steady_clock::now();
  return {[start] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
          },
          [] { return std::chrono::system_clock::now(); }};
}

}  // namespace virir
