/*
 * Moves a test model's mouth in its two ways, by typed text and by voice steps, and reads back
 * which lip state was asked for. LipFixture puts the visit's request, the voice sync, the model
 * and the LipController into one world and runs a frame before a test begins. The text way enters
 * at ReceiveVowelsForText and depends on the enable switch, the pattern, the visit id and the
 * voice sync's isActive, while the voice way enters at ReceiveMotion. The last two tests leave the
 * mouth aside and check how vowel tracks are loaded and stored.
 */
#include "presentation/character/lip_controller.h"

#include "chara_fixture.h"
#include "core/nrbf_write.h"
#include "engine/scene/node.h"
#include "presentation/character/i_visit_request.h"
#include "presentation/character/voice_sync.h"

#include <thread>

namespace virir::test {
namespace {

constexpr int kLip = 3;

/// The visit table's request, as the test sets it.
class Services : public Component, public IVisitRequest {
 public:
  std::string visit_id;
  std::string NowRequestID() const override { return visit_id; }
};

struct LipFixture : CharaFixture {
  // Members are initialised in this order, after the base has made the world; chara must come
  // before group and lip, which are both taken from it.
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
      // Both names are read before the Step, so a change comes from this call alone and not from
      // the animator moving on.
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
  // The index starts at "a" and moves on before it is used: 我 gives i, 們 gives u, and 走 wraps
  // round to a.
  EXPECT_EQ(f.Type({"我", "、", "們", "走"}),
            (std::vector<std::string>{"hm001_l002", "-", "hm001_l003", "hm001_l001"}));
  f.Step(3);
  EXPECT_EQ(f.Mouth(), "hm001_l001");
  // Every second accepted character with Lipcnt 2; the index is never reset.
  f.lip->Lipcnt = 2;
  // From "a", 二 moves on to i and 四 to u. If "…" were counted, 三 would have moved the mouth
  // instead of 四.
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
  // An unknown vowel has the number -1, which is still appended to the set; an empty set falls
  // back to "l00".
  EXPECT_EQ(f.lip->MouthStateName("x"), "hm001_l01-1");
  f.lip->LipSyncMotID = "";
  EXPECT_EQ(f.lip->MouthStateName("u"), "hm001_l003");
}

TEST(LipController, AVoiceStepOpensTheMouthAtItsMiddleAndHoldsTheTextWay) {
  LipFixture f;
  f.lip->ReceiveMotion("o");
  EXPECT_EQ(f.group->CurrentLipMotionName(), "hm001_l005");
  f.Step();
  EXPECT_TRUE(f.group->FaceAnimator()->IsInTransition(kLip));
  // The state is entered at 0.5 and one frame of 0.1 s moves a 0.5 s state on by 0.2, which makes
  // 0.7.
  EXPECT_NEAR(f.group->FaceAnimator()->NextState(kLip).normalized_time, 0.5f + 0.1f / 0.5f, 1e-4);
  f.lip->ReceiveMotion("");  // a silent step keeps the mouth
  EXPECT_EQ(f.group->CurrentLipMotionName(), "hm001_l005");
  f.lip->SetLipEnable(true);
  f.lip->LipSyncPattern = "aa";
  f.sync->isActive = true;  // a voice with a track is playing
  EXPECT_EQ(f.Type({"說"}), std::vector<std::string>{"-"});
  f.sync->isActive = false;
  EXPECT_EQ(f.Type({"了"}), std::vector<std::string>{"hm001_l001"});
}

TEST(VoiceSync, ReadsTheCurrentCharactersTracksOnAWorker) {
  CharaFixture f;
  // "first" is あ, あ, "", お; the second of three has 302 steps.
  f.main->SetCharacterNoNow(1);
  f.WriteAsset("Data/Voice/VowelData02.bytes", CoreFixture("vowels.bytes"));
  VoiceSync* sync = f.world->CreateNode("VoiceSync")->Add<VoiceSync>();
  // The worker finishes in real time, not after a known number of frames, so the loop polls; the
  // cap turns a load that never ends into a failure.
  for (long i = 0; sync->VowelDataList.Data.empty() && i < 10'000'000; ++i) {
    f.Step();
    std::this_thread::yield();
  }
  ASSERT_EQ(sync->VowelDataList.Data.size(), 3u);
  EXPECT_EQ(sync->VowelDataList.Data[1].vowels->size(), 302u);
  sync->VoiceSet("first");
  EXPECT_TRUE(sync->isActive);
  sync->VoiceSet("no such clip");  // changes nothing
  EXPECT_EQ(sync->OldIndex(), -1);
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
