#pragma once
// Plays a mixer through the default audio device: 48 kHz, stereo, float, pulled from Mix on the
// device's thread. When no device can be opened the game plays on in silence: the reason goes to
// the log once, and the mixer keeps running on frame time through Advance.

#include <functional>
#include <string>

namespace virir {

class Mixer;

class AudioDevice {
 public:
  using Log = std::function<void(const std::string&)>;

  /// Opens the device and starts pulling at once. `mixer` must outlive this object.
  AudioDevice(Mixer& mixer, Log log);
  /// Stops the device's thread before returning; the mixer then runs on Advance again.
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool IsOpen() const { return device_ != 0; }

 private:
  static void Pull(void* self, unsigned char* stream, int bytes);

  Mixer& mixer_;
  unsigned device_ = 0;  // SDL_AudioDeviceID; 0 when none is open
  bool subsystem_ = false;
};

}  // namespace virir
