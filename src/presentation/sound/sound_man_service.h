#pragma once
// Answers the scene manager's and the pause's calls for the sound manager. It sits on the sound
// manager's node, which adds it; the manager's own requests are class-level calls of the same
// names, so they cannot override these.

#include "flow/i_non_pause.h"
#include "flow/i_sound_man.h"

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace virir {

class SoundManService : public Component, public ISoundMan, public INonPause {
 public:
  static void Describe(Fields<SoundManService>&) {}

  void RequestSE(int id, std::function<void()> end) override;
  void Pause() override;
  void Resume() override;
};

}  // namespace virir
