/*
 * Sums the registered voices into a buffer, or moves them on by frame time alone, holding one
 * mutex for the whole pass so that the voice list cannot change midway. Both ways set the gain
 * targets first, then render each sounding voice, then flag those that stopped. Only Mix uses the
 * limiter and wakes the stream worker.
 */
#include "engine/audio/mixer_core.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice_state.h"

#include <algorithm>
#include <cmath>

namespace virir {

void MixerCore::Add(VoiceState* voice) {
  std::lock_guard lock(mutex_);
  voices_.push_back(voice);
}

void MixerCore::Remove(VoiceState* voice) {
  std::lock_guard lock(mutex_);
  std::erase(voices_, voice);
}

void MixerCore::UpdateGains() {
  for (VoiceState* voice : voices_) {
    if (!voice->IsSounding()) continue;
    MixerGroup* group = voice->group ? voice->group : &master_;
    float target = voice->volume * group->EffectiveGain();
    // A voice that was silent has no earlier gain to glide from; ramping up from an old one would
    // blur its first 10 ms.
    if (voice->silent_before) {
      voice->ramp.Jump(target);
      voice->silent_before = false;
    } else {
      voice->ramp.SetTarget(target);
    }
  }
}

void MixerCore::Mix(float* stereo, int64_t frames) {
  if (frames <= 0) return;
  // Cleared before the pause check, so a paused mixer hands over silence, not whatever the buffer
  // held.
  std::fill(stereo, stereo + 2 * frames, 0.0f);
  std::lock_guard lock(mutex_);
  if (paused_) return;
  UpdateGains();
  // Allocates only when a buffer is larger than any before it.
  if (scratch_.size() < static_cast<size_t>(2 * frames)) scratch_.resize(2 * frames);
  bool woke = false;
  for (VoiceState* voice : voices_) {
    if (!voice->IsSounding()) continue;
    std::fill(scratch_.begin(), scratch_.begin() + 2 * frames, 0.0f);
    voice->Render(scratch_.data(), frames, woke);
    for (int64_t i = 0; i < frames; ++i) {
      float gain = voice->ramp.Next();
      stereo[2 * i] += scratch_[2 * i] * gain;
      stereo[2 * i + 1] += scratch_[2 * i + 1] * gain;
    }
    if (!voice->IsActive()) voice->silent_before = true;
  }
  limiter_.Process(stereo, frames);
  if (woke) streams_.Wake();
}

void MixerCore::Advance(double seconds) {
  std::lock_guard lock(mutex_);
  // Written as a negation so that NaN is turned away too.
  if (device_driven_ || paused_ || !(seconds > 0)) return;
  constexpr double kLongest = 1e9;  // seconds; keeps the frame count far inside 64 bits
  // The fraction carries over: at 48 kHz, 0.01667 s is 800.16 frames, so 800 are played now and
  // 0.16 waits for the next call.
  pending_frames_ += std::min(seconds, kLongest) * AudioClip::kSampleRate;
  const double whole = std::floor(pending_frames_);
  pending_frames_ -= whole;
  const auto frames = static_cast<int64_t>(whole);
  if (frames == 0) return;
  UpdateGains();
  for (VoiceState* voice : voices_) {
    if (!voice->IsSounding()) continue;
    bool woke = false;  // without output no stream asks
    voice->Render(nullptr, frames, woke);
    // Nothing is heard, so there is nothing to ramp.
    voice->ramp.Jump(voice->ramp.Target());
    if (!voice->IsActive()) voice->silent_before = true;
  }
}

void MixerCore::SetPaused(bool paused) {
  std::lock_guard lock(mutex_);
  paused_ = paused;
}

bool MixerCore::IsPaused() {
  std::lock_guard lock(mutex_);
  return paused_;
}

void MixerCore::SetDeviceDriven(bool driven) {
  std::lock_guard lock(mutex_);
  device_driven_ = driven;
  pending_frames_ = 0;
}

bool MixerCore::IsDeviceDriven() {
  std::lock_guard lock(mutex_);
  return device_driven_;
}

void MixerCore::AwaitStreams() {
  {
    std::lock_guard lock(mutex_);
    if (paused_) return;
    for (VoiceState* voice : voices_) voice->FollowStreams();
  }
  // Outside the lock, because the wait lasts as long as the decoding and Mix needs the mutex
  // meanwhile.
  streams_.AwaitFilled();
}

}  // namespace virir
