// The lip sync on the real voice playback: the sound manager hands each clip's name to the
// scene's voice sync, which follows the clip's vowel track as the frames go by.

#include "presentation/character/voice_sync.h"

#include "../sound/sound_fixture.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

struct VoiceSyncGame : SoundGame {
  VoiceSync* sync = nullptr;
  std::vector<std::string> heard;
  VoiceSyncGame() {
    Tables("0,,,Stop,None,,None,0,0,ALLSTOP,-1,0\n", "0,,,Stop,None,,None,0,0,,,ALLSTOP,-1\n");
    Clip("Sound/VO/01/one", 1.0);
    Clip("Sound/VO/01/quiet", 1.0);
    Boot();
    sync = world->CreateNode("VoiceSync")->Add<VoiceSync>();
    // One second of 20 steps: a, i, u, e, o and again.
    VowelData one{"one", std::vector<std::optional<std::string>>{}};
    for (int i = 0; i < 20; ++i) one.vowels->push_back(std::string(1, "aiueo"[i % 5]));
    sync->VowelDataList.Add(one);
    sync->OnTalkUpdate.Add([this](const std::string& v) { heard.push_back(v); });
  }
};

TEST(VoiceSync, RaisesEveryStepOfThePlayingClipOnceAndInOrder) {
  VoiceSyncGame g;
  SoundMan::RequestVoice(UIDef::Chara::Zududi, {"one"});
  EXPECT_TRUE(g.sync->isActive);
  g.Seconds(1.1f);  // three frames of 1/30 s for every two steps: none is skipped
  std::string told;
  for (const std::string& v : g.heard) told += v;
  EXPECT_EQ(told, "aiueoaiueoaiueoaiueo");
  g.Frames(2);
  EXPECT_FALSE(g.man->IsPlayVoice());
  EXPECT_FALSE(g.sync->isActive);
}

TEST(VoiceSync, AStoppedVoiceOrAClipWithoutATrackRaisesNothingMore) {
  VoiceSyncGame g;
  SoundMan::RequestVoice(UIDef::Chara::Zududi, {"one"});
  g.Frames(6);
  const size_t before = g.heard.size();
  SoundMan::StopVoice();
  g.Frames(3);
  EXPECT_EQ(g.heard.size(), before);
  EXPECT_FALSE(g.sync->isActive);
  // A clip without a track leaves the sync as it was: inactive, with no track to follow.
  SoundMan::RequestVoice(UIDef::Chara::Zududi, {"quiet"});
  g.Frames(6);
  EXPECT_EQ(g.heard.size(), before);
  EXPECT_FALSE(g.sync->isActive);
}

}  // namespace
}  // namespace virir::test
