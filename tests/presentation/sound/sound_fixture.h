#pragma once
// The sound manager on the game's residents, over a fresh asset folder with small tables of its
// own and clips made in memory. The mixer is pulled as a device would pull it: after every frame
// the frame's samples are rendered and kept, so that tests read what a player would hear.

#include "flow/flow_fixture.h"

#include "engine/audio/audio_analysis.h"
#include "engine/audio/audio_source.h"
#include "presentation/sound/audio_clip_pool.h"
#include "presentation/sound/sound_man.h"
#include "presentation/sound/sound_mixer.h"
#include "save/system_records.h"

#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace virir::test {

inline constexpr float kFrame = 1.0f / 30;
// Every group's gain at the options' default level 4, -4 dB.
inline constexpr float kLevel4 = 0.630957f;

struct SoundGame : FlowGame {
  Mixer* mixer = nullptr;
  Node* node = nullptr;
  SoundMan* man = nullptr;
  std::vector<float> heard;  // interleaved stereo of every frame since the boot

  SoundGame() {
    mixer = &world->AddSystem<AudioSystem>(Phase::Audio).GetMixer();
    mixer->SetDeviceDriven(true);
    RegisterAudioClipLoader(*assets);
  }

  void Tables(std::string_view se, std::string_view bgm, std::string_view setting = "") {
    WriteAsset("Data/20Sound/SoundList_SE.csv", se);
    WriteAsset("Data/20Sound/SoundList_BGM.csv", bgm);
    WriteAsset("Data/20Sound/SoundList_Setting.csv", setting);
  }

  /// A tone of `seconds` at amplitude `level` (480 Hz: whole periods in 100 samples).
  void Clip(const std::string& path, double seconds, float level = 0.5f, int channels = 1) {
    const int64_t frames = int64_t(seconds * AudioClip::kSampleRate);
    std::vector<float> s(size_t(frames * channels));
    for (int64_t i = 0; i < frames; ++i)
      for (int c = 0; c < channels; ++c)
        s[size_t(i * channels + c)] =
            level * float(std::sin(2 * std::numbers::pi * 480.0 * double(i) / 48000));
    auto clip = AudioClip::FromSamples(path, std::move(s), channels).clip;
    assets->Put(typeid(AudioClip), path, std::const_pointer_cast<AudioClip>(clip));
  }

  /// The resident node as the template makes it: mixer, clip pool, then the manager.
  void Boot() {
    node = world->CreateNode("SoundMan", common);
    node->Add<SoundMixer>();
    node->Add<AudioClipPool>();
    man = node->Add<SoundMan>();
    Frame();
  }

  void Frame() {
    world->Step(kFrame);
    const auto block = RenderMix(*mixer, kFrame, 512);
    heard.insert(heard.end(), block.begin(), block.end());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Seconds(float s) { Frames(int(std::lround(s / kFrame))); }

  /// The peak of the last `seconds` heard.
  float RecentPeak(float seconds) const {
    const size_t n = std::min(heard.size(), size_t(seconds * 48000) * 2);
    return Peak(std::span(heard).last(n));
  }

  MainSystem::OptionConfig& Options() { return *store->GetSaveData<Save::Option>()->Config; }
  float GroupDb(const char* parameter) {
    float db = 0;
    EXPECT_TRUE(node->Get<SoundMixer>()->GetFloat(parameter, db));
    return db;
  }
};

}  // namespace virir::test
