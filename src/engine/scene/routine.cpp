/*
 * Links co_await to the world's frame loop: suspending stores the wait in the coroutine's promise,
 * where the world can check it, and awaiting a routine starts it under the outer one's owner.
 */
#include "engine/scene/routine.h"

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <exception>

namespace virir {

void Routine::promise_type::unhandled_exception() {
  // Bad content inside a routine ends that routine and is reported; the game goes on.
  try {
    // Rethrowing the exception in flight lets the handlers below tell its type.
    throw;
  } catch (const std::exception& e) {
    if (World* w = World::Current()) w->LogError(std::string("routine: ") + e.what());
  } catch (...) {
    if (World* w = World::Current()) w->LogError("routine: unknown exception");
  }
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  World* w = World::Current();
  auto& p = h.promise();
  p.wait = std::move(wait);
  // Records the frame of suspension, so the routine is not resumed in that same frame.
  p.waited_frame = w ? w->Frame() : 0;
  if (p.wait.kind == Wait::Kind::RealSeconds && w)
    p.wait.deadline = w->GetTime().RealSeconds() + p.wait.seconds;
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> outer) {
  World* w = World::Current();
  auto* owner = w ? dynamic_cast<Component*>(Object::Resolve(outer.promise().owner)) : nullptr;
  // Returning false resumes the outer routine at once; here the inner one has not been started.
  if (!owner) return false;
  const RoutineId inner = w->StartRoutine(*owner, std::move(*this));
  if (!inner) return false;  // finished at once: go straight on
  auto& p = outer.promise();
  p.wait = Wait{Wait::Kind::Routine, 0, 0, {}, inner.value};
  p.waited_frame = w->Frame();
  return true;
}

}  // namespace virir
