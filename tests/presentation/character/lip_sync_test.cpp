#include "presentation/character/lip_controller.h"

#include "chara_fixture.h"
#include "core/nrbf_write.h"
#include "engine/scene/node.h"
#include "presentation/character/i_visit_request.h"
#include "presentation/character/i_voice_playback.h"
#include "presentation/character/voice_sync.h"

#include <thread>

namespace virir::test {
namespace {

constexpr int kLip = 3;

/// The sound manager's voice flag and the visit table's request, as the test sets them.
class Services : public Component, public IVoicePlayback, public IVisitRequest {
 public:
  bool playing = false;
  std::string visit_id;
  bool IsPlayVoice() const override { return playing; }
  std::string NowRequestID() const override { return visit_id; }
};

struct LipFixture : CharaFixture {
  Services* services = world->CreateNode("Services")->Add<Services>();
  VoiceSync* sync = world->CreateNode("VoiceSync")->Add<VoiceSync>();
  Node* chara = BuildModel();
  AnimatorGroup* group = Group(chara);
  LipController* lip = chara->Add<LipController>();
  std::vector<std::string> heard;

  LipFixture() {
    chara->SetActive(true);
    sync->OnTalkUpdate.Add([this](const std::string& v) { heard.push_back(v); });
    Step();
  }
  std::string Mouth() { return std::string(group->FaceAnimator()->CurrentState(kLip).name); }
  /// The mouth after each typed character, one frame apart ("-" where it is the same as before).
  std::vector<std::string> Type(const std::vector<std::string>& chars) {
    std::vector<std::string> out;
    for (const std::string& c : chars) {
      const std::string before = group->CurrentLipMotionName();
      lip->ReceiveVowelsForText(c);
      const std::string after = group->CurrentLipMotionName();
      out.push_back(after == before ? "-" : after);
      Step();
    }
    return out;
  }
};

TEST(LipController, TheTextWayStepsThroughThePatternFromItsSecondVowelAndSkipsPunctuation) {
  LipFixture f;
  f.lip->SetLipEnable(true);
  f.lip->LipSyncPattern = "aiu";
  EXPECT_EQ(f.Type({"我", "、", "們", "走"}),
            (std::vector<std::string>{"hm001_l002", "-", "hm001_l003", "hm001_l001"}));
  f.Step(3);
  EXPECT_EQ(f.Mouth(), "hm001_l001");
  // Every second accepted character with Lipcnt 2; the index is never reset.
  f.lip->Lipcnt = 2;
  EXPECT_EQ(f.Type({"一", "二", "…", "三", "四"}),
            (std::vector<std::string>{"-", "hm001_l002", "-", "-", "hm001_l003"}));
  // A count below one would divide by zero: it is reported and read as one.
  f.lip->Lipcnt = 0;
  EXPECT_EQ(f.Type({"五"}), std::vector<std::string>{"hm001_l001"});
  EXPECT_FALSE(f.errors.empty());
  // Switched off, or without a pattern, nothing moves.
  f.lip->SetLipEnable(false);
  EXPECT_EQ(f.Type({"六"}), std::vector<std::string>{"-"});
}

TEST(LipController, TheTextWayIsOffForVisitsFrom2006) {
  struct Case {
    const char* id;
    bool moves;
  } cases[] = {{"menkai1_ID_2015", false},
               {"menkai1_ID_2006", false},
               {"menkai1_ID_2005", true},
               {"", true},
               {"ID", true},
               {"menkai_2x06", true}};
  for (const Case& c : cases) {
    LipFixture f;
    f.services->visit_id = c.id;
    f.lip->SetLipEnable(true);
    f.lip->LipSyncPattern = "ao";
    EXPECT_EQ(f.Type({"好"})[0] != "-", c.moves) << c.id;
  }
}

TEST(LipController, MouthNamesUseTheSetAndTheVowelNumber) {
  LipFixture f;
  EXPECT_EQ(f.lip->MouthStateName("え"), "hm001_l004");
  f.lip->LipSyncMotID = "l01";
  EXPECT_EQ(f.lip->MouthStateName("o"), "hm001_l015");
  EXPECT_EQ(f.lip->MouthStateName("x"), "hm001_l01-1");
  f.lip->LipSyncMotID = "";
  EXPECT_EQ(f.lip->MouthStateName("u"), "hm001_l003");
}

TEST(VoiceSync, FollowsTheTrackOfTheVoiceThatPlaysAndHoldsTheTextWayMeanwhile) {
  LipFixture f;
  // Loaded from the character's asset on a worker: "first" is あ, あ, "", お.
  f.WriteAsset("Data/Voice/VowelData01.bytes", CoreFixture("vowels.bytes"));
  VoiceSync* sync = f.world->CreateNode("Late")->Add<VoiceSync>();
  for (long i = 0; sync->VowelDataList.Data.empty() && i < 10'000'000; ++i) {
    f.Step();
    std::this_thread::yield();
  }
  ASSERT_EQ(sync->VowelDataList.Data.size(), 3u);

  // The scene's own sync, with a track of 20 steps for a clip of 1 s.
  VowelData one{"one", std::vector<std::optional<std::string>>(20, "a")};
  for (int i = 0; i < 20; i += 2) (*one.vowels)[size_t(i)] = "o";
  f.sync->VowelDataList.Add(one);
  f.sync->VowelDataList.Add(sync->VowelDataList.Data[0]);
  f.services->playing = true;
  f.sync->VoiceSet("one");
  f.lip->SetLipEnable(true);
  f.lip->LipSyncPattern = "iu";
  f.dt = 0.12f;
  f.Step();  // 0.12 s: step 2
  EXPECT_TRUE(f.sync->isActive);
  EXPECT_EQ(f.Type({"說"}), std::vector<std::string>{"-"});  // the voice has the mouth
  EXPECT_EQ(f.Mouth(), "hm001_l005");
  f.Step(6);
  EXPECT_EQ(f.heard.size(), 8u);  // steps 2, 4, 7, 9, 12, 14, 16, 19: never one twice
  f.Step();
  EXPECT_FALSE(f.sync->isActive);  // past the track's end
  EXPECT_EQ(f.heard.size(), 8u);

  // A silent step raises an update that keeps the mouth; an unknown clip changes nothing.
  f.dt = 0.06f;
  f.sync->VoiceSet("first");
  f.Step();
  EXPECT_EQ(f.heard.back(), "あ");
  EXPECT_EQ(f.group->CurrentLipMotionName(), "hm001_l001");
  f.group->Play("hm001_l003", kLip);
  f.Step();
  EXPECT_EQ(f.heard.back(), "");
  EXPECT_EQ(f.group->CurrentLipMotionName(), "hm001_l003");
  f.sync->VoiceSet("no such clip");
  EXPECT_EQ(f.sync->OldIndex(), 2);
  // Voices stopped: no track, and with no voice playing the text way works again.
  f.sync->VoiceClear();
  f.services->playing = false;
  f.Step();
  EXPECT_FALSE(f.sync->isActive);
  f.lip->LipSyncPattern = "aa";
  EXPECT_EQ(f.Type({"了"}), std::vector<std::string>{"hm001_l001"});
}

TEST(VowelDataSet, AddReplacesTheTrackOfTheFirstOfThatName) {
  VowelDataSet set;
  set.Add({"a", std::vector<std::optional<std::string>>{"a"}});
  set.Add({"b", std::nullopt});
  set.Add({"a", std::vector<std::optional<std::string>>{"o", "o"}});
  ASSERT_EQ(set.Data.size(), 2u);
  EXPECT_EQ(set.Find("a")->vowels->size(), 2u);
  EXPECT_EQ(set.Find("c"), nullptr);
}

}  // namespace
}  // namespace virir::test
