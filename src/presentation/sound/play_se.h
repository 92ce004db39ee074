#pragma once
// Plays a clip of its own when the button on its node is pressed, outside the sound manager: no
// group unless the audio source it plays on has one, so neither the volume options nor the sound
// pause reach it, and quick presses overlap.

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <memory>

namespace virir {

class AudioSource;

class PlaySE : public Component {
 public:
  std::shared_ptr<const AudioClip> SetSE;
  Handle<AudioSource> SoundObj;  // made on the component's own node on first use when empty

  static void Describe(Fields<PlaySE>& f);

  void OnClick();

 protected:
  void OnStart() override;
};

}  // namespace virir
