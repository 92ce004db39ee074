#pragma once
// Routines: C++20 coroutines owned by a component. A routine runs up to its first wait inside the
// call that starts it, is resumed by the world once a frame (never in the frame it waited in), goes
// on while its component is disabled, and is ended when its node is deactivated or destroyed.
//
//   Routine FadeManager::Blink() {
//     co_await Seconds(0.5f);
//     co_await Until([this] { return Ready_; });
//     co_await NextFrame();
//   }

#include "engine/scene/object.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace virir {

class Component;

/// What a suspended routine waits for; the world checks it once per frame.
struct Wait {
  enum class Kind : uint8_t { Frame, Seconds, RealSeconds, Until, Routine };
  Kind kind = Kind::Frame;
  float seconds = 0;            // remaining, for Seconds
  double deadline = 0;          // real clock, for RealSeconds
  std::function<bool()> until;  // for Until
  uint64_t routine = 0;         // for Routine: the id of the nested routine
};

class Routine {
 public:
  struct promise_type {
    Wait wait;
    uint64_t id = 0;
    ObjectId owner;
    uint64_t waited_frame = 0;  // frame in which it last suspended
    bool started = false;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, {}); }
  bool Valid() const { return bool(handle_); }

  /// Awaiting a routine inside another runs it as a nested step: the outer one waits for its end.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<promise_type> outer);
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

/// Awaitable waits. Game seconds follow the frame time; real seconds follow the real clock.
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};
inline WaitAwaiter NextFrame() { return {Wait{}}; }
inline WaitAwaiter Seconds(float s) { return {Wait{Wait::Kind::Seconds, s, 0, {}, 0}}; }
inline WaitAwaiter RealSeconds(float s) { return {Wait{Wait::Kind::RealSeconds, s, 0, {}, 0}}; }
inline WaitAwaiter Until(std::function<bool()> f) {
  return {Wait{Wait::Kind::Until, 0, 0, std::move(f), 0}};
}
inline WaitAwaiter While(std::function<bool()> f) {
  return Until([f = std::move(f)] { return !f(); });
}

/// Names a running routine, so that its owner can stop it.
struct RoutineId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

}  // namespace virir
