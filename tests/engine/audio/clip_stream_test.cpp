// Streamed clips against the same file decoded whole: every way a voice plays must give the same
// samples, whether the ring is refilled, a loop wraps or the position is set by hand.

#include "audio_test_data.h"
#include "engine/audio/audio_analysis.h"
#include "engine/audio/audio_voice.h"
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

namespace virir {
namespace {

constexpr int64_t kFrames = 96000;  // two seconds: several rings' worth

// A rising chirp, different on each side, so that a frame out of place or a swapped channel shows.
std::vector<std::byte> ChirpOgg(int channels) {
  std::vector<float> samples;
  for (int64_t i = 0; i < kFrames; ++i) {
    const double t = static_cast<double>(i) / 48000;
    for (int c = 0; c < channels; ++c)
      samples.push_back(
          static_cast<float>(0.4 * std::sin(2 * std::numbers::pi * (200 * (c + 1) + 300 * t) * t)));
  }
  return test::EncodeOggVorbis(samples, channels, 48000);
}

struct Clips {
  std::shared_ptr<const AudioClip> whole, streamed;
};

Clips Load(int channels) {
  const auto ogg = ChirpOgg(channels);
  auto whole = AudioClip::FromOggVorbis("whole", ogg, INT64_MAX);
  auto streamed = AudioClip::FromOggVorbis("streamed", ogg, 0);
  EXPECT_TRUE(whole && streamed) << whole.error << streamed.error;
  return {whole.clip, streamed.clip};
}

// What a script hears: it plays a clip on a voice and renders, as a device would.
using Script =
    std::function<std::vector<float>(Mixer&, AudioVoice&, std::shared_ptr<const AudioClip>)>;

struct StreamCase {
  const char* label;
  int channels;
  Script script;
};

void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.label; }

class StreamedClip : public testing::TestWithParam<StreamCase> {};

TEST_P(StreamedClip, SoundsAsTheWholeDecode) {
  const StreamCase& c = GetParam();
  const Clips clips = Load(c.channels);
  ASSERT_TRUE(clips.streamed->IsStreamed());
  ASSERT_FALSE(clips.whole->IsStreamed());
  ASSERT_EQ(clips.streamed->LengthSamples(), clips.whole->LengthSamples());

  Mixer whole_mixer, streamed_mixer;
  AudioVoice whole_voice(whole_mixer), streamed_voice(streamed_mixer);
  const std::vector<float> expected = c.script(whole_mixer, whole_voice, clips.whole);
  const std::vector<float> got = c.script(streamed_mixer, streamed_voice, clips.streamed);
  ASSERT_EQ(got.size(), expected.size());
  ASSERT_GT(Peak(expected), 0.2f);  // the script does play something
  for (size_t i = 0; i < got.size(); ++i)
    ASSERT_NEAR(got[i], expected[i], 1e-5f) << "frame " << i / 2 << ", channel " << i % 2;
  EXPECT_EQ(streamed_voice.IsPlaying(), whole_voice.IsPlaying());
  EXPECT_EQ(streamed_voice.TimeSamples(), whole_voice.TimeSamples());
}

INSTANTIATE_TEST_SUITE_P(
    Mixer, StreamedClip,
    testing::Values(
        // To its end and on into silence, in blocks that do not divide the ring.
        StreamCase{"OnceToTheEnd", 2,
                   [](Mixer& m, AudioVoice& v, auto clip) {
                     v.SetClip(clip);
                     v.Play();
                     return RenderMix(m, 2.5, 700);
                   }},
        // An intro, then a region that wraps three times; its end is not a block's end.
        StreamCase{"AcrossLoopPoints", 2,
                   [](Mixer& m, AudioVoice& v, auto clip) {
                     v.SetClip(clip);
                     v.SetLoop(true);
                     v.SetLoopRegion(30011, 61003);
                     v.Play();
                     return RenderMix(m, 3.0, 512);
                   }},
        // Set by hand while playing: forward, back, and past the loop's end.
        StreamCase{"Seeks", 2,
                   [](Mixer& m, AudioVoice& v, auto clip) {
                     v.SetClip(clip);
                     v.SetLoop(true);
                     v.SetLoopRegion(10000, 80000);
                     v.Play();
                     auto out = RenderMix(m, 0.2, 480);
                     v.SetTimeSamples(71234);
                     out = test::Concat(out, RenderMix(m, 0.4, 480));
                     v.SetTimeSamples(1234);
                     out = test::Concat(out, RenderMix(m, 0.2, 480));
                     v.SetTimeSamples(90000);
                     return test::Concat(out, RenderMix(m, 0.2, 480));
                   }},
        // Frame time without a device moves the position; the stream picks up from there.
        StreamCase{"AfterFrameTime", 2,
                   [](Mixer& m, AudioVoice& v, auto clip) {
                     v.SetClip(clip);
                     v.Play();
                     m.Advance(0.75);
                     return RenderMix(m, 0.5, 512);
                   }},
        // Paused in the middle, then going on from the same sample.
        StreamCase{"PauseAndGoOn", 2,
                   [](Mixer& m, AudioVoice& v, auto clip) {
                     v.SetClip(clip);
                     v.Play();
                     auto out = RenderMix(m, 0.3, 512);
                     v.Pause();
                     out = test::Concat(out, RenderMix(m, 0.1, 512));
                     v.Unpause();
                     return test::Concat(out, RenderMix(m, 0.5, 512));
                   }},
        // Mono one-shots, two overlapping, on both sides.
        StreamCase{"MonoOneShots", 1,
                   [](Mixer& m, AudioVoice& v, auto clip) {
                     v.PlayOneShot(clip, 0.5f);
                     auto out = RenderMix(m, 0.4, 256);
                     v.PlayOneShot(clip, 0.5f);
                     return test::Concat(out, RenderMix(m, 2.0, 1024));
                   }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(AudioClip, StreamsLongFilesAtTheMixerRateOnly) {
  const auto ogg = ChirpOgg(1);
  EXPECT_TRUE(AudioClip::FromOggVorbis("long", ogg, kFrames).clip->IsStreamed());
  EXPECT_FALSE(AudioClip::FromOggVorbis("short", ogg, kFrames + 1).clip->IsStreamed());
  // Another rate is resampled, which needs the whole decode.
  const auto slow = test::EncodeOggVorbis(test::Sine(440, 0.5, 44100), 1, 44100);
  EXPECT_FALSE(AudioClip::FromOggVorbis("44k", slow, 0).clip->IsStreamed());

  const Clips clips = Load(2);
  EXPECT_TRUE(clips.streamed->Samples().empty());
  const std::vector<float> head = clips.streamed->DecodeHead(5000);
  ASSERT_EQ(head.size(), 10000u);
  for (size_t i = 0; i < head.size(); ++i) ASSERT_NEAR(head[i], clips.whole->Samples()[i], 1e-6f);
  EXPECT_EQ(clips.whole->DecodeHead(kFrames * 2).size(), size_t(kFrames * 2));
}

// A stream lives as long as a voice plays its clip: dropped clips do not pile up on the worker.
TEST(Mixer, LetsStreamsGoWithTheirClips) {
  const Clips clips = Load(2);
  Mixer mixer;
  {
    AudioVoice voice(mixer);
    for (int i = 0; i < 5; ++i) {
      voice.SetClip(clips.streamed);
      voice.Play();
      voice.PlayOneShot(clips.streamed);
      RenderMix(mixer, 0.05);
      voice.SetClip(nullptr);
    }
    RenderMix(mixer, 2.0, 4096);  // the one-shots end
  }
  RenderMix(mixer, 0.05);
  EXPECT_EQ(mixer.OpenStreams(), 0u);
}

}  // namespace
}  // namespace virir
