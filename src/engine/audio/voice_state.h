#pragma once
// What the mixer knows of one voice: its clip and position, its one-shots and its gain. Owned by
// an AudioVoice, read and written only under the mixer's lock. A streamed clip plays from its
// stream's ring; the stream is opened on the game thread, along with the clip.

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_stream.h"
#include "engine/audio/gain_ramp.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace virir {

class MixerGroup;

struct VoiceState {
  struct OneShot {
    std::shared_ptr<const AudioClip> clip;
    std::shared_ptr<ClipStream> stream;  // when the clip streams
    int64_t position = 0;
    float scale = 1;
  };

  MixerGroup* group = nullptr;
  std::shared_ptr<const AudioClip> clip;
  std::shared_ptr<ClipStream> stream;  // when the clip streams
  bool playing = false;                // the main clip, whether or not paused
  bool paused = false;
  int64_t position = 0;
  bool loop = false;
  int64_t loop_start = 0;
  int64_t loop_end = 0;  // 0: the clip's end
  float volume = 1;
  std::vector<OneShot> one_shots;
  GainRamp ramp;
  bool silent_before = true;  // was inactive at the last buffer: start at full gain, not a ramp

  bool IsActive() const { return playing || !one_shots.empty(); }
  bool IsSounding() const { return IsActive() && !paused; }
  /// The loop region as it plays: within the clip, and the whole clip when the region is empty.
  void EffectiveLoop(int64_t& start, int64_t& end) const;
  /// Asks each stream for what plays next, as Render would; true when any had to ask anew.
  bool FollowStreams();
  /// Adds `frames` of this voice at unit gain to `out` (interleaved stereo), or only moves the
  /// positions when `out` is null. Ended sounds stop here. A stream whose ring is not yet filled
  /// holds its sound where it is, silent, rather than skip what it has not decoded.
  /// `woke` is set when a stream asked its worker for new frames.
  void Render(float* out, int64_t frames, bool& woke);
};

}  // namespace virir
