#pragma once
// The Adventure scene's wait for its own fades. The fade manager starts a queued fade in its own
// step, so for one frame between two fades none runs: a wait must also see the queue empty.

#include "flow/fade_manager.h"

namespace virir {

inline bool IsAdvFadeOver() {
  const FadeManager* fade = FadeManager::Ins();
  return !FadeManager::IsFade() && (!fade || fade->IsTaskComplete());
}

}  // namespace virir
