#pragma once
// Freezes the whole running game for the in-scene menus, and thaws it again: every enabled script
// component and raycaster is disabled, every animator stopped and the sound paused. A component
// that implements INonPause, or whose own node carries a NonPauseObject, is exempt; so are the UI
// widgets and the engine's own components (cameras, lights, audio sources).

#include "core/init_singleton.h"
#include "engine/scene/fields.h"
#include "flow/i_non_pause.h"

#include <utility>
#include <vector>

namespace virir {

class Animator;

class PauseManager : public InitSingleton<PauseManager>, public INonPause {
 public:
  static void Describe(Fields<PauseManager>&) {}

  /// Once until Resume; a second call while paused does nothing.
  static void Pause();
  /// Enables again what Pause disabled and still exists; does nothing when not paused.
  static void Resume();
  /// Kept by the world, not by the manager, so that it outlives a replaced manager.
  static bool isPaused();

 private:
  void PauseAll();
  void ResumeAll();

  std::vector<Handle<Component>> pausedScripts_;
  std::vector<std::pair<Handle<Animator>, float>> pausedAnimators_;
};

}  // namespace virir
