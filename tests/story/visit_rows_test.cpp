// The visit's set-up and its row steps in the real game, on test tables over the cooked content:
// which templates a visit builds, when a row's end check first runs, which rows play their voices,
// whose lines move the lips, the motions that may not be skipped, the rows whose command leaves the
// rest of their columns unapplied, and each personality term of an automatic branch.

#include "collections/telephone_table_man.h"
#include "engine/ui/button.h"
#include "flow/main_system.h"
#include "flow/player_man.h"
#include "presentation/character/animator_group.h"
#include "presentation/character/lip_controller.h"
#include "presentation/character/player_controller.h"
#include "presentation/sound/sound_man.h"
#include "save/save_data_manager.h"
#include "save/system_records.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_system.h"
#include "ui/localization.h"
#include "visit_game.h"

namespace virir::test {
namespace {

using State = VisitController::State;

const std::string kFadeIn =
    VisitLine("a", "フェードイン(黒)", "フェードしたら次へ", {{kVTime, "0.2"}});
const std::string kFadeOut =
    VisitLine("", "フェードアウト(黒)", "フェードしたら次へ", {{kVTime, "0.2"}});

TEST(VisitSetUp, TheManFollowsTheVisitsTypeTheRoomItsRowAndOnlyTheLetterVisitGetsTheLetter) {
  struct Case {
    const char* name;
    std::string id, type, room;
    const char* man;
    const char* built_room;
    bool letter;
  };
  const std::vector<Case> cases = {
      {"a monitoring visit", VisitGame::kVisitID, "監視クエ", "", "V_hm001", "r000", false},
      {"an ending", "menkai1_ID_0680", "エンディング", "", "V_hm011", "r000", false},
      {"another room", VisitGame::kVisitID, "監視クエ", "r001", "V_hm001", "r001", false},
      {"the letter's visit", "menkai1_ID_2015", "監視クエ", "", "V_hm001", "r000", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VisitGame v;
    v.Open({kFadeIn, TextLine("", "嗯。"), kFadeOut}, c.id, "", c.type, c.room);
    VisitController* vc = v.C();
    ASSERT_TRUE(vc->PlayerModel && vc->BackGroundModel) << v.ErrorText();
    EXPECT_EQ(vc->PlayerModel->Name(), c.man);
    EXPECT_EQ(vc->BackGroundModel->Name(), c.built_room);
    // Both stand beside the controller, under the scene's one parent.
    EXPECT_EQ(vc->PlayerModel->Parent(), vc->GetNode().Parent());
    EXPECT_EQ(vc->BackGroundModel->Parent(), vc->GetNode().Parent());
    EXPECT_EQ(bool(vc->LetterModel), c.letter);
    if (c.letter) {
      EXPECT_EQ(vc->LetterModel->Name(), "rv000_16_k");
      EXPECT_EQ(vc->LetterModel->Parent(), vc->BackGroundModel.Get());
      EXPECT_FLOAT_EQ(vc->LetterModel->LocalPosition().z, 0.2605477f);
    }
    EXPECT_EQ(v.ErrorText(), "");
  }
}

// Each row's body motion is loaded with its hair twin, "_h" for the first man and "_h1" for the
// second, beside its face and the five mouth shapes; the second man also settles his hair. The
// list keeps the names that the character's controller has, in the controller's order.
TEST(VisitSetUp, TheClipsOfEveryRowAreLoadedForTheMansOwnHair) {
  struct Case {
    const char* name;
    int chara;
    std::string type;
    const char* man;
    std::vector<std::string> loaded, not_loaded;
  };
  const std::vector<std::string> mouth = {"hm001_l001", "hm001_l002", "hm001_l003", "hm001_l004",
                                          "hm001_l005"};
  const std::vector<Case> cases = {
      {"the first man",
       0,
       "監視クエ",
       "V_hm001",
       {"nod", "nod_h", "f_smile_s"},
       {"nod_h1", "hm001_km0000_h"}},
      {"the second man",
       1,
       "監視クエ",
       "V_hm002",
       {"nod", "nod_h1", "f_smile_s", "hm001_km0000_h"},
       {"nod_h"}},
      {"the second man's ending", 1, "エンディング", "V_hm012", {"nod", "nod_h1"}, {"nod_h"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VisitGame v;
    const std::string n = std::to_string(c.chara + 1);
    const std::string id = "menkai" + n + "_ID_0101";
    // The game-wide state and the stored system record both name the character, as a continued
    // game's do: the visit table follows the record, the visit the game-wide state.
    MainSystem::Ins()->SetCharacterNoNow(c.chara);
    SaveDataManager* store = SaveDataManager::I();
    ASSERT_NE(store, nullptr);
    auto system = store->GetSaveData<Save::SystemData>();
    ASSERT_NE(system, nullptr);
    system->CharacterNoNow = c.chara;
    store->SetSaveData(system);
    v.Write("Data/05Visit/VisitTable" + n + "_menkai" + n + ".csv",
            {id + "," + c.type + "," + id + ",,,,名字,內容,Pure"});
    v.Write(
        "Data/05Visit/VisitEvent" + n + (c.type == "監視クエ" ? "_sp_" : "_ed_") + id + ".csv",
        {VisitLine("a", "", "-", {{kVBody, "nod"}, {kVFace, "f_smile_s"}}), TextLine("", "嗯。")});
    VisitTableMan* table = VisitTableMan::Ins();
    table->OnTriggerInitialize();
    table->ChangeVisitStateDebug(id, VisitTableMan::VisitState::CanRequest);
    ASSERT_TRUE(table->RequestVisit(id));
    ASSERT_TRUE(table->StartRequestVisit());
    ASSERT_TRUE(v.Until([&] { return v.C() && v.State() == State::ExecuteExcel; }));
    EXPECT_EQ(v.C()->PlayerModel->Name(), c.man);
    const AnimatorGroup* group = v.C()->PlayerModel->Get<AnimatorGroup>();
    ASSERT_NE(group, nullptr);
    const std::vector<std::string>& list = group->SetMotionNameList();
    auto has = [&](const std::string& clip) {
      return std::find(list.begin(), list.end(), clip) != list.end();
    };
    for (const std::string& clip : c.loaded) EXPECT_TRUE(has(clip)) << clip;
    for (const std::string& clip : mouth) EXPECT_TRUE(has(clip)) << clip;
    for (const std::string& clip : c.not_loaded) EXPECT_FALSE(has(clip)) << clip;
    EXPECT_EQ(v.ErrorText(), "");
  }
}

// A table that can't be read plays nothing: the scene goes back to the main menu and the visit
// stays requested for a later try, with the file and the fault on the log.
TEST(VisitSetUp, ABrokenTableLeavesTheVisitRequestedAndSaysWhy) {
  struct Case {
    const char* name;
    std::string type;  // "DL" reads a file of its own, which the test does not write
    std::vector<std::string> rows;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"a missing table", "DL", {kFadeIn}, "VisitEvent1_dl_menkai1_ID_0101: no such visit event"},
      {"a short row",
       "監視クエ",
       {kFadeIn, "b,zav,短"},
       "VisitEvent1_sp_menkai1_ID_0101:2: a visit event row needs 85 cells"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VisitGame v;
    v.Open(c.rows, VisitGame::kVisitID, "", c.type);
    ASSERT_TRUE(v.Until([&] { return v.Scene() == SceneMan::Scene::MainMenu; }));
    EXPECT_EQ(VisitTableMan::Ins()->GetVisitState(VisitGame::kVisitID),
              VisitTableMan::VisitState::Requested);
    EXPECT_NE(v.ErrorText().find(c.error), std::string::npos) << v.ErrorText();
  }
}

// A replay without an after-event is over once its last row has run, and the visit that was waiting
// is the request again: declining the replay's call must not complete that one in its place.
TEST(VisitSetUp, DecliningAReplaysCallLeavesTheWaitingVisitRequested) {
  VisitGame v;
  const std::string waiting = "menkai1_ID_0301", replay = "menkai1_ID_0302";
  auto row = [](const std::string& id) { return id + ",監視クエ," + id + ",,,,名字,內容,Pure"; };
  v.Write("Data/05Visit/VisitTable1_menkai1.csv", {row(waiting), row(replay)});
  for (const std::string& id : {waiting, replay})
    v.Write("Data/05Visit/VisitEvent1_sp_" + id + ".csv", {kFadeIn, kFadeOut});
  v.Write("Data/08Telephone/TelephoneTable1_TE1.csv", {"tel_test," + replay + ",,"});
  TelephoneTableMan::Ins()->SetDatData();
  VisitTableMan* table = VisitTableMan::Ins();
  table->OnTriggerInitialize();
  table->ChangeVisitStateDebug(waiting, VisitTableMan::VisitState::CanRequest);
  ASSERT_TRUE(table->RequestVisit(waiting));
  table->ChangeVisitStateDebug(replay, VisitTableMan::VisitState::Completed);
  table->StartGalleryVisit(replay);
  DialogController* d = nullptr;
  ASSERT_TRUE(v.Until([&] {
    return v.State() == State::Finish && (d = DialogSystem::GetLatestDialogController()) &&
           d->IsOpenAnimationEnd();
  })) << v.ErrorText();
  EXPECT_EQ(table->NowRequestID(), waiting);
  v.G().Tap(d->ButtonAt(1)->GetNode().Get<UiRect>()->ScreenBounds().Center());
  ASSERT_TRUE(v.Until([&] { return v.Scene() == SceneMan::Scene::MainMenu; }));
  EXPECT_EQ(table->GetVisitState(waiting), VisitTableMan::VisitState::Requested);
  EXPECT_EQ(table->NowRequestID(), waiting);
  EXPECT_EQ(v.ErrorText(), "");
}

// Rows whose end term asks for nothing end at their first end check, which comes on the frame
// after the row began: one row a frame.
TEST(VisitRows, ARowsEndCheckFirstRunsOnTheFrameAfterTheRowBegan) {
  VisitGame v;
  v.Open({VisitLine("a", "", "-"), VisitLine("", "", ""), VisitLine("", "", "-"),
          TextLine("", "到了。")});
  ASSERT_EQ(v.Row(), 0) << v.ErrorText();
  for (int row = 1; row <= 3; ++row) {
    v.Frames(1);
    EXPECT_EQ(v.Row(), row);
  }
}

// A command that needs its own condition installs it first: the row's end term then adds nothing.
TEST(VisitRows, AWaitEndsItsRowWhateverTheRowsEndTermAsks) {
  VisitGame v;
  v.Open({kFadeIn,
          VisitLine("", "待機", "タップすると次",
                    {{kVTime, "0.3"}, {kVSpeaker, "zav"}, {kVText, "嗯。"}, {kVTextDisp, "ON"}}),
          TextLine("", "好。"), kFadeOut});
  ASSERT_TRUE(v.Until([&] { return v.Row() == 1; })) << v.ErrorText();
  v.Seconds(0.2f);
  EXPECT_EQ(v.Row(), 1);
  EXPECT_TRUE(v.Until([&] { return v.Row() == 2; }, 12)) << "no press, and the wait is over";
}

// Voices play on the row that starts a group: never on the table's first row, nor on a second row
// of the same group.
TEST(VisitRows, OnlyTheRowThatStartsALaterGroupPlaysItsVoice) {
  VisitGame v;
  const VisitCells voice = {{kVVoice, "zududi_0001"}};
  v.Open({VisitLine("a", "", "-", voice), VisitLine("a", "", "-", voice),
          VisitLine("", "待機", "", {{kVTime, "0.3"}}), VisitLine("b", "", "-", voice),
          VisitLine("", "待機", "", {{kVTime, "5"}})});
  SoundMan* sound = SoundMan::Ins();
  ASSERT_NE(sound, nullptr);
  ASSERT_TRUE(v.Until([&] { return v.Row() == 2; }, 5)) << v.ErrorText();
  EXPECT_FALSE(sound->IsPlayVoice());
  ASSERT_TRUE(v.Until([&] { return v.Row() == 4; }, 60));
  v.Frames(2);
  EXPECT_TRUE(sound->IsPlayVoice());
  EXPECT_EQ(v.ErrorText(), "");
}

// The mouth moves with the character's own lines, by his short or his full name, and rests for
// anyone else's.
TEST(VisitRows, TheLipsMoveForTheCharactersLinesOnly) {
  // An empty speaker stands for his full name, which the game's texts hold.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"zav", true}, {"", true}, {"none", false}, {"player", false}};
  for (auto [speaker, moves] : cases) {
    VisitGame v;
    if (speaker.empty()) speaker = localization::GetInstance().getKey("yxk_cs_textReplace_zududi3");
    SCOPED_TRACE(speaker);
    v.Open({kFadeIn,
            VisitLine("", "", "タップすると次",
                      {{kVSpeaker, speaker},
                       {kVText, "嗯。"},
                       {kVTextDisp, "ON"},
                       {size_t(39), "l01"},
                       {size_t(40), "aiu"}}),
            kFadeOut});
    ASSERT_TRUE(v.Until([&] { return v.Row() == 1; })) << v.ErrorText();
    const LipController* lips = v.C()->PlayerModel->Get<LipController>();
    ASSERT_NE(lips, nullptr);
    EXPECT_EQ(lips->LipEnable(), moves);
    if (moves) {
      EXPECT_EQ(lips->LipSyncMotID, "l01");
      EXPECT_EQ(lips->LipSyncPattern, "aiu");
    }
  }
}

// A motion that may not be skipped plays to its end before a skippable one that a later row asks
// for, and holds the window's press back meanwhile.
TEST(VisitRows, ASkippableMotionWaitsBehindAProtectedOne) {
  VisitGame v;
  v.Open({kFadeIn, VisitLine("", "", "-", {{kVBody, "nod"}, {kVCanSkip, "禁止"}}),
          VisitLine("", "", "タップすると次",
                    {{kVBody, "think"}, {kVSpeaker, "zav"}, {kVText, "嗯。"}, {kVTextDisp, "ON"}}),
          kFadeOut});
  ASSERT_TRUE(v.Until([&] { return v.Row() == 2; })) << v.ErrorText();
  const AnimatorGroup* group = v.C()->PlayerModel->Get<AnimatorGroup>();
  ASSERT_NE(group, nullptr);
  v.Frames(3);
  EXPECT_EQ(group->CurrentBodyMotionName(), "nod");
  ASSERT_TRUE(v.Until([&] { return group->CurrentBodyMotionName() == "think"; }, 600));
  // Free again: the press turns the page.
  ASSERT_TRUE(v.Until([&] { return v.Message()->IsTextEnd(); }));
  v.TapWindow();
  EXPECT_TRUE(v.Until([&] { return v.Row() == 3; }, 10));
  EXPECT_EQ(v.ErrorText(), "");
}

// A junction, a dialog and the end of the visit: the command decides the row, and its text, its
// points and its flag are not applied.
TEST(VisitRows, JunctionDialogAndEndRowsApplyNoneOfTheirOtherColumns) {
  VisitGame v;
  MainSystem* ms = MainSystem::Ins();
  auto with = [](const std::string& text, const std::string& flag) {
    return VisitCells{{kVSpeaker, "zav"},   {kVText, text},     {kVTextDisp, "ON"},
                      {kVAccu3Kan, "感覚"}, {kVAccuFlag, flag}, {kVSE, "81"}};
  };
  VisitCells dialog = with("對話框的字", "PF_rows_dialog");
  dialog[kVUI] = "dia_1503";
  VisitCells jump = with("跳轉的字", "PF_rows_jump");
  jump[kVJunction] = "b";
  const float before = ms->Accum().Pers3Kan[1];
  v.Open({kFadeIn, VisitLine("", "UI", "", dialog), VisitLine("", "ジャンプ", "", jump),
          TextLine("x", "跳過的字"),
          VisitLine("b", "面会終了", "", with("結束的字", "PF_rows_end")),
          TextLine("", "之後的字")});
  DialogController* d = nullptr;
  ASSERT_TRUE(v.Until([&] {
    return (d = DialogSystem::GetLatestDialogController()) && d->IsOpenAnimationEnd();
  })) << v.ErrorText();
  EXPECT_EQ(v.Message()->ShownText().find("對話框的字"), std::string::npos);
  v.G().Tap(d->ButtonAt(0)->GetNode().Get<UiRect>()->ScreenBounds().Center());
  ASSERT_TRUE(v.Until([&] { return v.State() != State::ExecuteExcel; }, 120));
  EXPECT_EQ(v.Row(), 4);
  for (const char* text : {"對話框的字", "跳轉的字", "跳過的字", "結束的字", "之後的字"})
    EXPECT_EQ(v.Message()->ShownText().find(text), std::string::npos) << text;
  EXPECT_FLOAT_EQ(ms->Accum().Pers3Kan[1] - before, 0);
  for (const char* flag : {"PF_rows_dialog", "PF_rows_jump", "PF_rows_end"})
    EXPECT_FALSE(PlayerMan::Ins()->PlayerFlags().contains(flag)) << flag;
  ASSERT_TRUE(v.Until([&] { return v.Scene() == SceneMan::Scene::MainMenu; }));
  EXPECT_EQ(v.ErrorText(), "");
}

// Each term of a target is held against the leading value of its kind; the first target whose
// terms all hold is taken, else the last one without terms, else the first.
TEST(VisitBranches, AnAutomaticBranchHoldsEachTermAgainstItsLeadingValue) {
  using MS = MainSystem;
  struct Case {
    const char* name;
    VisitCells first, second;  // the terms of the two targets
    std::function<void(MS&)> arrange;
    std::string group;
  };
  const std::vector<Case> cases = {
      {"not provoking leads",
       {{56, "あおらない"}},
       {},
       [](MS& m) { m.AddAccumAction(MS::PersonaAction::NoProvoking, 50); },
       "g1"},
      {"provoking leads",
       {{56, "あおらない"}},
       {},
       [](MS& m) { m.AddAccumAction(MS::PersonaAction::Provoking, 50); },
       "g2"},
      {"doubt leads",
       {{56, "疑う"}},
       {},
       [](MS& m) { m.AddAccumAction(MS::PersonaAction::Doubt, 50); },
       "g1"},
      {"introvert leads",
       {{59, "内向"}},
       {},
       [](MS& m) { m.AddAccum2Kou(MS::Persona2Kou::Introvert, 50); },
       "g1"},
      {"extrovert leads",
       {{59, "内向"}},
       {},
       [](MS& m) { m.AddAccum2Kou(MS::Persona2Kou::Extrovert, 50); },
       "g2"},
      {"a type leads",
       {{60, "内向感覚"}},
       {},
       [](MS& m) {
         // The type follows the shares of the leading function and orientation.
         m.AddAccum3Kan(MS::Persona3Kan::Sensation, 50);
         m.AddAccum2Kou(MS::Persona2Kou::Introvert, 50);
       },
       "g1"},
      {"ending B leads",
       {{64, "B"}},
       {},
       [](MS& m) { m.AddEndingPoint(MS::EndingPoint::B, 50); },
       "g1"},
      {"both terms must hold",
       {{55, "感情"}, {64, "B"}},
       {},
       [](MS& m) {
         m.AddAccum3Kan(MS::Persona3Kan::Emotion, 50);
         m.AddEndingPoint(MS::EndingPoint::C, 50);
       },
       "g2"},
      {"none holds and every target has a term",
       {{55, "感情"}},
       {{55, "直観"}},
       [](MS& m) { m.AddAccum3Kan(MS::Persona3Kan::Sensation, 50); },
       "g1"},
      {"a flag that is cleared",
       {{kVFlag, "PF_rows_cleared"}},
       {},
       [](MS&) { PlayerMan::Ins()->OnPlayerFlag("PF_rows_cleared", false); },
       "g2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VisitGame v;
    c.arrange(*MainSystem::Ins());
    VisitCells first = c.first, second = c.second;
    first[kVTarget] = "g1";
    second[kVTarget] = "g2";
    v.Open({kFadeIn, VisitLine("", "", "-"), VisitLine("", "分岐", ""),
            VisitLine("", "分岐先", "", first), VisitLine("", "分岐先", "", second),
            TextLine("g1", "一"), kFadeOut, TextLine("g2", "二"), kFadeOut});
    ASSERT_TRUE(v.Until([&] { return v.C()->GroupID == "g1" || v.C()->GroupID == "g2"; }, 60))
        << v.ErrorText();
    EXPECT_EQ(v.C()->GroupID, c.group);
  }
}

// A choice adds the points of the chosen target before it jumps; an automatic branch adds them
// after the first row of the target's group has run. A branch that opens that group sees the
// difference: emotion (one point against sensation's half) leads only once the points are in.
TEST(VisitBranches, AChoiceAddsItsPointsBeforeTheJumpAnAutomaticBranchAfter) {
  for (const std::string command : {"固定選択", "分岐"}) {
    SCOPED_TRACE(command);
    VisitGame v;
    MainSystem::Ins()->AddAccum3Kan(MainSystem::Persona3Kan::Sensation, 0.5f);
    v.Open({kFadeIn, VisitLine("", "", "-"), VisitLine("", command, ""),
            VisitLine("", "分岐先", "", {{kVText, "好"}, {kVTarget, "c"}, {kVAccu3Kan, "感情"}}),
            VisitLine("", "分岐先", "", {{kVText, "不好"}, {kVTarget, "c"}, {kVAccu3Kan, "感情"}}),
            VisitLine("c", "分岐", ""),
            VisitLine("", "分岐先", "", {{kV3Kan, "感情"}, {kVTarget, "moved"}}),
            VisitLine("", "分岐先", "", {{kVTarget, "still"}}), TextLine("moved", "一"), kFadeOut,
            TextLine("still", "二"), kFadeOut});
    if (command == "固定選択") {
      ASSERT_TRUE(v.Until([&] { return v.Choice("好") != nullptr; })) << v.ErrorText();
      v.TapChoice("好");
    }
    ASSERT_TRUE(v.Until([&] { return v.C()->GroupID == "moved" || v.C()->GroupID == "still"; }))
        << v.ErrorText();
    EXPECT_EQ(v.C()->GroupID, command == "分岐" ? "still" : "moved");
  }
}

// A loop of every topic offers the ones not yet heard until none is left, then takes its exit.
TEST(VisitBranches, ALoopOfEveryTopicLeavesOnceEachHasBeenHeard) {
  VisitGame v;
  v.Open({kFadeIn, VisitLine("", "", "-"), VisitLine("loop", "周回分岐", ""),
          VisitLine("", "分岐先", "", {{kVText, "天氣"}, {kVTarget, "t1"}}),
          VisitLine("", "分岐先", "", {{kVText, "晚餐"}, {kVTarget, "t2"}}),
          VisitLine("", "周回終了", "", {{kVTarget, "out"}}), TextLine("t1", "天氣很好。"),
          VisitLine("", "ジャンプ", "", {{kVJunction, "loop"}}), TextLine("t2", "吃了麵。"),
          VisitLine("", "ジャンプ", "", {{kVJunction, "loop"}}), TextLine("out", "都聊過了。"),
          kFadeOut});
  for (const char* topic : {"晚餐", "天氣"}) {
    SCOPED_TRACE(topic);
    ASSERT_TRUE(v.Until([&] {
      return v.C()->GroupID == "loop" && v.Choice(topic) && v.Choice(topic)->Button->Interactable();
    })) << v.ErrorText();
    v.TapChoice(topic);
    ASSERT_TRUE(v.Until([&] { return v.C()->GroupID != "loop"; }, 10));
    auto back = [&] { return v.C()->GroupID == "loop" || v.C()->GroupID == "out"; };
    for (int i = 0; i < 6 && !back(); ++i) {
      ASSERT_TRUE(v.Until([&] { return v.Message()->IsTextEnd(); }));
      v.TapWindow();
      v.Frames(3);
    }
  }
  EXPECT_EQ(v.C()->GroupID, "out");
  EXPECT_TRUE(v.C()->BranchLoopList.empty());
  EXPECT_EQ(v.ErrorText(), "");
}

}  // namespace
}  // namespace virir::test
