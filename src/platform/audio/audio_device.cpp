#include "platform/audio/audio_device.h"

#include "engine/audio/mixer.h"

#include <SDL.h>

namespace virir {

AudioDevice::AudioDevice(Mixer& mixer, Log log) : mixer_(mixer) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (log)
      log(std::string("audio: no audio system (") + SDL_GetError() + "); playing in silence");
    return;
  }
  subsystem_ = true;
  SDL_AudioSpec wanted{};
  wanted.freq = Mixer::kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 1024;  // about 21 ms: short enough for effects, long enough not to starve
  wanted.callback = &AudioDevice::Pull;
  wanted.userdata = this;
  // No changes allowed: SDL converts to whatever the hardware wants, so Mix always sees 48 kHz.
  SDL_AudioSpec obtained{};
  SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (id == 0) {
    if (log)
      log(std::string("audio: no device could be opened (") + SDL_GetError() +
          "); playing in silence");
    return;
  }
  device_ = id;
  mixer_.SetDeviceDriven(true);
  SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // waits for a running callback to return
    mixer_.SetDeviceDriven(false);
  }
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Pull(void* self, unsigned char* stream, int bytes) {
  auto* device = static_cast<AudioDevice*>(self);
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  device->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace virir
