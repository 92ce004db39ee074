#include "platform/audio/audio_device.h"

#include "engine/audio/audio_voice.h"
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace virir {
namespace {

std::shared_ptr<const AudioClip> Silence(int64_t frames) {
  return AudioClip::FromSamples("quiet", std::vector<float>(frames, 0.0f), 1).clip;
}

TEST(AudioDevice, WithoutDeviceReportsOnceAndRunsOnFrameTime) {
  // Override: the test launcher names the dummy driver in the environment.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
  Mixer mixer;
  AudioVoice voice(mixer);
  voice.SetClip(Silence(4800));
  voice.Play();
  std::vector<std::string> log;
  {
    AudioDevice device(mixer, [&](const std::string& line) { log.push_back(line); });
    EXPECT_FALSE(device.IsOpen());
    EXPECT_FALSE(mixer.IsDeviceDriven());
    mixer.Advance(0.05);
    EXPECT_EQ(voice.TimeSamples(), 2400);
  }
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("silence"), std::string::npos) << log[0];
}

// The dummy driver stands in for hardware: it opens everywhere and pulls on its own thread.
TEST(AudioDevice, OpenDeviceDrivesTheMixerUntilClosed) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  Mixer mixer;
  std::vector<std::string> log;
  {
    AudioDevice device(mixer, [&](const std::string& line) { log.push_back(line); });
    ASSERT_TRUE(device.IsOpen()) << (log.empty() ? "" : log[0]);
    EXPECT_TRUE(mixer.IsDeviceDriven());
  }
  EXPECT_FALSE(mixer.IsDeviceDriven());
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace virir
