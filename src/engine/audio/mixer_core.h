#pragma once
// The state a mixer shares with its voices and with the audio thread: groups, the list of voices
// and the master bus, behind one lock, and the worker that decodes streamed clips. Voices hold it
// too, so either side may be dropped first.

#include "engine/audio/limiter.h"
#include "engine/audio/mixer_group.h"
#include "engine/audio/stream_worker.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace virir {

struct VoiceState;

class MixerCore {
 public:
  // Room for the largest buffer a device asks for, so that mixing does not allocate.
  MixerCore() : master_("Master", nullptr), scratch_(2 * 8192) {}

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
  /// Has every playing stream ask for what it plays next and waits until the worker has it.
  void AwaitStreams();

  /// Takes its own lock; not under Mutex().
  StreamWorker& Streams() { return streams_; }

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
  StreamWorker streams_;       // last: its thread stops before the rest goes
};

}  // namespace virir
