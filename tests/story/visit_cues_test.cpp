// What surrounds the character in a visit, on test tables in the real game over the cooked effects:
// effect rows step only the effect they name, the special terms hide and show him and hand the
// name choices on, and the automatic page turn waits for his voice and for each character's time.

#include "engine/anim/animator.h"
#include "engine/scene3d/particle_emitter.h"
#include "flow/main_system.h"
#include "presentation/character/costume_change.h"
#include "presentation/character/player_controller.h"
#include "presentation/sound/sound_man.h"
#include "story/visitation_event_controller.h"
#include "ui/text_replace.h"
#include "visit_game.h"

namespace virir::test {
namespace {

const std::string kFadeIn =
    VisitLine("a", "フェードイン(黒)", "フェードしたら次へ", {{kVTime, "0.2"}});
const std::string kFadeOut =
    VisitLine("", "フェードアウト(黒)", "フェードしたら次へ", {{kVTime, "0.2"}});

/// A row that waits a little while its effect cells act.
std::string EffectRow(const std::string& type, const std::string& number = "") {
  VisitCells cells{{kVTime, "0.3"}, {kVEffect, type}};
  if (!number.empty()) cells[kVEffectNum] = number;
  return VisitLine("", "待機", "", cells);
}

std::string TermRow(const std::string& term) {
  return VisitLine("", "待機", "", {{kVTime, "0.2"}, {kVSPTerm, term}});
}

void SetAutoPlay(bool on) {
  MainSystem* ms = MainSystem::Ins();
  const auto& o = ms->Option();
  ms->SetConfig(o.VolumeBGM, o.IsMuteBGM, o.VolumeSE, o.IsMuteSE, o.VolumeVoice, o.IsMuteVoice, on,
                o.IsNoSleep);
}

TEST(VisitCues, EffectRowsStepOnlyTheEffectTheyNameAndEndItOnlyWithoutANumber) {
  VisitGame v;
  v.Open({kFadeIn,
          EffectRow("INIT_Frosted00"),      // 1
          EffectRow("Frosted00", "1"),      // 2: Frosted01
          EffectRow("GlassBreak01", "2"),   // 3: names another effect
          EffectRow("END_Frosted00", "2"),  // 4: a number: removes nothing
          EffectRow("Frosted00", "3"),      // 5: Frosted03
          EffectRow("INIT_Frosted30"),      // 6: replaces the frost
          EffectRow("Frosted30", "1"),      // 7: Frosted21
          EffectRow("INIT_GlassBreak01"),   // 8
          EffectRow("GlassBreak01", "2"),   // 9: GlassBreak02
          EffectRow("END_GlassBreak01"),    // 10
          EffectRow("INIT_Stars01"),        // 11: in the room
          EffectRow("Stars01", "2"),        // 12: the first emitter plays
          EffectRow("END_Stars01", "1"),    // 13: stars end whatever the number
          kFadeOut});
  VisitController* c = v.C();
  // The effect's state once row `row` has run and its animator has stepped.
  auto at_row = [&](int row) {
    EXPECT_TRUE(v.Until([&] { return v.Row() == row; }, 120)) << "row " << row;
    v.Frames(3);
    Node* effect = c->EffectObject.Get();
    const Animator* anim = effect ? effect->GetInChildren<Animator>(true) : nullptr;
    return std::make_pair(effect ? effect->Name() : std::string(),
                          anim ? anim->CurrentState(0) : AnimStateInfo{});
  };
  EXPECT_EQ(at_row(1).first, "Frosted00");
  EXPECT_TRUE(at_row(2).second.IsName("Breath"));
  EXPECT_TRUE(at_row(3).second.IsName("Breath"));
  EXPECT_EQ(at_row(4).first, "Frosted00");
  EXPECT_TRUE(at_row(5).second.IsName("Clearing"));
  const auto frost30 = at_row(6);
  EXPECT_EQ(frost30.first, "Frosted30");
  EXPECT_EQ(c->EFFECTLAYER_CAM->FindChild("Frosted00"), nullptr);
  EXPECT_TRUE(at_row(7).second.IsName("Fogged"));
  EXPECT_EQ(at_row(8).first, "GlassBreak01");
  EXPECT_TRUE(at_row(9).second.IsName("Spread"));
  EXPECT_EQ(at_row(10).first, "");

  EXPECT_EQ(at_row(11).first, "Stars01");
  ASSERT_TRUE(c->EffectObject);
  EXPECT_EQ(c->EffectObject->Parent(), c->BackGroundModel.Get());
  const ParticleEmitter* burst = c->EffectObject->Get<ParticleEmitter>();
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->Count(), 0u);
  at_row(12);
  EXPECT_GT(burst->Count(), 0u);
  EXPECT_EQ(at_row(13).first, "");
  EXPECT_EQ(c->BackGroundModel->FindChild("Stars01"), nullptr);
  EXPECT_EQ(v.ErrorText(), "");
}

TEST(VisitCues, SpecialTermsHideAndShowHimAndHandTheNameChoicesOn) {
  VisitGame v;
  TextReplace* names = TextReplace::Ins();
  ASSERT_NE(names, nullptr);
  v.Open({kFadeIn, TermRow("hm001_off"), TermRow("hm001_on"), TermRow("zududiN_3"),
          TermRow("PL_H_2"),
          // Rows with no command and no end term go on at the first end check.
          VisitLine("", "", "", {{kVSPTerm, "zududiN_7"}}),
          VisitLine("", "", "", {{kVSPTerm, "hm002_off"}}), kFadeOut});
  const std::string nickname = names->Values().Reg_Chara1;
  const std::string address = names->Values().Reg_PL_H;
  CostumeChange* costume = v.C()->PlayerModel->Get<PlayerController>()->Costume();
  ASSERT_NE(costume, nullptr);
  ASSERT_TRUE(v.Until([&] { return v.Row() == 1; }));
  EXPECT_FALSE(costume->IsVisible());
  ASSERT_TRUE(v.Until([&] { return v.Row() == 2; }));
  EXPECT_TRUE(costume->IsVisible());
  ASSERT_TRUE(v.Until([&] { return v.Row() == 3; }));
  const std::string chosen = names->Values().Reg_Chara1;
  EXPECT_NE(chosen, nickname);
  ASSERT_TRUE(v.Until([&] { return v.Row() == 4; }));
  EXPECT_NE(names->Values().Reg_PL_H, address);
  // A number past the choices and a term of no one's are nothing.
  ASSERT_TRUE(v.Until([&] { return v.Row() == 7; }, 30));
  EXPECT_EQ(names->Values().Reg_Chara1, chosen);
  EXPECT_TRUE(costume->IsVisible());
  EXPECT_TRUE(v.Until([&] { return v.Scene() == SceneMan::Scene::MainMenu; }));
  EXPECT_EQ(v.ErrorText(), "");
}

TEST(VisitCues, TheAutomaticPageTurnWaitsForTheVoiceAndTwoSecondsForTheSecondCharacter) {
  {
    // The line is typed long before the voice ends; the wait counts only from the voice's end.
    VisitGame v;
    SetAutoPlay(true);
    v.Open(
        {kFadeIn,
         VisitLine(
             "b", "", "タップすると次",
             {{kVSpeaker, "zav"}, {kVText, "嗯。"}, {kVTextDisp, "ON"}, {kVVoice, "zududi_0001"}}),
         kFadeOut});
    ASSERT_TRUE(v.Until([&] { return v.Row() == 1 && SoundMan::Ins()->IsPlayVoice(); }))
        << v.ErrorText();
    ASSERT_TRUE(v.Until([&] { return !SoundMan::Ins()->IsPlayVoice(); }, 600));
    ASSERT_TRUE(v.Message()->IsTextEnd());
    v.Seconds(2.7f);
    EXPECT_EQ(v.Row(), 1);
    EXPECT_TRUE(v.Until([&] { return v.Row() == 2; }, 30));
    EXPECT_EQ(v.ErrorText(), "");
  }
  {
    // Whatever the setting, the second character's pages turn after 2 s.
    VisitGame v;
    SetAutoPlay(true);
    v.Open({kFadeIn, TextLine("", "嗯。"), TextLine("", "好。"), kFadeOut});
    MainSystem::Ins()->SetCharacterNoNow(1);
    ASSERT_TRUE(v.Until([&] { return v.Row() == 1 && v.Message()->IsTextEnd(); }));
    v.Seconds(1.8f);
    EXPECT_EQ(v.Row(), 1);
    EXPECT_TRUE(v.Until([&] { return v.Row() == 2; }, 20));
    MainSystem::Ins()->SetCharacterNoNow(0);
  }
}

TEST(VisitCues, ThePressThatTurnsALineDoesNotCompleteTheNextEventText) {
  VisitGame v;
  v.Open({kFadeIn, TextLine("", "嗯。"),
          VisitLine("", "イベント", "タップすると次",
                    {{kVText, "那天晚上，海上起了霧，燈塔整夜都亮著。"}}),
          kFadeOut});
  ASSERT_TRUE(v.Until([&] { return v.Row() == 1 && v.Message()->IsTextEnd(); })) << v.ErrorText();
  v.TapWindow();
  ASSERT_TRUE(v.Until([&] { return v.Row() == 2; }, 5));
  v.Frames(3);
  EXPECT_FALSE(v.C()->EventMessage->IsFinished());
  EXPECT_EQ(v.ErrorText(), "");
}

}  // namespace
}  // namespace virir::test
