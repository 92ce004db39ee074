/*
 * Plays generated clips through a mixer without a sound device and compares the output with values
 * worked out independently. Most tests follow one path: make a clip, give it to a voice, play,
 * then pull stereo blocks with RenderMix or move time alone with Advance. Clips hold mono sines or
 * ramps whose value at a given frame is known, so a lost, repeated or rescaled sample shows up at
 * its exact place. The last test instead calls Mix from a second thread while voices change, and
 * checks only that the output stays in range.
 */
#include "engine/audio/mixer.h"

#include "audio_test_data.h"
#include "engine/audio/audio_analysis.h"
#include "engine/audio/audio_voice.h"
#include "engine/audio/gain_ramp.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>

namespace virir {
namespace {

using test::Concat;
using test::MakeClip;
using test::Sine;

// 480 Hz has a period of exactly 100 samples at 48 kHz, so whole periods make seamless loops.
constexpr double kHz = 480;

// Same formula as Sine at 48 kHz, so it predicts a clip's samples without keeping them. It knows
// nothing of loops: callers wrap the frame unless the loop holds whole periods.
float SineAt(int64_t frame, double amplitude = 0.5) {
  return static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * kHz * frame / 48000));
}

// Mixed output has two floats per frame, so element i of the result is output frame i.
std::vector<float> Left(const std::vector<float>& stereo) {
  std::vector<float> out;
  for (size_t i = 0; i < stereo.size(); i += 2) out.push_back(stereo[i]);
  return out;
}

// click_at is the frame where FindClick should report a jump, or nullopt when the loop joins
// smoothly.
struct SeamCase {
  const char* label;
  int64_t loop_frames;
  std::optional<int64_t> click_at;
};

void PrintTo(const SeamCase& c, std::ostream* os) { *os << c.label; }

class LoopSeam : public testing::TestWithParam<SeamCase> {};

// Blocks of 512 do not divide the loop, so the seam falls inside a buffer.
TEST_P(LoopSeam, WrapsWithoutGapAndClicksOnlyWhenCutBadly) {
  const auto& param = GetParam();
  Mixer mixer;
  AudioVoice voice(mixer);
  voice.SetClip(MakeClip(Sine(kHz, 0.5, param.loop_frames)));
  voice.SetLoop(true);
  voice.Play();
  // 24000 frames make 46 full blocks of 512 and one shorter block.
  auto out = RenderMix(mixer, 0.5, 512);

  // The bad cut recurs at 9650, 14475 and 19300; the expected value is the first seam, counted in
  // frames and not in floats.
  EXPECT_EQ(FindClick(out), param.click_at);
  auto left = Left(out);
  for (int64_t i = 0; i < static_cast<int64_t>(left.size()); ++i) {
    ASSERT_NEAR(left[i], SineAt(i % param.loop_frames), 1e-6) << "frame " << i;
  }
  EXPECT_TRUE(voice.IsPlaying());
  // A loop of 4800 fits five times and ends at 0; one of 4825 fits four times and ends at 4700.
  EXPECT_EQ(voice.TimeSamples(), 24000 % param.loop_frames);
}

INSTANTIATE_TEST_SUITE_P(Mixer, LoopSeam,
                         testing::Values(SeamCase{"CutAtZeroCrossing", 4800, std::nullopt},
                                         // A quarter period on: the seam drops from a crest to 0.
                                         SeamCase{"CutAtCrest", 4825, 4825}),
                         [](const auto& info) { return std::string(info.param.label); });

// Where a split loop stands after `frames`, stepped one sample at a time.
int64_t SplitLoopPosition(int64_t frames, int64_t start, int64_t end) {
  int64_t position = 0;
  for (int64_t i = 0; i < frames; ++i) {
    // The end is exclusive: frame end - 1 is the last one heard. With 600 and 907 the region is
    // 307 frames long, so after 2000 frames the position is 600 + (2000 - 907) % 307 = 772.
    if (++position == end) position = start;
  }
  return position;
}

TEST(Mixer, SplitLoopPlaysIntroOnceThenRegion) {
  // Each sample tells its own index, so the output spells out the order of play.
  constexpr int64_t kLength = 1000, kStart = 600, kEnd = 907;
  std::vector<float> ramp;
  // Starting at 1 keeps zero out of the ramp, so silence cannot pass for the first sample. The top
  // value is 0.25, well below full scale, which lets the samples be compared exactly.
  for (int64_t i = 0; i < kLength; ++i) ramp.push_back(static_cast<float>(i + 1) / 4000);
  Mixer mixer;
  AudioVoice voice(mixer);
  voice.SetClip(MakeClip(ramp));
  voice.SetLoop(true);
  voice.SetLoopRegion(kStart, kEnd);
  voice.Play();
  auto left = Left(RenderMix(mixer, 2000.0 / 48000, 128));

  ASSERT_EQ(left.size(), 2000u);
  for (int64_t i = 0; i < 2000; ++i) {
    ASSERT_EQ(left[i], ramp[SplitLoopPosition(i, kStart, kEnd)]) << "output frame " << i;
  }
  EXPECT_EQ(voice.TimeSamples(), SplitLoopPosition(2000, kStart, kEnd));
  EXPECT_EQ(voice.LoopStartSamples(), kStart);
  EXPECT_EQ(voice.LoopEndSamples(), kEnd);

  // Turning the loop off lets the voice play through the region's end to the clip's end.
  voice.SetLoop(false);
  // From position 772 only 228 frames remain, so 1000 are enough to reach the clip's end. A voice
  // that still looped would be playing afterwards.
  RenderMix(mixer, 1000.0 / 48000);
  EXPECT_FALSE(voice.IsPlaying());
}

// Nothing is rendered here; only Advance moves the voice. The expected positions are counted frame
// by frame, so they do not share any wrapping arithmetic with the mixer: 668 after half a second,
// 806 after the further hour.
TEST(Mixer, AdvanceMovesALoopAsMixingWould) {
  constexpr int64_t kStart = 600, kEnd = 907;
  Mixer mixer;
  AudioVoice voice(mixer);
  voice.SetClip(MakeClip(std::vector<float>(1000, 0.1f)));
  voice.SetLoop(true);
  voice.SetLoopRegion(kStart, kEnd);
  voice.Play();
  mixer.Advance(0.5);
  EXPECT_EQ(voice.TimeSamples(), SplitLoopPosition(24000, kStart, kEnd));
  // This single step crosses the region's end more than half a million times.
  mixer.Advance(3600);  // an hour in one call
  EXPECT_EQ(voice.TimeSamples(), SplitLoopPosition(24000 + 3600 * 48000LL, kStart, kEnd));
  EXPECT_TRUE(voice.IsPlaying());
}

TEST(Mixer, ManyLoudVoicesNeverClip) {
  Mixer mixer;
  // The vector reallocates as it grows, so voices are moved while already playing and must keep
  // sounding afterwards.
  std::vector<AudioVoice> voices;
  for (int k = 0; k < 64; ++k) {
    voices.emplace_back(mixer);
    // Whole-number frequencies fit whole periods into the 48000 frames, so each loop is seamless.
    // The sines all start at phase 0 and rise together, and their sum is bounded only by 64 before
    // the master gain.
    voices.back().SetClip(MakeClip(Sine(60 + 17 * k, 1.0, 48000)));
    voices.back().SetLoop(true);
    voices.back().Play();
  }
  mixer.Master().SetVolumeDb(MixerGroup::kMaxDb);
  auto out = RenderMix(mixer, 2.0, 1024);

  EXPECT_LE(Peak(out), 1.0f);
  EXPECT_GT(RmsDb(out), -24.0);  // turned down, not silenced
}

// A limiter, not a clipper: past its attack, a loud sine comes out as the same sine, quieter.
TEST(Mixer, LimiterTurnsALoudVoiceDownWithoutSquashingIt) {
  Mixer mixer;
  mixer.Master().SetVolumeDb(4);
  AudioVoice voice(mixer);
  voice.SetClip(MakeClip(Sine(kHz, 1.0, 4800)));
  voice.SetLoop(true);
  voice.Play();
  auto left = Left(RenderMix(mixer, 0.5));

  EXPECT_LE(Peak(left), 1.0f);
  // Once settled, every sample has the same gain: a clipper would flatten the crests only.
  const double in_gain = std::pow(10.0, 4.0 / 20);  // 1.585
  // These start beyond any real ratio, so the first sample measured replaces both.
  double low = 1e9, high = 0;
  // The first quarter second is left out, to give the limiter time to settle.
  for (size_t i = left.size() / 2; i < left.size(); ++i) {
    const double in = in_gain * SineAt(i, 1.0);
    // Near a zero crossing the division would magnify tiny errors into large ratios.
    if (std::fabs(in) < 0.1) continue;
    low = std::min(low, left[i] / in);
    high = std::max(high, left[i] / in);
  }
  // Just reaching full scale would take a ratio of 1 / 1.585 = 0.631; staying under 0.6 puts the
  // crests below about 0.95.
  EXPECT_LT(high, 0.6);  // down by more than 4 dB
  EXPECT_LT((high - low) / high, 0.02);
}

// music_reads is what the group reports after clamping. Muting leaves it alone: a muted group
// still reads 0 dB while its gain is 0.
struct DbCase {
  const char* label;
  float master_db;
  float music_db;
  bool mute_master;
  bool mute_music;
  float music_reads;
  double gain;  // 10^(dB/20), worked out by hand
};

void PrintTo(const DbCase& c, std::ostream* os) { *os << c.label; }

class GroupVolume : public testing::TestWithParam<DbCase> {};

TEST_P(GroupVolume, ScalesVoicesDownTheTree) {
  const auto& c = GetParam();
  Mixer mixer;
  MixerGroup& music = mixer.Master().AddChild("BGM");
  mixer.Master().SetVolumeDb(c.master_db);
  music.SetVolumeDb(c.music_db);
  mixer.Master().SetMuted(c.mute_master);
  music.SetMuted(c.mute_music);
  // The group is looked up by name from the mixer, so this also covers finding a child of the
  // master.
  AudioVoice voice(mixer, mixer.FindGroup("BGM"));
  voice.SetClip(MakeClip(Sine(kHz, 0.25, 4800)));
  voice.SetLoop(true);
  voice.Play();

  auto out = RenderMix(mixer, 0.2);
  EXPECT_FLOAT_EQ(music.VolumeDb(), c.music_reads);
  // A sine's RMS is its amplitude over the square root of 2, so the quotient is the linear gain.
  // The 9600 frames hold 96 whole periods, which keeps the RMS free of a partial cycle. At +4 dB
  // the peak is about 0.4, still far from full scale.
  EXPECT_NEAR(Rms(out) / (0.25 / std::sqrt(2.0)), c.gain, 0.002);
}

INSTANTIATE_TEST_SUITE_P(
    MixerGroup, GroupVolume,
    testing::Values(DbCase{"UnitGain", 0, 0, false, false, 0, 1.0},
                    DbCase{"Minus6IsAboutHalf", 0, -6, false, false, -6, 0.50119},
                    DbCase{"NestedGroupsMultiply", -6, -6, false, false, -6, 0.25119},
                    DbCase{"Plus4", 0, 4, false, false, 4, 1.58489},
                    DbCase{"ClampedToPlus4", 0, 12, false, false, 4, 1.58489},
                    DbCase{"ClampedToMinus80", 0, -200, false, false, -80, 0},
                    DbCase{"Minus80IsSilence", -80, 0, false, false, 0, 0},
                    DbCase{"MutedParentSilencesChild", 0, 0, true, false, 0, 0},
                    DbCase{"MutedChild", 0, 0, false, true, 0, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// level is 0 for silence or 1 for full volume; each case maps it to its own control.
struct VolumeChange {
  const char* label;
  void (*change)(AudioVoice& voice, MixerGroup& group, float level);
};

void PrintTo(const VolumeChange& c, std::ostream* os) { *os << c.label; }

class VolumeRamp : public testing::TestWithParam<VolumeChange> {};

// The change lands on a crest, where a step would be loudest.
TEST_P(VolumeRamp, ChangesWithoutClick) {
  Mixer mixer;
  MixerGroup& group = mixer.Master().AddChild("SE");
  AudioVoice voice(mixer, &group);
  voice.SetClip(MakeClip(Sine(kHz, 0.5, 4800)));
  voice.SetLoop(true);
  voice.Play();
  // 4825 frames are 48 periods and a quarter, so the next sample due is the crest. Rendering them
  // as one block puts the change exactly there.
  auto out = RenderMix(mixer, 4825.0 / 48000, 4825);
  GetParam().change(voice, group, 0);
  auto faded = RenderMix(mixer, 0.1);
  // The faded stretch was 4800 frames, again whole periods, so the way back up starts on a crest
  // too.
  GetParam().change(voice, group, 1);
  auto back = RenderMix(mixer, 0.1);

  // Joined before the search, because a click would sit at the borders between the renders.
  auto all = Concat(Concat(out, faded), back);
  EXPECT_EQ(FindClick(all), std::nullopt);
  // Gone within the ramp, not at once.
  const std::span<const float> faded_span(faded);
  // 48 frames are one millisecond; the factor 2 turns frames into floats.
  EXPECT_GT(Peak(faded_span.subspan(0, 2 * 48)), 0.4f);
  // Compared with exactly zero: past the ramp's length nothing at all may remain, whichever
  // control was used.
  EXPECT_EQ(Peak(faded_span.subspan(2 * GainRamp::kFrames)), 0.0f);
  EXPECT_NEAR(Peak(std::span<const float>(back).subspan(2 * GainRamp::kFrames)), 0.5f, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Mixer, VolumeRamp,
    testing::Values(VolumeChange{"VoiceVolume", [](AudioVoice& v, MixerGroup&,
                                                   float level) { v.SetVolume(level); }},
                    VolumeChange{"GroupDb",
                                 [](AudioVoice&, MixerGroup& g, float level) {
                                   // The lowest setting has to mean a gain of exactly 0 here, not
                                   // merely a very small one.
                                   g.SetVolumeDb(level > 0 ? 0 : MixerGroup::kMinDb);
                                 }},
                    VolumeChange{"GroupMute", [](AudioVoice&, MixerGroup& g,
                                                 float level) { g.SetMuted(level == 0); }}),
    [](const auto& info) { return std::string(info.param.label); });

struct PauseCase {
  const char* label;
  bool whole_mixer;  // the game in the background, rather than one voice
};

void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.label; }

class PauseResume : public testing::TestWithParam<PauseCase> {};

TEST_P(PauseResume, HoldsPositionAndGoesOnFromTheSameSample) {
  const bool whole = GetParam().whole_mixer;
  Mixer mixer;
  AudioVoice voice(mixer);
  voice.SetClip(MakeClip(Sine(kHz, 0.5, 48000)));
  voice.Play();
  auto before = RenderMix(mixer, 0.1);
  ASSERT_EQ(voice.TimeSamples(), 4800);

  whole ? mixer.SetPaused(true) : voice.Pause();
  // Paused in the background is not ended; a voice paused on its own is not playing.
  EXPECT_EQ(voice.IsPlaying(), whole);
  // The whole stretch is checked from its first frame, so a pause leaves no fading tail.
  EXPECT_EQ(Peak(RenderMix(mixer, 0.5)), 0.0f);
  // Time can pass by mixing or by Advance; neither may move a paused voice.
  mixer.Advance(0.5);
  EXPECT_EQ(voice.TimeSamples(), 4800);
  whole ? mixer.SetPaused(false) : voice.Unpause();
  EXPECT_TRUE(voice.IsPlaying());

  auto after = Left(RenderMix(mixer, 0.1));
  for (size_t i = 0; i < after.size(); ++i) {
    // The first sample after resuming is already at full level, so there is no fade in either.
    ASSERT_NEAR(after[i], SineAt(4800 + i), 1e-6) << "frame " << i;
  }
  EXPECT_EQ(voice.TimeSamples(), 9600);
}

INSTANTIATE_TEST_SUITE_P(Mixer, PauseResume,
                         testing::Values(PauseCase{"Voice", false}, PauseCase{"Mixer", true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(AudioVoice, IsPlayingRightAfterPlayBeforeAnyMix) {
  Mixer mixer;
  AudioVoice voice(mixer);
  voice.Play();  // no clip: nothing to play
  EXPECT_FALSE(voice.IsPlaying());

  voice.SetClip(MakeClip(Sine(kHz, 0.5, 480)));
  // The earlier Play without a clip is not remembered: setting a clip does not start it.
  EXPECT_FALSE(voice.IsPlaying());
  voice.Play();
  EXPECT_TRUE(voice.IsPlaying());
  EXPECT_EQ(voice.TimeSamples(), 0);

  AudioVoice shots(mixer);
  // This voice has no clip of its own; a one-shot alone makes it count as playing, and Stop ends
  // that too.
  shots.PlayOneShot(voice.Clip());
  EXPECT_TRUE(shots.IsPlaying());
  shots.Stop();
  EXPECT_FALSE(shots.IsPlaying());
}

struct LineCase {
  const char* label;
  bool one_shot;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.label; }

class VoicedLine : public testing::TestWithParam<LineCase> {};

// A 0.5 s line at 30 frames a second: 15 frames of frame time, give or take rounding.
TEST_P(VoicedLine, EndsOnFrameTimeWithoutDevice) {
  Mixer mixer;
  AudioVoice voice(mixer);
  auto line = MakeClip(Sine(kHz, 0.5, 24000));
  if (GetParam().one_shot) {
    voice.PlayOneShot(line);
  } else {
    voice.SetClip(line);
    voice.Play();
  }
  // Each step is 1600 samples, so 14 steps reach 22400 of 24000. The fifteenth lands on the end
  // itself, where rounding may fall just short, hence the two further steps below.
  for (int frame = 0; frame < 14; ++frame) mixer.Advance(1.0 / 30);
  EXPECT_TRUE(voice.IsPlaying());
  mixer.Advance(1.0 / 30);
  mixer.Advance(1.0 / 30);
  EXPECT_FALSE(voice.IsPlaying());
  // A clip that has ended reads 0, not its length; a voice that only played a one-shot reads 0 as
  // well.
  EXPECT_EQ(voice.TimeSamples(), 0);
}

INSTANTIATE_TEST_SUITE_P(Mixer, VoicedLine,
                         testing::Values(LineCase{"Clip", false}, LineCase{"OneShot", true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(AudioVoice, OverlappingOneShotsAddUp) {
  Mixer mixer;
  AudioVoice voice(mixer);
  // 0.25 and the sums below are exact in binary, so the levels can be compared for equality.
  auto tick = MakeClip(std::vector<float>(1000, 0.25f));
  voice.PlayOneShot(tick);
  auto first = Left(RenderMix(mixer, 500.0 / 48000));
  voice.PlayOneShot(tick);
  voice.PlayOneShot(tick, 0.5f);
  auto rest = Left(RenderMix(mixer, 1500.0 / 48000));

  EXPECT_EQ(first[0], 0.25f);
  // 0.25 + 0.25 + 0.25 * 0.5. The first tick has 500 frames left at this point and the other two
  // have 1000.
  EXPECT_EQ(rest[0], 0.625f);    // all three
  EXPECT_EQ(rest[500], 0.375f);  // the first has ended
  EXPECT_EQ(rest[1000], 0.0f);
  EXPECT_FALSE(voice.IsPlaying());
}

TEST(AudioVoice, PositionReadAndSetInSecondsAndSamples) {
  std::vector<float> ramp;
  // Each sample has its own value, so one output sample is enough to tell where it was read from.
  for (int i = 0; i < 48000; ++i) ramp.push_back(static_cast<float>(i) / 96000);
  Mixer mixer;
  AudioVoice voice(mixer);
  voice.SetClip(MakeClip(ramp));

  voice.SetTimeSeconds(0.25);  // set while stopped: Play starts there
  EXPECT_EQ(voice.TimeSamples(), 12000);
  voice.Play();
  EXPECT_EQ(Left(RenderMix(mixer, 10.0 / 48000))[0], ramp[12000]);
  // Ten frames were rendered from 12000, and the position counts all of them.
  EXPECT_DOUBLE_EQ(voice.TimeSeconds(), 12010.0 / 48000);

  voice.SetTimeSamples(100);  // while playing: the next sample comes from there
  EXPECT_EQ(Left(RenderMix(mixer, 1.0 / 48000))[0], ramp[100]);

  voice.Play();  // again while playing: from the start
  EXPECT_EQ(voice.TimeSamples(), 0);
  voice.SetTimeSeconds(99);
  // Past the end, the position is held at the clip's length, one beyond the last sample; below, a
  // negative one is held at 0.
  EXPECT_EQ(voice.TimeSamples(), 48000);
  voice.SetTimeSamples(-5);
  EXPECT_EQ(voice.TimeSamples(), 0);
}

TEST(Mixer, DeviceDrivenPositionsFollowWhatWasMixed) {
  Mixer mixer;
  AudioVoice voice(mixer);
  voice.SetClip(MakeClip(Sine(kHz, 0.5, 48000)));
  voice.Play();
  mixer.SetDeviceDriven(true);
  mixer.Advance(0.5);  // the frame loop calls it anyway
  // While a device drives the mixer, Advance must not count, or the same time would pass twice.
  EXPECT_EQ(voice.TimeSamples(), 0);
  // 441 does not divide 4800, so the last block is short; the position still has to match the
  // frames rendered.
  RenderMix(mixer, 0.1, 441);
  EXPECT_EQ(voice.TimeSamples(), 4800);
  mixer.SetDeviceDriven(false);
  // With the device gone, Advance takes over from the mixed position: 4800 + 4800.
  mixer.Advance(0.1);
  EXPECT_EQ(voice.TimeSamples(), 9600);
}

// The audio thread mixes while the game thread makes, plays, changes and drops voices.
TEST(Mixer, MixesSafelyWhileGameThreadChangesVoices) {
  Mixer mixer;
  auto clip = MakeClip(Sine(kHz, 0.8, 2000));
  auto streamed = AudioClip::FromOggVorbis(
                      "streamed", test::EncodeOggVorbis(Sine(kHz, 0.8, 20000), 1, 48000), 0)
                      .clip;
  ASSERT_TRUE(streamed && streamed->IsStreamed());
  std::atomic<bool> done = false;
  // A plain float is enough: only the audio thread touches it until the join, and it is read after
  // that.
  float peak = 0;
  std::thread audio([&] {
    std::vector<float> buffer(2 * 256);
    while (!done) {
      mixer.Mix(buffer.data(), 256);
      peak = std::max(peak, Peak(buffer));
    }
  });
  std::vector<AudioVoice> voices;
  for (int i = 0; i < 3000; ++i) {
    // Adding comes before indexing, so the vector is never empty when its size is used as a
    // divisor.
    if (voices.size() < 16) voices.emplace_back(mixer);
    AudioVoice& v = voices[i % voices.size()];
    switch (i % 5) {
      case 0:
        // Both kinds of clip are used, so streams are opened and dropped during mixing as well.
        v.SetClip(i % 3 == 0 ? streamed : clip);
        v.Play();
        break;
      case 1:
        v.PlayOneShot(i % 4 == 1 ? streamed : clip);
        break;
      case 2:
        v.SetVolume((i % 7) / 6.0f);
        break;
      case 3:
        v.SetLoop(i % 2 == 0);
        break;
      case 4:
        // Erasing shifts the later voices down, so playing voices are moved as well as destroyed
        // while the other thread mixes.
        voices.erase(voices.begin() + (i % voices.size()));
        break;
    }
  }
  // The voices go before the flag is set, so the last of them are dropped under a running mix too.
  // The join then has to come before peak is read and the mixer is destroyed.
  voices.clear();
  done = true;
  audio.join();
  EXPECT_LE(peak, 1.0f);
}

}  // namespace
}  // namespace virir
