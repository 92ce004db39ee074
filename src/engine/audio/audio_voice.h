#pragma once
// A sound source: plays one clip (once, looped whole, or as an intro followed by a looped region)
// and any number of overlapping one-shots, through one group of a mixer. Safe to call from the
// game thread while the audio thread mixes. This is what a scene component wraps.
//
// Positions are in sample frames at 48 kHz, or seconds. They move only as the mixer renders or
// advances, so everything here is exact and repeatable.

#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <memory>

namespace virir {

class Mixer;
class MixerCore;
class MixerGroup;
struct VoiceState;

class AudioVoice {
 public:
  /// A silent voice in `group`, or in the master when none is given.
  explicit AudioVoice(Mixer& mixer, MixerGroup* group = nullptr);
  ~AudioVoice();
  /// A moved-from voice may only be destroyed or assigned to.
  AudioVoice(AudioVoice&& other) noexcept;
  AudioVoice& operator=(AudioVoice&& other) noexcept;

  /// Stops the main clip and rewinds; one-shots play on.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  std::shared_ptr<const AudioClip> Clip() const;
  /// A group of the same mixer; none means the master.
  void SetGroup(MixerGroup* group);
  MixerGroup* Group() const;

  /// Plays the clip from the start, or from a position set while stopped. Playing at once:
  /// IsPlaying is true before any audio is mixed. Also ends a pause.
  void Play();
  /// Plays `clip` once on top of whatever this voice plays, at `volume_scale` times its volume.
  /// On a paused voice it waits for Unpause.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume_scale = 1);
  /// Holds the clip and the one-shots where they are.
  void Pause();
  void Unpause();
  /// Ends the clip and all one-shots, and rewinds.
  void Stop();
  /// True while the clip or a one-shot plays and the voice is not paused. A paused mixer (the game
  /// in the background) does not change it: nothing has ended.
  bool IsPlaying() const;
  bool IsPaused() const;

  /// 0..1. A change is ramped over a few milliseconds, so a fade by code does not click.
  void SetVolume(float volume);
  float Volume() const;

  void SetLoop(bool loop);
  bool IsLooping() const;
  /// While looping, playback that reaches `end` goes on from `start`; what lies before `start`
  /// plays once, as an intro. An empty region (or end 0) loops the whole clip.
  void SetLoopRegion(int64_t start, int64_t end);
  void ClearLoopRegion();
  int64_t LoopStartSamples() const;
  /// The region as it plays, clamped to the clip.
  int64_t LoopEndSamples() const;

  /// The main clip's position. Setting it clamps to the clip; a position past a loop's end wraps.
  int64_t TimeSamples() const;
  double TimeSeconds() const;
  void SetTimeSamples(int64_t frame);
  void SetTimeSeconds(double seconds);

 private:
  std::shared_ptr<MixerCore> core_;
  std::unique_ptr<VoiceState> state_;
};

}  // namespace virir
