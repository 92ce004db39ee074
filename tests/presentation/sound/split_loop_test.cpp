/*
 * Plays music made of parts that are joined into one looping clip, and follows it from the request
 * to the mixed samples. Row 10 starts the loop and links to the first part, each part links to the
 * next until the chain returns to the first, and row 11 stops it. SplitGame boots the manager with
 * the parts that a test gives it.
 */
#include "sound_fixture.h"

#include "presentation/sound/bgm_controller.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

struct SplitGame : SoundGame {
  explicit SplitGame(std::string_view parts) {
    Tables("0,,,Stop,None,,None,0,0,ALLSTOP,-1,0\n",
           std::string("0,,,Stop,None,,None,0,0,,,ALLSTOP,-1\n"
                       "2,song,,,None,○,None,0,0,,,,3\n"
                       "3,song,,Stop,None,,Fade,0,0.5,,,,-1\n"
                       "10,,,,None,,Fade,1.0,0.5,,20,PLAY_BGMLOOP01,11\n"
                       "11,BGMLOOP01,,Stop,VolEnd,,Fade,0,1.0,,,STOP_BGMLOOP01,-1\n") +
               std::string(parts));
    Clip("Sound/BGM/song", 2.0);
    Clip("Sound/BGM/a", 1.5);
    Clip("Sound/BGM/b", 1.0);
    Clip("Sound/BGM/stereo", 1.0, 0.5f, 2);
    // Tables and clips must be in place before the manager is created.
    Boot();
  }
  // Null when no source is busy; with several, the first in the pool's order.
  BGMController* Playing() {
    for (const auto& b : man->BGMs())
      if (b->IsBusy()) return b.Get();
    return nullptr;
  }
};

// Only the start of each clip is used: 48000 of the 72000 samples in a, 24000 of the 48000 in b.
// Every length is a multiple of the tone's 100-sample period, so the wave runs on in phase across
// each join and from the end to the start.
constexpr std::string_view kRing =
    "20,a,,,None,,None,0,0,48000,21,,-1\n"
    "21,b,,,None,,None,0,0,24000,22,,-1\n"
    "22,a,,,None,,None,0,0,48000,20,,-1\n";

TEST(SplitLoop, JoinsTheStartsOfItsPartsIntoOneLoopKeptInThePool) {
  SplitGame g(kRing);
  SoundMan::RequestBGM(10, nullptr);
  BGMController* source = g.Playing();
  ASSERT_TRUE(source);
  g.Frame();
  const auto& clip = source->Source().clip;
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "BGMLOOP01");
  EXPECT_EQ(clip->LengthSamples(), 120000);  // 1 s + 0.5 s + 1 s
  EXPECT_EQ(clip->Samples().size(), 120000u);
  EXPECT_TRUE(source->Source().loop);
  EXPECT_TRUE(AudioClipPool::Ins()->IsCachedBGM("BGMLOOP01"));

  // It plays round its seam without a click.
  g.Seconds(3.5f);
  EXPECT_FALSE(FindClick(std::span(g.heard).last(48000 * 2)));
  EXPECT_NEAR(g.RecentPeak(0.5f), 0.5f * kLevel4, 0.01f);

  // Asked again, the loop stops through its stop row and the kept clip starts on another source.
  SoundMan::RequestBGM(10, nullptr);
  EXPECT_EQ(source->CurrentData().id, 11);
  BGMController* again = nullptr;
  for (const auto& b : g.man->BGMs())
    if (b.Get() != source && b->IsPlayRequest()) again = b.Get();
  ASSERT_TRUE(again);
  g.Frame();
  EXPECT_EQ(again->Source().clip, clip);
}

TEST(SplitLoop, StopsThroughItsOwnRowOnTheAllStop) {
  SplitGame g(kRing);
  SoundMan::RequestBGM(2, nullptr);
  SoundMan::RequestBGM(10, nullptr);
  g.Seconds(1.0f);
  SoundMan::RequestStopBGM();
  EXPECT_FALSE(g.man->SplitBGMCommandData());
  int stop_rows = 0;
  for (const auto& b : g.man->BGMs()) stop_rows += b->CurrentData().id == 11;
  EXPECT_EQ(stop_rows, 1);
  // Longer than the slower of the two fades, 1.0 s in row 11 against 0.5 s in row 3.
  g.Seconds(1.2f);
  EXPECT_FALSE(g.Playing());
  EXPECT_EQ(g.RecentPeak(kFrame), 0);
}

TEST(SplitLoop, BrokenChainsAreReportedAndPlayNothing) {
  struct Case {
    const char* label;
    const char* parts;
  };
  for (const Case& c : {
           Case{"a chain that never returns",
                "20,a,,,None,,None,0,0,48000,21,,-1\n"
                "21,b,,,None,,None,0,0,24000,21,,-1\n"},
           Case{"a part that is no row", "20,a,,,None,,None,0,0,48000,29,,-1\n"},
           Case{"a part without a clip", "20,none,,,None,,None,0,0,48000,20,,-1\n"},
           Case{"a part longer than its clip", "20,b,,,None,,None,0,0,48001,20,,-1\n"},
           Case{"no length at all", "20,b,,,None,,None,0,0,,20,,-1\n"},
           Case{"mono and stereo",
                "20,a,,,None,,None,0,0,48000,21,,-1\n"
                "21,stereo,,,None,,None,0,0,4800,20,,-1\n"},
       }) {
    SCOPED_TRACE(c.label);
    SplitGame g(c.parts);
    // Reports from the boot must not count: the request has to give exactly one, even after two
    // frames.
    g.errors.clear();
    SoundMan::RequestBGM(10, nullptr);
    g.Frames(2);
    EXPECT_FALSE(g.Playing());
    EXPECT_FALSE(g.man->SplitBGMCommandData());
    EXPECT_EQ(g.errors.size(), 1u);
  }
}

TEST(SplitLoop, ForceStopDropsTheLoopAtOnce) {
  SplitGame g(kRing);
  SoundMan::RequestBGM(10, nullptr);
  g.Seconds(0.5f);
  SoundMan::ForceStopBGM();
  EXPECT_FALSE(g.man->SplitBGMCommandData());
  // Two frames are far shorter than the 1.0 s fade of row 11, so silence here means that the loop
  // did not fade out.
  g.Frames(2);
  EXPECT_FALSE(g.Playing());
  EXPECT_EQ(g.RecentPeak(kFrame), 0);
}

}  // namespace
}  // namespace virir::test
