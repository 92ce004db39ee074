/*
 * Turns SIGINT and SIGTERM into one process-wide flag that is polled; Raise() sets the same flag
 * from ordinary code, and it stays up until Clear().
 */
#include "platform/quit_signal.h"

#include <atomic>
#include <csignal>

namespace virir {

namespace {
// Lock-free, so the handler may touch it.
std::atomic<bool> raised{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnQuitSignal(int) { raised.store(true, std::memory_order_relaxed); }
}  // namespace

void QuitSignal::Install() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  // System calls that can be restarted resume after the handler instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignal::Raised() { return raised.load(std::memory_order_relaxed); }
void QuitSignal::Raise() { raised.store(true, std::memory_order_relaxed); }
void QuitSignal::Clear() { raised.store(false, std::memory_order_relaxed); }

}  // namespace virir
