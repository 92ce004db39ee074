#pragma once
// What the scene manager and the pause ask of the sound manager, which lives further down the
// folder order and implements this. Found as a service; while there is none, nothing sounds and
// nothing needs pausing.

#include <functional>

namespace virir {

class ISoundMan {
 public:
  virtual ~ISoundMan() = default;
  /// Plays sound effect `id` once on an idle effect channel; `end` (may be empty) hears its end.
  virtual void RequestSE(int id, std::function<void()> end) = 0;
  /// Pauses the voices and the effects that may be paused, until Resume; music plays on.
  virtual void Pause() = 0;
  virtual void Resume() = 0;
};

}  // namespace virir
