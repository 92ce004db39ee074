#include "presentation/components.h"

#include "engine/scene/registry.h"
#include "presentation/sound/audio_clip_pool.h"
#include "presentation/sound/bgm_controller.h"
#include "presentation/sound/event_se_receiver.h"
#include "presentation/sound/on_click_se.h"
#include "presentation/sound/play_se.h"
#include "presentation/sound/se_controller.h"
#include "presentation/sound/sound_man.h"
#include "presentation/sound/sound_man_service.h"
#include "presentation/sound/sound_mixer.h"
#include "presentation/sound/voice_controller.h"

namespace virir {

// Content names a component by its class name.
void RegisterPresentationFolder(ComponentRegistry& r) {
  // Sound: the resident manager with its mixer and clip pool, its sources, and the small
  // components that let templates play effects.
  r.Add<SoundMixer>("SoundMixer");
  r.Add<AudioClipPool>("AudioClipPool");
  r.Add<SoundMan>("SoundMan");
  r.Add<SoundManService>("SoundManService");
  r.Add<BGMController>("BGMController");
  r.Add<SEController>("SEController");
  r.Add<VoiceController>("VoiceController");
  r.Add<OnClickSE>("OnClickSE");
  r.Add<EventSeReceiver>("EventSeReceiver");
  r.Add<PlaySE>("PlaySE");
}

}  // namespace virir
