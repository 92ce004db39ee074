/*
 * Builds clips from encoded Ogg Vorbis and from raw samples, and checks that both come out at the
 * mixer's 48 kHz with pitch, length and channels intact. Test signals are generated and encoded on
 * the spot, then judged by measures that survive lossy coding: crossing counts and signal
 * strength. Input that cannot be played must give no clip and a message with the reason.
 */
#include "engine/audio/audio_clip.h"

#include "audio_test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace virir {
namespace {

// Rising zero crossings of one channel per second of audio: the frequency, give or take one.
double RisingCrossingsPerSecond(const AudioClip& clip, int channel) {
  int crossings = 0;
  for (int64_t i = 1; i < clip.LengthSamples(); ++i) {
    // A sample of exactly zero counts as already risen, so a wave that touches zero on its way up
    // is counted once.
    if (clip.At(i - 1, channel) < 0 && clip.At(i, channel) >= 0) ++crossings;
  }
  return crossings / clip.LengthSeconds();
}

struct OggCase {
  int channels;
  int sample_rate;
};

// GoogleTest finds this overload by the argument's type and uses it to describe a failing case in
// words.
void PrintTo(const OggCase& c, std::ostream* os) {
  *os << c.channels << " channel(s) at " << c.sample_rate << " Hz";
}

class OggDecode : public testing::TestWithParam<OggCase> {};

// The left channel carries 480 Hz and the right 960 Hz, so a swap or a mix-down shows.
TEST_P(OggDecode, DecodesToMixerRateKeepingPitchAndLength) {
  const auto [channels, rate] = GetParam();
  std::vector<float> samples;
  for (int i = 0; i < rate; ++i) {
    for (int c = 0; c < channels; ++c) {
      // Samples are interleaved, one per channel for each moment; the factor c + 1 gives 480 Hz on
      // the first channel and 960 Hz on the second.
      samples.push_back(0.5f * std::sin(2 * std::numbers::pi * 480 * (c + 1) * i / rate));
    }
  }
  auto ogg = test::EncodeOggVorbis(samples, channels, rate);

  auto result = AudioClip::FromOggVorbis("music/theme", ogg);
  ASSERT_TRUE(result) << result.error;
  const AudioClip& clip = *result.clip;
  EXPECT_EQ(clip.Name(), "music/theme");
  EXPECT_EQ(clip.Channels(), channels);
  EXPECT_EQ(clip.LengthSamples(), 48000);  // one second whatever the file's rate
  EXPECT_DOUBLE_EQ(clip.LengthSeconds(), 1.0);
  for (int c = 0; c < channels; ++c) {
    // A wave may be cut at either end of the clip and lossy coding can shift a crossing, hence the
    // margin of two.
    EXPECT_NEAR(RisingCrossingsPerSecond(clip, c), 480.0 * (c + 1), 2) << "channel " << c;
  }
  // A 0.5 sine has an RMS of 0.354; lossy coding moves it a little.
  double sum = 0;
  // Both channels have the same amplitude, so one sum over all samples serves mono and stereo
  // alike.
  for (float v : clip.Samples()) sum += v * v;
  EXPECT_NEAR(std::sqrt(sum / clip.Samples().size()), 0.354, 0.02);
}

// Files at 48000 Hz already have the mixer's rate; 44100 and 22050 have to be resampled, by an
// uneven and a more than twofold ratio.
INSTANTIATE_TEST_SUITE_P(AudioClip, OggDecode,
                         testing::Values(OggCase{1, 48000}, OggCase{2, 48000}, OggCase{1, 44100},
                                         OggCase{2, 22050}));

TEST(AudioClip, ResamplesLinearlyFromSamples) {
  // 24 kHz doubles: every other output sample lies half way; the last holds the final value.
  auto result = AudioClip::FromSamples("ramp", {0.0f, 1.0f, 0.0f}, 1, 24000);
  ASSERT_TRUE(result) << result.error;
  std::vector<float> got(result.clip->Samples().begin(), result.clip->Samples().end());
  // Three samples become six: 0 and 1 give 0.5 between them, 1 and 0 give 0.5 again, and the last
  // 0 has no successor and is repeated.
  EXPECT_EQ(got, (std::vector<float>{0, 0.5f, 1, 0.5f, 0, 0}));
  EXPECT_DOUBLE_EQ(result.clip->LengthSeconds(), 6.0 / 48000);
}

TEST(AudioClip, TurnsNonFiniteSamplesIntoSilence) {
  // With two channels these are the frames (0.25, NaN) and (infinity, -0.25), so the bad values
  // sit at At(0, 1) and At(1, 0), and their finite neighbours must be left alone.
  auto result = AudioClip::FromSamples("bad", {0.25f, NAN, INFINITY, -0.25f}, 2);
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(result.clip->LengthSamples(), 2);
  EXPECT_EQ(result.clip->At(0, 1), 0.0f);
  EXPECT_EQ(result.clip->At(1, 0), 0.0f);
  EXPECT_EQ(result.clip->At(1, 1), -0.25f);
}

struct BadInput {
  // Also becomes the end of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* label;
  // A function rather than the bytes, so that encoding happens when the test runs and not while
  // the cases are being registered.
  std::vector<std::byte> (*make)();
  const char* reason;  // part of the message
};

std::vector<std::byte> ValidOgg() {
  return test::EncodeOggVorbis(test::Sine(440, 0.5, 48000), 1, 48000);
}

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.label; }

class CorruptOgg : public testing::TestWithParam<BadInput> {};

TEST_P(CorruptOgg, YieldsAnErrorNamingTheFile) {
  auto result = AudioClip::FromOggVorbis("se/door.ogg", GetParam().make());
  EXPECT_FALSE(result);
  EXPECT_EQ(result.clip, nullptr);
  EXPECT_TRUE(result.error.starts_with("se/door.ogg: ")) << result.error;
  EXPECT_NE(result.error.find(GetParam().reason), std::string::npos) << result.error;
}

INSTANTIATE_TEST_SUITE_P(AudioClip, CorruptOgg,
                         testing::Values(BadInput{"Empty", [] { return std::vector<std::byte>{}; },
                                                  "empty"},
                                         BadInput{"NotOgg",
                                                  [] {
                                                    std::vector<std::byte> b(4000);
                                                    // Neighbouring bytes always differ by 37 modulo 256,
                                                    // so the mark OggS, with its two equal letters,
                                                    // cannot occur by chance.
                                                    for (size_t i = 0; i < b.size(); ++i)
                                                      b[i] = std::byte(i * 37 + 11);
                                                    return b;
                                                  },
                                                  "Ogg Vorbis"},
                                         BadInput{"CutInsideHeaders",
                                                  [] {
                                                    auto b = ValidOgg();
                                                    // A Vorbis stream opens with three header packets;
                                                    // 60 bytes end before the last of them, so the
                                                    // failure comes before any audio.
                                                    b.resize(60);
                                                    return b;
                                                  },
                                                  ""},
                                         BadInput{"DamagedAudioPage",
                                                  [] {
                                                    auto b = ValidOgg();
                                                    // Flipping bits in 64 bytes at the middle breaks the
                                                    // checksum of the page they lie in, while the
                                                    // headers at the front stay readable. The loader
                                                    // must report this and not return a clip with a gap.
                                                    for (size_t i = b.size() / 2;
                                                         i < b.size() / 2 + 64; ++i)
                                                      b[i] ^= std::byte{0x5a};
                                                    return b;
                                                  },
                                                  "damaged"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(AudioClip, RejectsSamplesItCannotPlay) {
  EXPECT_NE(AudioClip::FromSamples("a", {0, 0, 0}, 3).error.find("3 channels"), std::string::npos);
  EXPECT_NE(AudioClip::FromSamples("b", {}, 1).error.find("no samples"), std::string::npos);
  // Three samples do not divide into whole frames of two channels.
  EXPECT_FALSE(AudioClip::FromSamples("c", {0, 0, 0}, 2));
  // A rate of zero leaves the length in seconds undefined, so it is refused even though the sample
  // itself is fine.
  EXPECT_FALSE(AudioClip::FromSamples("d", {0}, 1, 0));
}

}  // namespace
}  // namespace virir
