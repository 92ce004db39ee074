#include "sound_fixture.h"

#include "presentation/character/voice_sync.h"
#include "presentation/sound/voice_controller.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

using Chara = UIDef::Chara;

struct VoiceGame : SoundGame {
  VoiceSync* sync = nullptr;
  std::vector<std::string> vowels;  // what the lip sync raised
  VoiceGame() {
    Tables("0,,,Stop,None,,None,0,0,ALLSTOP,-1,0\n", "0,,,Stop,None,,None,0,0,,,ALLSTOP,-1\n");
    for (const char* path : {"Sound/VO/01/z_1", "Sound/VO/02/d_1", "Sound/VO/03/vop_1",
                             "Sound/VO/04/vok_1", "Sound/VO/01/vop_1", "Sound/VO/02/sample"})
      Clip(path, 0.3);
    Boot();
    // The lip sync of the scene, with a track for one clip: a step "a", then "o".
    sync = world->CreateNode("Sync")->Add<VoiceSync>();
    sync->VowelDataList.Add({"z_1", std::vector<std::optional<std::string>>{"a", "o"}});
    sync->OnTalkUpdate.Add([this](const std::string& v) { vowels.push_back(v); });
  }
  /// The clips loaded so far, in the order the sources were handed them.
  std::vector<std::string> Loaded() {
    std::vector<std::string> out;
    for (const auto& v : man->Voices())
      if (v->Source().clip) out.push_back(v->Source().clip->Name());
    return out;
  }
};

TEST(VoicePlayback, FindsTheFolderByPrefixOrByTheOrderedCharacter) {
  EXPECT_EQ(VoiceController::FolderOf("vop_1", std::nullopt), "03");
  EXPECT_EQ(VoiceController::FolderOf("vok_1", std::nullopt), "04");
  EXPECT_EQ(VoiceController::FolderOf("vop_1", Chara::Zududi), "01");
  EXPECT_EQ(VoiceController::FolderOf("x", Chara::Duv), "02");
  std::string dir = "old";
  EXPECT_FALSE(VoiceController::VoicePrefixes().TryGetDir("voz", dir));
  EXPECT_EQ(dir, "");
}

TEST(VoicePlayback, PlaysTheListInTurnAndCallsBackOnceAtItsEnd) {
  VoiceGame g;
  g.main->SetCharacterNoNow(1);
  int ended = 0;
  SoundMan::RequestVoice([&] { ++ended; }, {"vop_1", "d_1"});
  EXPECT_TRUE(g.man->IsPlayVoice());
  g.Seconds(0.2f);
  EXPECT_EQ(g.Loaded(), std::vector<std::string>{"Sound/VO/03/vop_1"});
  g.Seconds(0.4f);
  EXPECT_TRUE(g.man->IsPlayVoice());
  g.Seconds(0.5f);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(g.man->IsPlayVoice());
}

TEST(VoicePlayback, AnOrderedListLoadsEveryClipFromThatCharactersFolder) {
  VoiceGame g;
  SoundMan::RequestVoice(Chara::Zududi, {"vop_1", "z_1"});
  g.Seconds(0.5f);
  g.Seconds(0.5f);
  std::vector<std::string> loaded;
  for (const auto& v : g.man->Voices())
    if (v->CurrentName() == "vop_1" || v->CurrentName() == "z_1")
      loaded.push_back(v->CurrentName());
  EXPECT_EQ(loaded.size(), 2u);
  EXPECT_FALSE(g.man->IsPlayVoice());
  EXPECT_TRUE(g.errors.empty()) << g.errors.front();  // vop_1 came from 01, which has it
}

TEST(VoicePlayback, AnEmptyNameEndsTheList) {
  VoiceGame g;
  int ended = 0;
  SoundMan::RequestVoice([&] { ++ended; }, {"z_1", "", "z_1"});
  g.Seconds(1.5f);
  EXPECT_EQ(ended, 1);
  // The lip sync followed the one clip that played, step by step.
  EXPECT_EQ(g.vowels, (std::vector<std::string>{"a", "o"}));
}

TEST(VoicePlayback, ANewListStopsTheOldOneFirst) {
  VoiceGame g;
  std::vector<std::string> order;
  SoundMan::RequestVoice([&] { order.push_back("old"); }, {"z_1"});
  g.Frame();
  SoundMan::RequestVoice([&] { order.push_back("new"); }, {"z_1"});
  EXPECT_EQ(order, std::vector<std::string>{"old"});
  EXPECT_TRUE(g.man->IsPlayVoice());
  g.Seconds(0.6f);
  EXPECT_EQ(order, (std::vector<std::string>{"old", "new"}));
}

TEST(VoicePlayback, ANewListAlsoReplacesAListThatTheStoppedOnesCallbackStarted) {
  VoiceGame g;
  std::vector<std::string> order;
  SoundMan::RequestVoice(
      [&] {
        order.push_back("old");
        SoundMan::RequestVoice([&] { order.push_back("chained"); }, {"z_1"});
      },
      {"z_1"});
  g.Frame();
  SoundMan::RequestVoice([&] { order.push_back("new"); }, {"d_1"});
  // Every callback runs once, and only the new list goes on.
  EXPECT_EQ(order, (std::vector<std::string>{"old", "chained"}));
  g.Frame();
  size_t busy = 0;
  for (const auto& v : g.man->Voices()) busy += v->IsBusy();
  EXPECT_EQ(busy, 1u);
  g.Seconds(0.6f);
  EXPECT_EQ(order, (std::vector<std::string>{"old", "chained", "new"}));
  EXPECT_FALSE(g.man->IsPlayVoice());
}

TEST(VoicePlayback, StopClearsItsStateBeforeTheCallbackRuns) {
  VoiceGame g;
  int calls = 0;
  bool playing_in_callback = true;
  SoundMan::RequestVoice(
      [&] {
        ++calls;
        playing_in_callback = g.man->IsPlayVoice();
        SoundMan::StopVoice();  // would recurse for ever if the state were still set
      },
      {"z_1", "z_1"});
  g.Frame();
  SoundMan::StopVoice();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(playing_in_callback);
  g.Seconds(0.6f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(g.RecentPeak(0.5f), 0);
  EXPECT_FALSE(g.sync->isActive);  // the mouth rests once the voices have stopped

  // StopVoice on silence does nothing at all.
  SoundMan::StopVoice();
  EXPECT_EQ(calls, 1);
}

TEST(VoicePlayback, ASourceWithAPendingClipIsNotTakenForTheNext) {
  VoiceGame g;
  SoundMan::RequestVoice({"z_1"});
  VoiceController* first = g.man->Voices()[0].Get();
  ASSERT_TRUE(first->IsPlayRequest());
  // A second list in the same frame stops the first, whose source is then still stopping.
  SoundMan::RequestVoice({"z_1"});
  EXPECT_EQ(first->CurrentState(), SoundControllerBase::State::Stop);
  EXPECT_TRUE(g.man->Voices()[1]->IsPlayRequest());
}

TEST(VoicePlayback, SampleVoicePlaysOnItsOwnSourceAndItsSlotIsFreedByAStop) {
  VoiceGame g;
  const size_t pool = g.man->Voices().size();
  SoundMan::PlaySampleVoice("sample", Chara::Duv);
  SoundMan::PlaySampleVoice("sample", Chara::Duv);  // ignored while one plays
  EXPECT_EQ(g.man->Voices().size(), pool + 1);
  EXPECT_FALSE(g.man->IsPlayVoice());
  g.Seconds(0.6f);
  EXPECT_FALSE(g.man->IsPlaySampleVoice());

  // A list's stop also stops a sample; the next sample still plays.
  SoundMan::PlaySampleVoice("sample", Chara::Duv);
  SoundMan::RequestVoice({"z_1"});
  g.Frame();
  SoundMan::StopVoice();
  EXPECT_FALSE(g.man->IsPlaySampleVoice());
  SoundMan::PlaySampleVoice("sample", Chara::Duv);
  EXPECT_TRUE(g.man->IsPlaySampleVoice());
  g.Frames(2);                                     // the stopped clips ramp down in the first
  EXPECT_NEAR(g.RecentPeak(kFrame), 0.5f, 0.01f);  // voices at level 4 are 0 dB
}

TEST(VoicePlayback, VoicesPauseWithTheGame) {
  VoiceGame g;
  SoundMan::RequestVoice({"z_1"});
  g.Frames(2);
  SoundMan::Pause();
  g.Seconds(1.0f);
  EXPECT_TRUE(g.man->IsPlayVoice());
  SoundMan::Resume();
  g.Seconds(0.6f);
  EXPECT_FALSE(g.man->IsPlayVoice());
}

}  // namespace
}  // namespace virir::test
