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

// Moves `position` on by `frames` in play order, wrapping at the loop end within the same call so
// that a loop has no gap, and hands each unbroken run to `play(from, count, done)`. Returns false
// once the clip has ended (never while looping).
template <class PlayRun>
bool Walk(int64_t length, int64_t& position, bool loop, int64_t loop_start, int64_t loop_end,
          int64_t frames, bool writes, PlayRun play) {
  int64_t done = 0;
  while (done < frames) {
    // A position past the loop's end (set by hand) wraps to its start like the end itself.
    const int64_t end = loop ? loop_end : length;
    if (position >= end) {
      if (!loop) return false;
      position = loop_start;
      continue;
    }
    if (!writes && loop && position >= loop_start) {
      // Nothing to write: step straight to where the loop stands, however long the time.
      position = loop_start + (position - loop_start + frames - done) % (loop_end - loop_start);
      return true;
    }
    const int64_t run = std::min(frames - done, end - position);
    play(position, run, done);
    position += run;
    done += run;
    if (loop && position >= end) position = loop_start;  // so the position reads within the loop
  }
  return loop || position < length;
}

bool Play(const AudioClip& clip, int64_t& position, bool loop, int64_t loop_start, int64_t loop_end,
          float scale, float* out, int64_t frames) {
  return Walk(clip.LengthSamples(), position, loop, loop_start, loop_end, frames, out != nullptr,
              [&](int64_t from, int64_t run, int64_t done) {
                if (out) AddFrames(clip, from, run, scale, out + 2 * done);
              });
}

ClipStream::Request RequestFor(const AudioClip& clip, int64_t position, bool loop,
                               int64_t loop_start, int64_t loop_end) {
  return loop ? ClipStream::Request{position, true, loop_start, loop_end}
              : ClipStream::Request{position, false, 0, clip.LengthSamples()};
}

// As Play, from the stream's ring. Without output there is nothing to decode: only the position
// moves, and the stream will be asked afresh from there when it is heard again.
bool PlayStream(ClipStream& stream, int64_t& position, bool loop, int64_t loop_start,
                int64_t loop_end, float scale, float* out, int64_t frames, bool& woke) {
  const AudioClip& clip = stream.Clip();
  if (!out) return Play(clip, position, loop, loop_start, loop_end, scale, nullptr, frames);
  woke = stream.Follow(RequestFor(clip, position, loop, loop_start, loop_end)) || woke;
  // Exhausted first: once it reads true, Available is final.
  const bool exhausted = stream.Exhausted();
  const int64_t ready = std::min(frames, stream.Available());
  if (exhausted && ready == 0 && !loop) {
    // Decoding ended early (a damaged file): the clip ends where its frames did.
    position = clip.LengthSamples();
    return false;
  }
  const bool going =
      Walk(clip.LengthSamples(), position, loop, loop_start, loop_end, ready, true,
           [&](int64_t, int64_t run, int64_t done) { stream.Read(out + 2 * done, run, scale); });
  stream.StandsAt(position);
  return going;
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

bool VoiceState::FollowStreams() {
  bool asked = false;
  if (paused) return false;
  if (playing && stream) {
    int64_t start = 0;
    int64_t end = 0;
    EffectiveLoop(start, end);
    asked = stream->Follow(RequestFor(*clip, position, loop, start, end)) || asked;
  }
  for (OneShot& shot : one_shots) {
    if (shot.stream)
      asked = shot.stream->Follow(RequestFor(*shot.clip, shot.position, false, 0, 0)) || asked;
  }
  return asked;
}

void VoiceState::Render(float* out, int64_t frames, bool& woke) {
  if (paused) return;
  if (playing) {
    int64_t start = 0;
    int64_t end = 0;
    EffectiveLoop(start, end);
    const bool going = stream
                           ? PlayStream(*stream, position, loop, start, end, 1, out, frames, woke)
                           : Play(*clip, position, loop, start, end, 1, out, frames);
    if (!going) {
      playing = false;
      position = 0;
    }
  }
  // Erasing never frees a stream here: the worker holds each one too.
  std::erase_if(one_shots, [&](OneShot& shot) {
    return shot.stream ? !PlayStream(*shot.stream, shot.position, false, 0, 0, shot.scale, out,
                                     frames, woke)
                       : !Play(*shot.clip, shot.position, false, 0, 0, shot.scale, out, frames);
  });
}

}  // namespace virir
