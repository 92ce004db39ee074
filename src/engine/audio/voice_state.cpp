#include "engine/audio/voice_state.h"

#include <algorithm>

namespace virir {
namespace {

void AddFrames(const AudioClip& clip, int64_t from, int64_t count, float scale, float* out) {
  const float* source = clip.Samples().data();
  if (clip.Channels() == 1) {
    for (int64_t i = 0; i < count; ++i) {
      float v = source[from + i] * scale;
      out[2 * i] += v;
      out[2 * i + 1] += v;
    }
  } else {
    source += 2 * from;
    for (int64_t i = 0; i < count * 2; ++i) out[i] += source[i] * scale;
  }
}

// Plays `frames` from `position`, wrapping at the loop end within the same call so that a loop has
// no gap. Returns false once the clip has ended (never while looping).
bool Play(const AudioClip& clip, int64_t& position, bool loop, int64_t loop_start, int64_t loop_end,
          float scale, float* out, int64_t frames) {
  const int64_t length = clip.LengthSamples();
  int64_t done = 0;
  while (done < frames) {
    // A position past the loop's end (set by hand) wraps to its start like the end itself.
    const int64_t end = loop ? loop_end : length;
    if (position >= end) {
      if (!loop) return false;
      position = loop_start;
      continue;
    }
    if (!out && loop && position >= loop_start) {
      // Nothing to write: step straight to where the loop stands, however long the time.
      position = loop_start + (position - loop_start + frames - done) % (loop_end - loop_start);
      return true;
    }
    const int64_t run = std::min(frames - done, end - position);
    if (out) AddFrames(clip, position, run, scale, out + 2 * done);
    position += run;
    done += run;
    if (loop && position >= end) position = loop_start;  // so the position reads within the loop
  }
  return loop || position < length;
}

}  // namespace

void VoiceState::EffectiveLoop(int64_t& start, int64_t& end) const {
  const int64_t length = clip ? clip->LengthSamples() : 0;
  end = loop_end > 0 ? std::min(loop_end, length) : length;
  start = std::clamp<int64_t>(loop_start, 0, end);
  if (start >= end) {
    start = 0;
    end = length;
  }
}

void VoiceState::Render(float* out, int64_t frames) {
  if (paused) return;
  if (playing) {
    int64_t start = 0;
    int64_t end = 0;
    EffectiveLoop(start, end);
    if (!Play(*clip, position, loop, start, end, 1, out, frames)) {
      playing = false;
      position = 0;
    }
  }
  std::erase_if(one_shots, [&](OneShot& shot) {
    return !Play(*shot.clip, shot.position, false, 0, 0, shot.scale, out, frames);
  });
}

}  // namespace virir
