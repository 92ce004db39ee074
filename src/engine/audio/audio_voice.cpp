/*
 * Controls one voice by editing a VoiceState that the mixer's core also reads, under the core's
 * mutex. The state is registered with the core by address and stays registered until the voice is
 * destroyed or assigned over. Streams for long clips are opened before the lock is taken, and
 * calls that may change what a stream should hold wake the stream worker. Out-of-range and
 * non-finite input is brought into range here, before it reaches the shared state.
 */
#include "engine/audio/audio_voice.h"

#include "engine/audio/mixer.h"
#include "engine/audio/mixer_core.h"
#include "engine/audio/voice_state.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace virir {

AudioVoice::AudioVoice(Mixer& mixer, MixerGroup* group)
    : core_(mixer.core_), state_(std::make_unique<VoiceState>()) {
  state_->group = group;
  // The core is given a raw pointer, so the state must be filled in before this and removed before
  // it is freed.
  core_->Add(state_.get());
}

// A moved-from voice has no core and nothing to remove. Removal happens in the body, before the
// members are destroyed and the state is freed.
AudioVoice::~AudioVoice() {
  if (core_) core_->Remove(state_.get());
}

// The state lives on the heap and keeps its address when its owner moves, so the core's pointer to
// it stays valid.
AudioVoice::AudioVoice(AudioVoice&& other) noexcept = default;

AudioVoice& AudioVoice::operator=(AudioVoice&& other) noexcept {
  if (this != &other) {
    // Our own state has to leave the core before the move below frees it. The self-assignment test
    // keeps a voice from removing itself.
    if (core_) core_->Remove(state_.get());
    core_ = std::move(other.core_);
    state_ = std::move(other.state_);
  }
  return *this;
}

namespace {

// A stream for a clip that needs one; made outside the mixer's lock, as it allocates.
std::shared_ptr<ClipStream> StreamFor(MixerCore& core,
                                      const std::shared_ptr<const AudioClip>& clip) {
  return clip && clip->IsStreamed() ? core.Streams().Open(clip) : nullptr;
}

}  // namespace

void AudioVoice::SetClip(std::shared_ptr<const AudioClip> clip) {
  // Setting the same clip again opens no stream and keeps the present one; it only stops and
  // rewinds.
  std::shared_ptr<ClipStream> stream = state_->clip == clip ? nullptr : StreamFor(*core_, clip);
  {
    std::lock_guard lock(core_->Mutex());
    if (state_->clip != clip) {
      state_->clip = std::move(clip);
      // The old stream leaves the lock with this function's local and is freed by the worker.
      std::swap(state_->stream, stream);
    }
    state_->playing = false;
    state_->position = 0;
    // The pause is lifted only when nothing active is left. Clearing it regardless would set held
    // one-shots going.
    if (!state_->IsActive()) state_->paused = false;
  }
}

std::shared_ptr<const AudioClip> AudioVoice::Clip() const {
  std::lock_guard lock(core_->Mutex());
  return state_->clip;
}

void AudioVoice::SetGroup(MixerGroup* group) {
  std::lock_guard lock(core_->Mutex());
  state_->group = group;
}

MixerGroup* AudioVoice::Group() const {
  std::lock_guard lock(core_->Mutex());
  return state_->group ? state_->group : &core_->Master();
}

void AudioVoice::Play() {
  std::lock_guard lock(core_->Mutex());
  VoiceState& s = *state_;
  if (!s.clip) return;
  // Pause leaves `playing` set, so Play on a paused clip restarts it, where Unpause would carry
  // on. On a stopped voice the position is kept: after SetTimeSamples(48000) the first Play begins
  // at one second, and a second Play goes back to 0.
  if (s.playing) s.position = 0;
  s.playing = true;
  s.paused = false;
  // Start decoding now rather than at the next buffer.
  if (s.FollowStreams()) core_->Streams().Wake();
}

void AudioVoice::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume_scale) {
  if (!clip) return;
  std::shared_ptr<ClipStream> stream = StreamFor(*core_, clip);
  std::lock_guard lock(core_->Mutex());
  // Negative and non-finite scales become 0, but there is no upper limit, unlike SetVolume: a
  // scale of 2 is kept.
  float scale = std::isfinite(volume_scale) ? std::max(volume_scale, 0.0f) : 0.0f;
  state_->one_shots.push_back({std::move(clip), std::move(stream), 0, scale});
  if (state_->FollowStreams()) core_->Streams().Wake();
}

void AudioVoice::Pause() {
  std::lock_guard lock(core_->Mutex());
  // An idle voice ignores the call. Otherwise the flag would stay set and hold back a later
  // one-shot, since PlayOneShot does not clear it.
  if (state_->IsActive()) state_->paused = true;
}

void AudioVoice::Unpause() {
  std::lock_guard lock(core_->Mutex());
  state_->paused = false;
  if (state_->FollowStreams()) core_->Streams().Wake();
}

void AudioVoice::Stop() {
  std::lock_guard lock(core_->Mutex());
  state_->playing = false;
  state_->paused = false;
  state_->position = 0;
  state_->one_shots.clear();
  state_->silent_before = true;
}

bool AudioVoice::IsPlaying() const {
  std::lock_guard lock(core_->Mutex());
  return state_->IsSounding();
}

bool AudioVoice::IsPaused() const {
  std::lock_guard lock(core_->Mutex());
  return state_->paused;
}

void AudioVoice::SetVolume(float volume) {
  std::lock_guard lock(core_->Mutex());
  // The finite test is needed because std::clamp passes a NaN through unchanged.
  state_->volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

float AudioVoice::Volume() const {
  std::lock_guard lock(core_->Mutex());
  return state_->volume;
}

void AudioVoice::SetLoop(bool loop) {
  std::lock_guard lock(core_->Mutex());
  state_->loop = loop;
}

bool AudioVoice::IsLooping() const {
  std::lock_guard lock(core_->Mutex());
  return state_->loop;
}

void AudioVoice::SetLoopRegion(int64_t start, int64_t end) {
  std::lock_guard lock(core_->Mutex());
  // Only negative values are corrected here. The fit to the clip is worked out when the region is
  // read, so it can be set before the clip, and SetClip leaves it in place.
  state_->loop_start = std::max<int64_t>(start, 0);
  state_->loop_end = std::max<int64_t>(end, 0);
}

void AudioVoice::ClearLoopRegion() { SetLoopRegion(0, 0); }

int64_t AudioVoice::LoopStartSamples() const {
  std::lock_guard lock(core_->Mutex());
  int64_t start = 0;
  int64_t end = 0;
  state_->EffectiveLoop(start, end);
  return start;
}

int64_t AudioVoice::LoopEndSamples() const {
  std::lock_guard lock(core_->Mutex());
  int64_t start = 0;
  int64_t end = 0;
  state_->EffectiveLoop(start, end);
  return end;
}

int64_t AudioVoice::TimeSamples() const {
  std::lock_guard lock(core_->Mutex());
  return state_->position;
}

// Takes no lock itself; TimeSamples does, and has released it before the division.
double AudioVoice::TimeSeconds() const {
  return static_cast<double>(TimeSamples()) / AudioClip::kSampleRate;
}

void AudioVoice::SetTimeSamples(int64_t frame) {
  std::lock_guard lock(core_->Mutex());
  // With no clip the length is 0, so any position becomes 0. A position equal to the length is
  // allowed.
  const int64_t length = state_->clip ? state_->clip->LengthSamples() : 0;
  state_->position = std::clamp<int64_t>(frame, 0, length);
  if (state_->FollowStreams()) core_->Streams().Wake();
}

void AudioVoice::SetTimeSeconds(double seconds) {
  if (!std::isfinite(seconds)) seconds = 0;
  double frames = std::round(seconds * AudioClip::kSampleRate);
  // Converting a double outside the range of int64_t is undefined, so the limit must come before
  // the cast. 1.5 seconds gives frame 72000; an infinite time was already turned into 0.
  frames = std::clamp(frames, 0.0, 9.0e15);  // clamped again to the clip below
  SetTimeSamples(static_cast<int64_t>(frames));
}

}  // namespace virir
