// The visit controller on test tables in the real game: rows in order, page turns by real presses,
// every branch kind, the points, the commands and end terms, and the broken tables that must
// neither hang nor crash.

#include "collections/telephone_table_man.h"
#include "engine/scene3d/light.h"
#include "engine/ui/button.h"
#include "flow/fade_manager.h"
#include "flow/main_system.h"
#include "flow/player_man.h"
#include "story/visitation_event_controller.h"
#include "ui/corner_button.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_system.h"
#include "ui/ui_man.h"
#include "visit_game.h"

namespace virir::test {
namespace {

using State = VisitController::State;
using VState = VisitTableMan::VisitState;

// The test tables start with a fade-in row, so in a running visit index 0 is this fade and the
// first row under test is index 1. It ends by itself after 0.2 s and needs no press.
const std::string kFadeIn =
    VisitLine("a", "フェードイン(黒)", "フェードしたら次へ", {{kVTime, "0.2"}});
const std::string kFadeOut =
    VisitLine("", "フェードアウト(黒)", "フェードしたら次へ", {{kVTime, "0.2"}});

// Presses the window until the row index has moved past `row`.
void PageOn(VisitGame& v, int row) {
  // One press may only complete the typing, so a single tap isn't enough to turn a page. Six tries
  // bound the loop, so a row that won't turn shows up in the caller's next check instead of
  // hanging here. The state is checked too, because the row index may stay put once the rows have
  // stopped running.
  for (int i = 0; i < 6 && v.Row() == row && v.State() == State::ExecuteExcel; ++i) {
    v.TapWindow();
    v.Frames(3);
  }
}

// Looks for part of the text shown so far, so a line still being typed is found only once those
// characters are out. Without a message window the answer is false.
bool Shows(VisitGame& v, const std::string& text) {
  return v.Message() && v.Message()->ShownText().find(text) != std::string::npos;
}

// Texts of the choices on screen, in the order in which the window holds them. Inactive entries
// are skipped, so the size tells how many are offered now. The message window must exist.
std::vector<std::string> ChoiceTexts(VisitGame& v) {
  std::vector<std::string> out;
  for (const auto& c : v.Message()->Choice())
    if (c.Object && c.Object->ActiveInTree()) out.push_back(c.Text->GetText());
  return out;
}

TEST(VisitPlay, RowsRunInOrderThePlayerPagesOnAndTheLastRowEndsTheVisit) {
  VisitGame v;
  v.Open({kFadeIn, TextLine("", "今天也來了啊。"), VisitLine("", "待機", "", {{kVTime, "0.5"}}),
          TextLine("", "那就坐吧。"), kFadeOut});
  // Indices count from 0, so 1 is the first text row. The error text is added to a failure, which
  // shows a table that didn't load properly.
  ASSERT_TRUE(v.Until([&] { return v.Row() == 1; })) << v.ErrorText();
  // The first press completes the typing; the next one turns the page.
  v.TapWindow();
  v.Frames(2);
  EXPECT_TRUE(v.Message()->IsTextEnd());
  // The press that completes the typing must not turn the page as well.
  EXPECT_EQ(v.Row(), 1);
  v.Seconds(0.3f);
  v.TapWindow();
  ASSERT_TRUE(v.Until([&] { return v.Row() == 2; }, 5));
  // The wait ends by itself after half a second.
  v.Seconds(0.2f);
  // Only 0.2 s of the row's 0.5 s have passed, so a wait that ended at once would be caught here.
  EXPECT_EQ(v.Row(), 2);
  ASSERT_TRUE(v.Until([&] { return v.Row() == 3; }, 40));
  ASSERT_TRUE(v.Until([&] { return v.Message()->IsTextEnd(); }));
  EXPECT_TRUE(Shows(v, "那就坐吧。"));
  PageOn(v, 3);
  ASSERT_TRUE(v.Until([&] { return v.Scene() == SceneMan::Scene::MainMenu; }));
  // Reaching the main menu isn't enough: the visit must be recorded as completed too.
  EXPECT_EQ(VisitTableMan::Ins()->GetVisitState(VisitGame::kVisitID), VState::Completed);
  EXPECT_EQ(v.Errors(), std::vector<std::string>{});
}

TEST(VisitPlay, AFixedChoiceOffersItsTargetsInReverseAndGoesToTheOneChosen) {
  VisitGame v;
  v.Open({kFadeIn, VisitLine("", "固定選択", ""),
          VisitLine("", "分岐先", "", {{kVText, "甲"}, {kVTarget, "ga"}}),
          VisitLine("", "分岐先", "", {{kVText, "乙"}, {kVTarget, "gb"}}),
          VisitLine("", "分岐先", "", {{kVText, "丙"}, {kVTarget, "gc"}}), TextLine("ga", "選了甲"),
          kFadeOut, TextLine("gb", "選了乙", "zav"), kFadeOut, TextLine("gc", "選了丙"), kFadeOut});
  ASSERT_TRUE(v.Until([&] { return ChoiceTexts(v).size() == 3; }));
  // The table lists 甲, 乙, 丙, and this kind of choice shows them from the last to the first. The
  // tap below goes by text, so it doesn't depend on that order.
  EXPECT_EQ(ChoiceTexts(v), (std::vector<std::string>{"丙", "乙", "甲"}));
  v.TapChoice("乙");
  ASSERT_TRUE(v.Until([&] { return v.C()->GroupID == "gb"; }, 10));
  // The choice row is 1, its targets are 2 to 4, "ga" and its fade are 5 and 6, so "gb" starts at
  // 7. An index of 5 would mean that the first target was taken.
  EXPECT_EQ(v.Row(), 7);
}

// A loop of three topics that ends after two have been heard; each topic jumps back to the loop.
TEST(VisitPlay, ALoopOfTwoRoundsTakesItsExitAfterTwoTopicsAndAddsEachPointOnce) {
  VisitGame v;
  MainSystem* ms = MainSystem::Ins();
  v.Open({kFadeIn, TextLine("", "想聊什麼？"), VisitLine("loop", "周回分岐(２回)", ""),
          VisitLine("", "分岐先", "", {{kVText, "星星"}, {kVTarget, "t1"}, {kVAccu3Kan, "感情"}}),
          VisitLine("", "分岐先", "", {{kVText, "海"}, {kVTarget, "t2"}, {kVAccu3Kan, "感情"}}),
          VisitLine("", "分岐先", "", {{kVText, "書"}, {kVTarget, "t3"}}),
          VisitLine("", "周回終了", "", {{kVTarget, "out"}}), TextLine("t1", "星星很遠。"),
          VisitLine("", "ジャンプ", "", {{kVJunction, "loop"}}), TextLine("t2", "海很深。"),
          VisitLine("", "ジャンプ", "", {{kVJunction, "loop"}}), TextLine("t3", "書很厚。"),
          VisitLine("", "ジャンプ", "", {{kVJunction, "loop"}}), TextLine("out", "聊夠了。"),
          kFadeOut});
  // Points are compared as a difference, so the value that the game starts with doesn't matter.
  const float before = ms->Accum().Pers3Kan[0];
  ASSERT_TRUE(v.Until([&] { return v.Row() == 1; })) << v.ErrorText();
  PageOn(v, 1);
  ASSERT_TRUE(v.Until([&] { return ChoiceTexts(v).size() == 3; }));
  // Unlike the fixed choice, the loop offers its topics in table order.
  EXPECT_EQ(ChoiceTexts(v), (std::vector<std::string>{"星星", "海", "書"}));
  v.TapChoice("星星");
  ASSERT_TRUE(v.Until([&] { return v.C()->GroupID == "t1"; }, 10));
  // The row is passed by value, so it stays that of the topic's text while the presses move the
  // visit on to the jump row.
  PageOn(v, v.Row());
  // Back at the loop: the topic heard stays on the list but can't be chosen again.
  ASSERT_TRUE(v.Until([&] { return v.C()->GroupID == "loop" && ChoiceTexts(v).size() == 3; }));
  ASSERT_TRUE(v.Choice("星星"));
  // The list keeps its three entries, so the size alone can't show that a topic was used; the
  // button's state does.
  EXPECT_FALSE(v.Choice("星星")->Button->Interactable());
  v.TapChoice("海");
  ASSERT_TRUE(v.Until([&] { return v.C()->GroupID == "t2"; }, 10));
  PageOn(v, v.Row());
  // The second jump back to the loop row makes two topics heard, so the loop takes its exit "out"
  // although 書 was never chosen.
  ASSERT_TRUE(v.Until([&] { return v.C()->GroupID == "out"; }, 30));
  // Both chosen topics carry the 感情 cell and give one point each, 1 + 1 = 2. The loop row is
  // reached three times, so points given for listing the topics instead of choosing them would
  // make the sum larger.
  EXPECT_FLOAT_EQ(ms->Accum().Pers3Kan[0] - before, 2);
}

TEST(VisitPlay, AnAutomaticBranchFollowsTheLeadingValueAPlayerFlagOrTheExtendedMark) {
  // One condition for the first target row. The second target has no condition and catches the
  // cases in which the first isn't met: "g1" means that the condition held, "g2" that it didn't.
  struct Case {
    const char* name;
    VisitCells first;
    std::function<void()> arrange;
    std::string group;
  };
  const std::vector<Case> cases = {
      {"emotion leads",
       {{kV3Kan, "感情"}},
       [] { MainSystem::Ins()->AddAccum3Kan(MainSystem::Persona3Kan::Emotion, 50); },
       "g1"},
      {"sensation leads",
       {{kV3Kan, "感情"}},
       [] { MainSystem::Ins()->AddAccum3Kan(MainSystem::Persona3Kan::Sensation, 50); },
       "g2"},
      {"flag set",
       {{kVFlag, "PF_test"}},
       [] { PlayerMan::Ins()->OnPlayerFlag("PF_test", true); },
       "g1"},
      {"flag unknown", {{kVFlag, "PF_none"}}, [] {}, "g2"},
      {"extended ON", {{kVExtend, "ON"}}, [] {}, "g1"},
      {"extended mark", {{kVExtend, "延長"}}, [] {}, "g2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VisitGame v;
    // Runs while the game is up, because it works through the game's singletons, and before the
    // table opens, so the value or flag is in place when the branch is decided.
    c.arrange();
    // The case is const, so its cells are copied before the target is added. The condition and the
    // target "g1" must stand in the same row.
    VisitCells first = c.first;
    first[kVTarget] = "g1";
    v.Open({kFadeIn, TextLine("", "嗯……"), VisitLine("", "分岐", ""),
            VisitLine("", "分岐先", "", first), VisitLine("", "分岐先", "", {{kVTarget, "g2"}}),
            TextLine("g1", "一"), kFadeOut, TextLine("g2", "二"), kFadeOut});
    ASSERT_TRUE(v.Until([&] { return v.Row() == 1; })) << v.ErrorText();
    PageOn(v, 1);
    ASSERT_TRUE(v.Until([&] { return v.C()->GroupID == c.group; }, 10));
  }
}

TEST(VisitPlay, BrokenTablesEndOrGoOnButNeverWaitForGood) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    // Part of the message that must be reported. Ending quietly isn't enough: the error has to say
    // what is wrong with the table.
    std::string error;
  };
  const std::vector<Case> cases = {
      {"no rows", {}, "has no rows"},
      {"jump to nowhere",
       {kFadeIn, VisitLine("", "ジャンプ", "", {{kVJunction, "nowhere"}}), kFadeOut},
       "no row has the group id \"nowhere\""},
      {"a circle of jumps",
       {kFadeIn, VisitLine("x", "ジャンプ", "", {{kVJunction, "y"}}),
        VisitLine("y", "ジャンプ", "", {{kVJunction, "x"}}), kFadeOut},
       "run in a circle"},
      {"a sound row without sound",
       {kFadeIn, VisitLine("", "SE", "音を流したら次へ"), kFadeOut},
       "plays none"},
      {"a branch to nowhere, whose target row must not play as a line",
       {kFadeIn, VisitLine("", "分岐", ""),
        VisitLine("", "分岐先", "",
                  {{kVTarget, "nowhere"}, {kVText, "這一行不會出現。"}, {kVTextDisp, "ON"}}),
        kFadeOut},
       "no row has the group id \"nowhere\""},
      {"a choice of one",
       {kFadeIn, VisitLine("", "選択分岐", ""),
        VisitLine("", "分岐先", "", {{kVText, "唯一"}, {kVTarget, "z"}}), VisitLine("z", "", ""),
        kFadeOut},
       "two or three target rows"},
  };
  // Each table gets a fresh game, so an error reported for one can't satisfy the check of the
  // next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VisitGame v;
    v.Open(c.rows);
    std::vector<std::string> texts;
    // A table without rows may leave no controller to listen to, so the listener is added only
    // when there is one.
    if (v.C())
      v.C()->OnExecuteExcelLine.Add(
          [&](const VisitController::Row& r) { texts.push_back(r.Text); });
    // This is the check against hanging: whatever the fault in the table, the visit has to reach
    // the main menu within the limit.
    ASSERT_TRUE(v.Until([&] { return v.Scene() == SceneMan::Scene::MainMenu; }));
    EXPECT_NE(v.ErrorText().find(c.error), std::string::npos) << v.ErrorText();
    // Only the table with a branch to nowhere holds this text. Its target row has text and display
    // switched on, so it would be played if the visit simply went on to the next row after the
    // failed branch.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "這一行不會出現。"), 0);
  }
}

// Each end term holds its row until what it names has happened, and no longer.
TEST(VisitPlay, EachEndTermWaitsForWhatItNames) {
  struct Case {
    const char* name;
    std::string row;
    // Acts on the row once it runs; answers false when the row ended too early.
    std::function<bool(VisitGame&)> act;
    VisitCells before = {};  // more cells of the fade-in row before it
  };
  // Lets the time pass and tells whether the tested row, index 1, is still the current one. A
  // false answer means that the row ended too early.
  auto still_at = [](VisitGame& v, float s) {
    v.Seconds(s);
    return v.Row() == 1;
  };
  const std::vector<Case> cases = {
      {"a motion's end", VisitLine("", "彼モーション", "モーションが終わったら", {{kVBody, "nod"}}),
       [&](VisitGame& v) { return still_at(v, 0.5f); }},
      {"a skipped motion",
       VisitLine("", "", "モーションが終わったら",
                 {{kVBody, "nod"}, {kVSpeaker, "zav"}, {kVText, "嗯。"}, {kVTextDisp, "ON"}}),
       [&](VisitGame& v) {
         // The text has to be complete first, or the press would be spent on the typing. With the
         // text complete, the press skips the motion and the row ends at once.
         if (!v.Until([&] { return v.Message()->IsTextEnd(); }, 60)) return false;
         v.TapWindow();
         return v.Until([&] { return v.Row() == 2; }, 5);
       }},
      {"a motion that may not be skipped",
       VisitLine("", "", "スキップ禁止モーションが終わったら",
                 {{kVBody, "nod"},
                  {kVCanSkip, "×"},
                  {kVSpeaker, "zav"},
                  {kVText, "嗯。"},
                  {kVTextDisp, "ON"}}),
       [&](VisitGame& v) {
         // The same row as in the case before, but with skipping forbidden: two presses and 0.5 s
         // in all must leave it in place.
         v.Seconds(0.3f);
         v.TapWindow();
         v.TapWindow();
         return still_at(v, 0.2f);
       }},
      {"a protected motion of the body alone, after a row that set a face",
       VisitLine("", "", "スキップ禁止モーションが終わったら",
                 {{kVBody, "think"}, {kVCanSkip, "×"}}),
       [&](VisitGame& v) {
         // It cross-fades from the nod before it, and ends only after its own second.
         return still_at(v, 0.3f) && v.Until([&] { return v.Row() == 2; }, 300);
       },
       {{kVBody, "nod"}, {kVFace, "f_smile_s"}}},
      {"a looping motion, which can't be protected",
       VisitLine("", "", "スキップ禁止モーションが終わったら",
                 {{kVBody, "idle_s"}, {kVCanSkip, "×"}}),
       [&](VisitGame& v) { return v.Until([&] { return v.Row() == 2; }, 4); }},
      {"the monologue fade",
       VisitLine("", "フェードアウト(黒)テキスト", "フェードしたら次へ", {{kVTime, "0.5"}}),
       [&](VisitGame& v) {
         // At 0.3 s the 0.5 s fade is still running. When the row ends, the text's alpha must be
         // exactly 1, so the row can't end a step before the fade is complete.
         if (!still_at(v, 0.3f)) return false;
         return v.Until([&] { return v.Row() == 2; }, 30) && v.C()->FadeTextAlpha() == 1;
       }},
      {"a monologue fade of no time",
       VisitLine("", "フェードアウト(黒)テキスト", "フェードしたら次へ", {{kVTime, "0"}}),
       [&](VisitGame& v) { return v.Until([&] { return v.Row() == 2; }, 4); }},
      {"a screen fade",
       VisitLine("", "フェードアウト(白)", "フェードしたら次へ", {{kVTime, "0.5"}}),
       [&](VisitGame& v) { return still_at(v, 0.3f); }},
      {"a sound's end", VisitLine("", "SE", "音を流したら次へ", {{kVSE, "81"}}),
       [&](VisitGame& v) { return still_at(v, 0.05f); }},
      // The knock that the row before started ends first; only this row's own sound counts.
      {"a sound's end, not an earlier row's",
       VisitLine("", "SE", "音を流したら次へ", {{kVSE, "174"}}),
       [&](VisitGame& v) { return still_at(v, 1.2f); },
       {{kVSE, "81"}}},
      {"event text",
       VisitLine("", "イベント", "タップすると次",
                 {{kVText, "那天晚上，海上起了霧，燈塔整夜都亮著。"}}),
       [&](VisitGame& v) {
         // Gives the row a few frames to start its typing, so that there is something for the
         // press to complete.
         v.Frames(3);
         v.TapScene();  // completes the typing
         // The first press may only complete the text. The row must still be there 0.1 s later,
         // and the second press ends it.
         if (!v.C()->EventMessage->IsFinished() || !still_at(v, 0.1f)) return false;
         v.TapScene();
         return v.Until([&] { return v.Row() == 2; }, 5);
       }},
      {"an event picture",
       VisitLine("", "イベント絵表示", "タップすると次", {{kVImage, "ID_bg_sea_memory"}}),
       [&](VisitGame& v) {
         // A picture has no typing to complete: it waits without limit for a press, and the first
         // one ends the row.
         if (!still_at(v, 0.5f)) return false;
         v.TapScene();
         return v.Until([&] { return v.Row() == 2; }, 5);
       }},
      {"a dialog", VisitLine("", "UI", "", {{kVUI, "dia_1503"}}),
       [&](VisitGame& v) {
         DialogController* d = nullptr;
         if (!v.Until(
                 [&] {
                   // The controller is kept for the tap below. The opening animation must be over
                   // before the 0.2 s hold is measured, so the hold shows that the row waits for
                   // the answer and not just for the opening.
                   return (d = DialogSystem::GetLatestDialogController()) &&
                          d->IsOpenAnimationEnd();
                 },
                 120) ||
             !still_at(v, 0.2f))
           return false;
         v.G().Tap(d->ButtonAt(0)->GetNode().Get<UiRect>()->ScreenBounds().Center());
         return v.Until([&] { return v.Row() == 2; }, 60);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VisitGame v;
    // The extra cells set up what the tested row meets, such as a nod to cross-fade from or a
    // sound still playing. The time is written after them, so the fade-in takes 0.2 s in each
    // case.
    VisitCells first = c.before;
    first[kVTime] = "0.2";
    // The text row after the tested one waits for a press, so index 2 holds still long enough to
    // be seen. It has its own group id because a skipped motion lets the rest of its group turn
    // without a press.
    v.Open({VisitLine("a", "フェードイン(黒)", "フェードしたら次へ", first), c.row,
            TextLine("z", "後來呢？"), kFadeOut});
    ASSERT_TRUE(v.Until([&] { return v.Row() == 1; })) << v.ErrorText();
    EXPECT_TRUE(c.act(v)) << "at row " << v.Row();
    // Some cases already saw the row end and pass here at once; for the others this shows that the
    // row ends at all.
    EXPECT_TRUE(v.Until([&] { return v.Row() == 2; }, 150)) << "the row never ended";
    EXPECT_EQ(v.ErrorText(), "");
  }
}

// The release that turns a picture away ends its row; the event text after it still types.
TEST(VisitPlay, TheReleaseThatEndsAPictureDoesNotCompleteTheNextEventText) {
  VisitGame v;
  v.Open({kFadeIn,
          VisitLine("", "イベント絵表示", "タップすると次", {{kVImage, "ID_bg_sea_memory"}}),
          VisitLine("", "イベント", "タップすると次",
                    {{kVText, "那天晚上，海上起了霧，燈塔整夜都亮著。"}}),
          kFadeOut});
  ASSERT_TRUE(v.Until([&] { return v.Row() == 1; })) << v.ErrorText();
  // The picture stays up for a while before the press, so the row's end comes from the tap.
  v.Seconds(0.3f);
  v.TapScene();
  ASSERT_TRUE(v.Until([&] { return v.Row() == 2; }, 5));
  v.Frames(3);
  // Three frames are enough for the end of the tap to reach the new row. A text already finished
  // here would mean that the picture's tap was counted twice.
  EXPECT_FALSE(v.C()->EventMessage->IsFinished());
  v.TapScene();
  v.Frames(2);
  EXPECT_TRUE(v.C()->EventMessage->IsFinished());
  // The new press completes the text and no more; the row needs another press to end.
  EXPECT_EQ(v.Row(), 2);
  EXPECT_EQ(v.ErrorText(), "");
}

TEST(VisitPlay, APictureStaysWhileRowsRepeatItAndSpecialTermsSwitchTheMenu) {
  VisitGame v;
  const VisitCells picture = {{kVImage, "ID_bg_sea_memory"}};
  // Rows 1 and 2 name the same picture and row 3 names none, so the picture must last through 2
  // and be gone at 3. The menu terms stand in rows 2 and 3, and the lamp's in row 4, so each
  // effect can be read at its own index.
  v.Open({kFadeIn, VisitLine("", "", "-", picture),
          VisitLine("", "待機", "",
                    {{kVTime, "0.3"}, {kVImage, "ID_bg_sea_memory"}, {kVSPTerm, "cantOpenMenu"}}),
          VisitLine("", "待機", "", {{kVTime, "0.3"}, {kVSPTerm, "canOpenMenu"}}),
          VisitLine("", "待機", "", {{kVTime, "1"}, {kVSPTerm, "light_off"}}), kFadeOut});
  auto log_shown = [] { return CornerButton::Ins()->IsShown(CornerButton::ButtonType::Log); };
  ASSERT_TRUE(v.Until([&] { return v.Row() == 2; })) << v.ErrorText();
  Node* shown = v.C()->EventImage.Get();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Name(), "ID_bg_sea_memory");
  // The picture belongs to the overlay layer, not to the layer in front of the camera.
  EXPECT_EQ(shown->Parent(), v.C()->EFFECTLAYER_OV.Get());
  EXPECT_FALSE(log_shown());
  ASSERT_TRUE(v.Until([&] { return v.Row() == 3; }));
  EXPECT_EQ(v.C()->EventImage.Get(), nullptr);
  v.Frames(2);
  EXPECT_TRUE(log_shown());
  // The lamp goes out over 0.3 s.
  Light* lamp = v.W().FindPath("Visitation/Directional light")->Get<Light>();
  // Read while row 3 runs, before the term in row 4 puts the lamp out; read later, it might
  // already be dimmed.
  const float lit = lamp->intensity;
  ASSERT_TRUE(v.Until([&] { return v.Row() == 4; }));
  // Twice the lamp's 0.3 s, yet within the 1 s that row 4 waits, so the row is still running when
  // the intensity is read.
  v.Seconds(0.6f);
  EXPECT_LT(lamp->intensity, lit / 4);
  EXPECT_EQ(v.ErrorText(), "");
}

// The commands that the other tests leave out, in one visit: the white fade, music, the eyes
// closing and opening, a picture over closed eyes, a UI effect, the effects in front of the
// camera and in the room, the extended part, a shuffled choice and the end of the visit.
TEST(VisitPlay, TheOtherCommandsRunInOneVisit) {
  VisitGame v;
  // The checks below go by index: eyes closing 2, picture 3, eyes opening 4, UI effect 5, frost 6
  // to 8, stars 9, extended part 10, choice 11 with its targets 12 and 13, end 14. A row added in
  // between moves all the later numbers.
  v.Open({VisitLine("a", "フェードイン(白)", "フェードしたら次へ", {{kVTime, "0.2"}}),
          VisitLine("", "BGM", "-", {{kVBGM, "2"}}),
          VisitLine("", "目閉じフェードアウト", "フェードしたら次へ"),
          VisitLine("", "イベント絵表示", "-", {{kVImage, "ID_bg_sea_memory"}}),
          VisitLine("", "目開きフェードイン", "フェードしたら次へ"),
          VisitLine("", "UI", "表示したら次へ", {{kVUI, "TestFlash"}}),
          VisitLine("", "EFFECT", "-", {{kVEffect, "INIT_Frosted00"}}),
          VisitLine("", "EFFECT", "-", {{kVEffect, "Frosted00"}, {kVEffectNum, "1"}}),
          VisitLine("", "EFFECT", "-", {{kVEffect, "END_Frosted00"}}),
          VisitLine("", "EFFECT", "-", {{kVEffect, "INIT_Stars01"}}),
          VisitLine("", "延長面会開始", "-"), VisitLine("", "選択分岐", ""),
          VisitLine("", "分岐先", "", {{kVText, "走吧"}, {kVTarget, "end"}}),
          VisitLine("", "分岐先", "", {{kVText, "再待一下"}, {kVTarget, "end"}}),
          VisitLine("end", "面会終了", "-"), TextLine("", "這一行不會出現。")});
  ASSERT_TRUE(v.Until([&] { return v.Row() == 2; })) << v.ErrorText();
  // The eyes close over 0.6 s and stay closed; the row waits for the closed state's end.
  ASSERT_TRUE(v.C()->Eyefade);
  // A handle and not a plain pointer, because the node is destroyed later and the handle then
  // tests false.
  Handle<Node> eyes(&v.C()->Eyefade->GetNode());
  EXPECT_EQ(eyes->Parent(), v.C()->EFFECTLAYER_CAM.Get());
  v.Seconds(1);
  EXPECT_EQ(v.Row(), 2);
  ASSERT_TRUE(v.Until([&] { return v.Row() == 4; }, 120));
  // The picture took the closed eyes away; opening them makes a new overlay.
  EXPECT_EQ(v.C()->EventImage.Get(), nullptr);
  EXPECT_FALSE(eyes);
  ASSERT_TRUE(v.C()->Eyefade);
  ASSERT_TRUE(v.Until([&] { return v.Row() == 5; }, 150));
  Node* flash = v.C()->EFFECTLAYER_OV->FindChild("TestFlash");
  ASSERT_NE(flash, nullptr);
  ASSERT_TRUE(v.Until([&] { return v.Row() == 6; }, 60));
  // The UI effect removes itself, and its row ends only after it has been shown, so by row 6 its
  // node must be gone.
  EXPECT_EQ(v.C()->EFFECTLAYER_OV->FindChild("TestFlash"), nullptr);
  ASSERT_TRUE(v.Until([&] { return v.Row() == 7; }, 3));
  ASSERT_TRUE(v.C()->EffectObject);
  EXPECT_EQ(v.C()->EffectObject->Name(), "Frosted00");
  // Frost lies in front of the camera and so hangs from the camera layer; the stars further down
  // hang from the room's model.
  EXPECT_EQ(v.C()->EffectObject->Parent(), v.C()->EFFECTLAYER_CAM.Get());
  ASSERT_TRUE(v.Until([&] { return v.Row() == 8; }, 3));
  EXPECT_FALSE(v.C()->EffectObject);
  ASSERT_TRUE(v.Until([&] { return v.Row() == 9; }, 3));
  ASSERT_TRUE(v.C()->EffectObject);
  EXPECT_EQ(v.C()->EffectObject->Parent(), v.C()->BackGroundModel.Get());
  // The order is shuffled, so the choices are looked up by text and not by place.
  ASSERT_TRUE(v.Until([&] { return v.Choice("走吧") && v.Choice("再待一下"); }, 30));
  v.TapChoice("再待一下");
  ASSERT_TRUE(v.Until([&] { return v.State() != State::ExecuteExcel; }, 10));
  // Both choices lead to "end", so the index is 14 whichever is tapped. The end command stops the
  // visit there, and the text in row 15 must not be played.
  EXPECT_EQ(v.Row(), 14);
  EXPECT_FALSE(Shows(v, "這一行不會出現。"));
  ASSERT_TRUE(v.Until([&] { return v.Scene() == SceneMan::Scene::MainMenu; }));
  EXPECT_EQ(v.ErrorText(), "");
}

TEST(VisitPlay, AutoPlayTurnsAReadyPageAfterThreeSecondsAndKeepsTimeCountedOnARowTurnedByHand) {
  VisitGame v;
  MainSystem* ms = MainSystem::Ins();
  const auto& o = ms->Option();
  // The call sets all the options together, so the current ones are handed back and only the
  // automatic page turn is switched on.
  ms->SetConfig(o.VolumeBGM, o.IsMuteBGM, o.VolumeSE, o.IsMuteSE, o.VolumeVoice, o.IsMuteVoice,
                true, o.IsNoSleep);
  v.Open({kFadeIn, TextLine("", "嗯。"), TextLine("", "好。"), TextLine("", "走吧。"), kFadeOut});
  ASSERT_TRUE(v.Until([&] { return v.Row() == 1 && v.Message()->IsTextEnd(); })) << v.ErrorText();
  // Just short of the 3 s, counted from the complete text and not from the row's start.
  v.Seconds(2.8f);
  EXPECT_EQ(v.Row(), 1);
  ASSERT_TRUE(v.Until([&] { return v.Row() == 2; }, 30));
  // 1.5 s of readiness on this row, then the player turns it: the next row needs only the rest.
  ASSERT_TRUE(v.Until([&] { return v.Message()->IsTextEnd(); }));
  // Half of the 3 s is counted on row 2 before the press turns it.
  v.Seconds(1.5f);
  v.TapWindow();
  ASSERT_TRUE(v.Until([&] { return v.Row() == 3; }, 10));
  ASSERT_TRUE(v.Until([&] { return v.Message()->IsTextEnd(); }));
  // 1.5 s carried over and 1.1 s here make 2.6 s, still short of 3. About 0.4 s more must turn the
  // page, where a count begun afresh would need 1.9 s.
  v.Seconds(1.1f);
  EXPECT_EQ(v.Row(), 3);
  EXPECT_TRUE(v.Until([&] { return v.Row() == 4; }, 40));
}

TEST(VisitPlay, TheVisitsCallIsOfferedAfterItsLastRowAndDecliningCompletesTheVisit) {
  for (const bool take : {false, true}) {
    SCOPED_TRACE(take ? "taken" : "declined");
    VisitGame v;
    // The row ties a call to the test visit. The table has to be loaded again after the file is
    // written and before the visit opens, or the visit would end without an offer.
    v.Write("Data/08Telephone/TelephoneTable1_TE1.csv",
            {std::string("tel_test,") + VisitGame::kVisitID + ",,"});
    TelephoneTableMan::Ins()->SetDatData();
    // With an after-event, only declining the call completes the visit in this scene.
    v.Open({kFadeIn, kFadeOut}, VisitGame::kVisitID, "adv_after");
    DialogController* d = nullptr;
    ASSERT_TRUE(v.Until([&] {
      return (d = DialogSystem::GetLatestDialogController()) && d->IsOpenAnimationEnd();
    })) << v.ErrorText();
    EXPECT_EQ(v.State(), State::Finish);
    // The rows are over, but the visit isn't completed while the question is open; the answer
    // decides that.
    EXPECT_EQ(VisitTableMan::Ins()->GetVisitState(VisitGame::kVisitID), VState::Requested);
    // The first button takes the call and the second declines it.
    v.G().Tap(d->ButtonAt(take ? 0 : 1)->GetNode().Get<UiRect>()->ScreenBounds().Center());
    ASSERT_TRUE(v.Until([&] { return v.State() == State::None; }));
    EXPECT_EQ(UIMan::Static().IsRequestTelephoneFromVisit, take);
    EXPECT_EQ(VisitTableMan::Ins()->GetVisitState(VisitGame::kVisitID),
              take ? VState::Requested : VState::Completed);
    // The flag is static and would outlast this game, so it is cleared before the next round or
    // test reads it.
    UIMan::Static().IsRequestTelephoneFromVisit = false;
  }
}

TEST(VisitPlay, ARowPassedTwiceAddsItsPointsOnceAndAReplayAddsNone) {
  for (const bool replay : {false, true}) {
    SCOPED_TRACE(replay ? "replay" : "story");
    VisitGame v;
    MainSystem* ms = MainSystem::Ins();
    const float before = ms->Accum().Pers3Kan[1];
    const std::vector<std::string> rows = {
        kFadeIn,
        VisitLine("b", "", "-", {{kVAccu3Kan, "感覚"}, {kVAccuFlag, "PF_visit_test"}}),
        VisitLine("", "待機", "", {{kVTime, "0.1"}}),
        VisitLine("", "分岐", "", {{kVTarget, "c"}}),
        VisitLine("", "分岐先", "", {{kVTarget, "b"}}),
        kFadeOut};
    if (!replay) {
      // The branch goes back to "b" for good; the points of "b" still count once.
      v.Open(rows);
      // Each round through "b" takes little more than the 0.1 s wait, so one second holds several
      // rounds. Points given per pass would add up to clearly more than 1.
      v.Seconds(1);
      EXPECT_FLOAT_EQ(ms->Accum().Pers3Kan[1] - before, 1);
      EXPECT_TRUE(PlayerMan::Ins()->PlayerFlag("PF_visit_test"));
      // This table never reaches its end, so the round stops here and the game is torn down with
      // the visit still running.
      continue;
    }
    v.Write("Data/05Visit/VisitTable1_menkai1.csv",
            {std::string(VisitGame::kVisitID) + ",監視クエ," + VisitGame::kVisitID +
             ",,,,名字,內容,Pure"});
    v.Write(std::string("Data/05Visit/VisitEvent1_sp_") + VisitGame::kVisitID + ".csv",
            {kFadeIn, VisitLine("b", "", "-", {{kVAccu3Kan, "感覚"}}), kFadeOut});
    VisitTableMan* table = VisitTableMan::Ins();
    // The order matters: the files are written, the table reads them, the visit is marked
    // completed, and only then does the gallery start it as a replay.
    table->OnTriggerInitialize();
    table->ChangeVisitStateDebug(VisitGame::kVisitID, VState::Completed);
    table->StartGalleryVisit(VisitGame::kVisitID);
    // The gallery creates the controller some time after the call, so it is tested before its row
    // is read. Row 2 comes after "b", so points would have been added by now.
    ASSERT_TRUE(v.Until([&] { return v.C() && v.Row() == 2; })) << v.ErrorText();
    EXPECT_FLOAT_EQ(ms->Accum().Pers3Kan[1] - before, 0);
    ASSERT_TRUE(v.Until([&] { return v.Scene() == SceneMan::Scene::MainMenu; }));
    EXPECT_EQ(table->GetVisitState(VisitGame::kVisitID), VState::Completed);
  }
}

TEST(VisitPlay, ASkippedMotionLetsTheRestOfItsGroupPageOnByItself) {
  VisitGame v;
  v.Open({kFadeIn,
          VisitLine("b", "", "モーションが終わったら",
                    {{kVBody, "think"}, {kVSpeaker, "zav"}, {kVText, "嗯……"}, {kVTextDisp, "ON"}}),
          TextLine("", "我想想。"), TextLine("c", "好，就這樣。"), kFadeOut});
  ASSERT_TRUE(v.Until([&] { return v.Row() == 1 && v.Message()->IsTextEnd(); })) << v.ErrorText();
  // The text is already complete, so this press skips the motion.
  v.TapWindow();
  ASSERT_TRUE(v.Until([&] { return v.Row() == 2; }, 5));
  // No press: the line pages on once it is typed, and the window closes half a second later.
  ASSERT_TRUE(v.Until([&] { return v.Row() == 3; }, 90));
  // A new group needs its press again.
  v.Seconds(2);
  // Row 3 opens group "c". Two seconds without a press must leave it in place, so the effect of
  // the skip ends with the group "b".
  EXPECT_EQ(v.Row(), 3);
}

TEST(VisitPlay, ALoopUntilEveryTopicStartsAfreshWhenItsBreakTopicIsChosen) {
  VisitGame v;
  // The loop row itself names "t2" as the topic that starts it afresh, and it has no number of
  // rounds. Without that target, hearing both topics would lead to "out".
  v.Open({kFadeIn, TextLine("", "聊什麼？"), VisitLine("loop", "周回分岐", "", {{kVTarget, "t2"}}),
          VisitLine("", "分岐先", "", {{kVText, "天氣"}, {kVTarget, "t1"}}),
          VisitLine("", "分岐先", "", {{kVText, "先不聊了"}, {kVTarget, "t2"}}),
          VisitLine("", "周回終了", "", {{kVTarget, "out"}}), TextLine("t1", "天氣很好。"),
          VisitLine("", "ジャンプ", "", {{kVJunction, "loop"}}), TextLine("t2", "好吧。"),
          VisitLine("", "ジャンプ", "", {{kVJunction, "loop"}}), TextLine("out", "走了。"),
          kFadeOut});
  ASSERT_TRUE(v.Until([&] { return v.Row() == 1; })) << v.ErrorText();
  PageOn(v, 1);
  // Both entries must be there. The later waits also ask for the group "loop", so they don't pass
  // on choices left from before the jump.
  auto offered = [&] { return v.Choice("天氣") && v.Choice("先不聊了"); };
  ASSERT_TRUE(v.Until(offered));
  v.TapChoice("天氣");
  ASSERT_TRUE(v.Until([&] { return v.C()->GroupID == "t1"; }, 10));
  PageOn(v, v.Row());
  ASSERT_TRUE(v.Until([&] { return v.C()->GroupID == "loop" && offered(); }));
  EXPECT_FALSE(v.Choice("天氣")->Button->Interactable());
  v.TapChoice("先不聊了");
  ASSERT_TRUE(v.Until([&] { return v.C()->GroupID == "t2"; }, 10));
  PageOn(v, v.Row());
  ASSERT_TRUE(v.Until([&] { return v.C()->GroupID == "loop" && offered(); }));
  // Both topics have been heard, yet both can be chosen again and the exit wasn't taken: the break
  // topic cleared the list of heard topics, itself included.
  EXPECT_TRUE(v.Choice("天氣")->Button->Interactable());
  EXPECT_TRUE(v.Choice("先不聊了")->Button->Interactable());
}

// The pause menu leaves a replay with a delay; once the visit has ended meanwhile, that late call
// must not run the end a second time.
TEST(VisitPlay, LeavingFromTheMenuEndsAPlayingVisitOnlyOnce) {
  VisitGame v;
  v.Open({kFadeIn, TextLine("", "再聊一下吧。"), kFadeOut});
  ASSERT_TRUE(v.Until([&] { return v.Row() == 1; })) << v.ErrorText();
  v.C()->ExitFromMenu();
  // Leaving takes effect within the call: the state and the visit's record change before another
  // frame runs.
  EXPECT_EQ(v.State(), State::Finish);
  EXPECT_EQ(VisitTableMan::Ins()->GetVisitState(VisitGame::kVisitID), VState::Completed);
  v.Frames(1);
  ASSERT_EQ(v.State(), State::None);
  // The late call finds the state None and must leave it so; a return to Finish would run the end
  // again.
  v.C()->ExitFromMenu();
  EXPECT_EQ(v.State(), State::None);
}

// A trailer still reserved (the all-clear keeps it) must not turn the next visit into the trailer
// flow, which would complete that visit unseen: the visit plays.
TEST(VisitPlay, AVisitRequestedWhileATrailerIsStillReservedPlays) {
  VisitGame v;
  // Reserved before the visit opens, so the reservation is already there when the visit starts.
  ScenarioMan::Ins()->SetReserveTrailer(true);
  v.Open({kFadeIn, TextLine("", "又見面了。"), kFadeOut});
  ASSERT_TRUE(v.Until([&] { return v.Row() == 1; })) << v.ErrorText();
  // The start of the visit must also clear the reservation, so that it can't affect a later one.
  EXPECT_FALSE(ScenarioMan::Ins()->IsReserveTrailer());
  // Still requested while its first line plays: the visit wasn't completed unseen.
  EXPECT_EQ(VisitTableMan::Ins()->GetVisitState(VisitGame::kVisitID), VState::Requested);
}

}  // namespace
}  // namespace virir::test
