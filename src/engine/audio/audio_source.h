#pragma once
// A sound source on a node: one voice of the world's mixer, in a group named by the content
// ("BGM", "SE", "Voice"). With no audio device the mixer runs on frame time, so sounds still end.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_voice.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

#include <memory>
#include <optional>
#include <string>

namespace virir {

class Assets;

/// Owns the mixer of a world; steps it in Phase::Audio and pauses it in the background.
class AudioSystem : public WorldSystem {
 public:
  AudioSystem() = default;
  Mixer& GetMixer() { return mixer_; }
  static AudioSystem* Of(World& w) { return w.FindSystem<AudioSystem>(); }
  void Step(World& world) override;
  void Background(World& world, bool background) override;

 private:
  Mixer mixer_;
};

class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  std::string group;  // a mixer group's name; empty: the master
  float volume = 1;
  bool loop = false;
  bool play_on_start = false;

  static void Describe(Fields<AudioSource>& f);

  void Play();
  void PlayOneShot(std::shared_ptr<const AudioClip> one_shot, float volume_scale = 1);
  void Pause();
  void UnPause();
  void Stop();
  bool IsPlaying() const;
  bool IsPaused() const;

  void SetClip(std::shared_ptr<const AudioClip> c);
  void SetVolume(float v);
  void SetLoop(bool l);
  void SetGroup(std::string name);
  /// While looping, what lies before `start` plays once as an intro (a split loop).
  void SetLoopRegion(int64_t start_sample, int64_t end_sample);
  double Time() const;
  void SetTime(double seconds);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void OnAnimated() override;

 private:
  bool Ready();
  std::optional<AudioVoice> voice_;
};

/// Registers the Ogg Vorbis loader (".ogg") for AudioClip assets.
void RegisterAudioClipLoader(Assets& assets);

}  // namespace virir
