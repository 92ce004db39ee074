#pragma once
// The state a mixer shares with its voices and with the audio thread: groups, the list of voices
// and the master bus, behind one lock. Voices hold it too, so either side may be dropped first.

#include "engine/audio/limiter.h"
#include "engine/audio/mixer_group.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace virir {

struct VoiceState;

class MixerCore {
 public:
  MixerCore() : master_("Master", nullptr) {}

  MixerGroup& Master() { return master_; }
  std::mutex& Mutex() { return mutex_; }

  // All of these take the lock.
  void Add(VoiceState* voice);
  void Remove(VoiceState* voice);
  void Mix(float* stereo, int64_t frames);
  void Advance(double seconds);
  void SetPaused(bool paused);
  bool IsPaused();
  void SetDeviceDriven(bool driven);
  bool IsDeviceDriven();

 private:
  // Targets each voice's gain ramp for the coming buffer.
  void UpdateGains();

  std::mutex mutex_;
  MixerGroup master_;
  std::vector<VoiceState*> voices_;
  std::vector<float> scratch_;
  Limiter limiter_;
  bool paused_ = false;
  bool device_driven_ = false;
  double pending_frames_ = 0;  // frame time not yet whole samples
};

}  // namespace virir
