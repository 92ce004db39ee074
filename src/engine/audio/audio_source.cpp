/*
 * Connects the mixer to the scene: the world's system pauses or advances it, and each source
 * component drives one voice of it. A source's public fields are the settings; Ready creates the
 * voice on first need and copies them in, and later changes reach the voice through the setters
 * or, for volume, OnAnimated. Calls that only make sense on an existing voice do nothing without
 * one. The loader at the end turns .ogg assets into clips.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/assets.h"

namespace virir {

void AudioSystem::Step(World& world) {
  mixer_.SetPaused(world.InBackground());
  // A mixer driven by a device is moved on by that device; advancing it here as well would run its
  // time twice.
  if (!mixer_.IsDeviceDriven()) mixer_.Advance(world.GetTime().delta);
}

// In the background sound is paused, not ended.
void AudioSystem::Background(World&, bool background) { mixer_.SetPaused(background); }

void AudioSource::Describe(Fields<AudioSource>& f) {
  f.Field("clip", &AudioSource::clip)
      .Field("group", &AudioSource::group)
      .Field("volume", &AudioSource::volume)
      .Field("loop", &AudioSource::loop)
      .Field("playOnStart", &AudioSource::play_on_start);
  f.Handler("Play", &AudioSource::Play).Handler("Stop", &AudioSource::Stop);
}

// False only when the world has no AudioSystem, in which case a later call tries again. Once the
// voice exists this returns at once and does not copy the fields again.
bool AudioSource::Ready() {
  if (voice_) return true;
  AudioSystem* sys = AudioSystem::Of(GetNode().GetWorld());
  if (!sys) return false;
  // A null group stands for the master.
  MixerGroup* g = group.empty() ? nullptr : sys->GetMixer().FindGroup(group);
  voice_.emplace(sys->GetMixer(), g);
  voice_->SetClip(clip);
  voice_->SetVolume(volume);
  voice_->SetLoop(loop);
  return true;
}

void AudioSource::OnCreate() { Ready(); }

void AudioSource::OnStart() {
  if (play_on_start) Play();
}

// This is a stop and not a pause: the position goes back to 0 and the one-shots end.
void AudioSource::OnDisable() {
  if (voice_) voice_->Stop();
}

void AudioSource::OnAnimated() {
  if (voice_) voice_->SetVolume(volume);
}

void AudioSource::Play() {
  if (Ready()) voice_->Play();
}
void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> one_shot, float volume_scale) {
  // The clip is tested first, so a null one-shot does not create a voice.
  if (one_shot && Ready()) voice_->PlayOneShot(std::move(one_shot), volume_scale);
}
void AudioSource::Pause() {
  if (voice_) voice_->Pause();
}
void AudioSource::UnPause() {
  if (voice_) voice_->Unpause();
}
void AudioSource::Stop() {
  if (voice_) voice_->Stop();
}
bool AudioSource::IsPlaying() const { return voice_ && voice_->IsPlaying(); }
bool AudioSource::IsPaused() const { return voice_ && voice_->IsPaused(); }

// The field is set before Ready, so a voice created here already starts with the new clip; setting
// it a second time just rewinds it.
void AudioSource::SetClip(std::shared_ptr<const AudioClip> c) {
  clip = std::move(c);
  if (Ready()) voice_->SetClip(clip);
}
// No voice is created for this: until there is one, the field is enough, because Ready reads it.
void AudioSource::SetVolume(float v) {
  volume = v;
  if (voice_) voice_->SetVolume(v);
}
void AudioSource::SetLoop(bool l) {
  loop = l;
  if (voice_) voice_->SetLoop(l);
}
void AudioSource::SetGroup(std::string name) {
  group = std::move(name);
  if (AudioSystem* sys = AudioSystem::Of(GetNode().GetWorld()); sys && voice_)
    voice_->SetGroup(group.empty() ? nullptr : sys->GetMixer().FindGroup(group));
}
// No field stores the region, so the voice has to exist to hold it. Without an AudioSystem the
// call has no effect.
void AudioSource::SetLoopRegion(int64_t start_sample, int64_t end_sample) {
  if (Ready()) voice_->SetLoopRegion(start_sample, end_sample);
}
double AudioSource::Time() const { return voice_ ? voice_->TimeSeconds() : 0; }
void AudioSource::SetTime(double seconds) {
  if (Ready()) voice_->SetTimeSeconds(seconds);
}

void RegisterAudioClipLoader(Assets& assets) {
  AssetLoader loader;
  loader.extensions = {".ogg"};
  loader.load = [](const std::string& path, std::string_view bytes,
                   std::string& error) -> std::shared_ptr<void> {
    // `path` comes without its extension, which is put back so that errors name the actual file.
    auto r = AudioClip::FromOggVorbis(
        path + ".ogg", std::span(reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()));
    if (!r) {
      error = r.error;
      return nullptr;
    }
    // The loader's return type is a pointer to non-const void, which a pointer to a const clip
    // does not convert to, hence the cast.
    return std::const_pointer_cast<AudioClip>(r.clip);
  };
  assets.RegisterLoader<AudioClip>(std::move(loader));
}

}  // namespace virir
