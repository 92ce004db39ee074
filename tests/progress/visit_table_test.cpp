// The visit table's states and the road of a visit, and the parameter row in force.

#include "core/content_error.h"
#include "story_fixture.h"
#include "ui/ui_man.h"

namespace virir::test {
namespace {

using State = VisitTableMan::VisitState;

// V() looks the table up through game on each call, so after a second Boot it speaks to the new
// game's table. For the same reason it must not be called once a test has reset game.
struct Visits : StoryTest {
  VisitTableMan& V() { return *game->visits; }
};

// Walks one visit through a fixed list of moves and compares each answer and the state after it. A
// refused move must leave the state as it was, and that is why the stored state is read again
// after every step.
TEST_F(Visits, StatesMoveOnlyForwardWithOneWayBackFromARequest) {
  Boot();
  struct Step {
    State to;
    bool allowed;
  };
  // From Unreleased: only to CanRequest; Requested may go back; Completed is final.
  const Step steps[] = {
      {State::Requested, false},  {State::Completed, false}, {State::Unreleased, false},
      {State::CanRequest, true},  {State::Completed, false}, {State::Requested, true},
      {State::CanRequest, true},  {State::Requested, true},  {State::Completed, true},
      {State::CanRequest, false}, {State::Requested, false}};
  // The expected state, moved on only by allowed steps. The first three steps are refused and keep
  // it Unreleased; the fourth makes it CanRequest, the seventh takes a request back to CanRequest,
  // and after the ninth it stays Completed to the end.
  State now = State::Unreleased;
  for (const Step& s : steps) {
    SCOPED_TRACE(int(s.to));
    EXPECT_EQ(V().ChangeVisitState("menkai1_ID_0001", s.to), s.allowed);
    if (s.allowed) now = s.to;
    EXPECT_EQ(V().GetVisitState("menkai1_ID_0001"), now);
  }
  // An ID without a row in the table is refused even for the move that a fresh visit would be
  // allowed.
  EXPECT_FALSE(V().ChangeVisitState("menkai1_ID_9999", State::CanRequest));
  // Stored by row position; the completed visit is in the gallery record's file at once.
  EXPECT_EQ(game->store->GetSaveData<Save::MainMenu>()->VisttFlags->GetCount(0), 3);
  Boot();  // the same files, another game object
  EXPECT_EQ(V().GetVisitState("menkai1_ID_0001"), State::Unreleased);  // a new game
}

// Being in CanRequest is not enough to be offered: the kind of visit counts too, and a pending
// request blocks all further ones until it is cancelled.
TEST_F(Visits, OnlyStoryVisitsAreOfferedAndOneRequestAtATime) {
  Boot();
  V().ChangeVisitState("menkai1_ID_0601", State::CanRequest);  // an ending: never offered
  EXPECT_EQ(V().IsCanReqestVisit(), "");
  EXPECT_FALSE(V().RequestVisit());
  // The second visit is released before the first on purpose: the offer below must follow the rows
  // of the table, not the order of release.
  V().ChangeVisitState("menkai1_ID_0002", State::CanRequest);
  V().ChangeVisitState("menkai1_ID_0001", State::CanRequest);
  EXPECT_EQ(V().IsCanReqestVisit(), "menkai1_ID_0001");  // table order
  EXPECT_TRUE(V().RequestVisit());
  // This visit is in CanRequest as well, so the only ground for the refusal is the request already
  // pending for the first one.
  EXPECT_FALSE(V().RequestVisit("menkai1_ID_0002"));
  // Cancelling clears the pending ID and takes the visit back from Requested to CanRequest, so it
  // can be requested again later.
  V().CancelVisit();
  EXPECT_EQ(V().NowRequestID(), "");
  EXPECT_EQ(V().GetVisitState("menkai1_ID_0001"), State::CanRequest);
}

TEST_F(Visits, AVisitWithoutBeforeEventOpensAtOnceAndAnUnknownRequestStartsNothing) {
  // The fourth field, the before-event, is left empty while the fifth names an after-event. The
  // file is written before Boot so that the game starts with this one row.
  WriteFile(tables.path() / "Data/05Visit/VisitTable1_menkai1.csv",
            "v_plain,シナリオ,m,,after,,名,文,Pure\n");
  Boot();
  // Forces a request for an ID that has no row. Starting it must fail with a single error that
  // names the table, so that whoever edits the content can find the place.
  V().SetVisitDebug("none");
  EXPECT_FALSE(V().StartRequestVisit());
  ASSERT_EQ(game->errors.size(), 1u);
  EXPECT_NE(game->errors[0].find("VisitTable1_menkai1"), std::string::npos);

  ASSERT_TRUE(V().ChangeVisitState("v_plain", State::CanRequest));
  ASSERT_TRUE(V().RequestVisit("v_plain"));
  EXPECT_TRUE(V().StartRequestVisit());
  EXPECT_EQ(game->adventure->LoadAdvEventID(), "");  // no adventure scene in between
  // No before-event was played, so there is no end of one to handle. The after-event's ID is still
  // held for the part that follows.
  EXPECT_FALSE(V().CheckPreVisitEndProc());
  EXPECT_EQ(V().NowRequestAfterID(), "after");
}

// Plays a story visit in the order the game does: release, request, start next morning, end of the
// before-event, after-event, end. No state is set by hand, so a break in any earlier step shows as
// a failed ASSERT further down.
TEST_F(Visits, AStoryVisitGivesItsRowsRewardsAtItsAfterEventAndSavesItsCompletion) {
  Boot();
  game->At("ev1_0003", "", TimeZone::Night);
  game->scenario->CheckRunningTerm(false, false);  // the visit needs its topic first
  game->topics->AddStockTopic("t_intro");
  game->topics->ProgressTopicState("t_intro", ITopicStore::TopicState::Complete);
  game->scenario->AddShortIntimacy(1);
  game->scenario->CheckRunningTerm(false, true);
  ASSERT_TRUE(V().RequestVisit());
  game->main->ProgressTimeZoneToMorning();
  ASSERT_TRUE(V().StartRequestVisit());
  EXPECT_EQ(game->scenario->ExecutionID(), "ev1_0003");
  ASSERT_TRUE(V().CheckPreVisitEndProc());
  // With an after-event still to come this call must not complete the visit, or the state would be
  // final before the rewards are given.
  V().CheckVisitEndProc();  // an after-event follows: not completed yet
  EXPECT_EQ(V().GetVisitState("menkai1_ID_0001"), State::Requested);
  ASSERT_TRUE(V().CheckStartVisitAfter());
  // Both strings start with a marker text, so an output that the call leaves untouched cannot pass
  // for a reward.
  std::string topic = "kept", item = "kept";
  V().GetVisitTopicItem(topic, item);
  EXPECT_EQ(topic, "t_visit1");
  EXPECT_EQ(item, "item1_b");
  ASSERT_TRUE(V().CheckAfterVisitEndProc());
  EXPECT_EQ(V().NowRequestID(), "");
  EXPECT_EQ(game->main->TimeZoneNow(), TimeZone::Afternoon);
  EXPECT_FALSE(V().CheckAfterVisitEndProc());  // a second end finds nothing
  // Written to the files: the state, the row, the gallery's mark.
  game.reset();
  // The first game is destroyed before this one is made on the same folders, so whatever it knows
  // after Continue was read from the files.
  StoryGame after(saves.path(), tables.path());
  after.Continue();
  EXPECT_EQ(after.visits->GetVisitState("menkai1_ID_0001"), State::Completed);
  EXPECT_EQ(after.scenario->GetFlagState("ev1_0003"), FlagProgress::Completed);
}

TEST_F(Visits, ADeclinedCallCompletesTheVisitAndSkipsItsAfterEventWhichATakenCallPlays) {
  WriteFile(tables.path() / "Data/05Visit/VisitTable1_menkai1.csv",
            "menkai1_ID_0002,シナリオ,m,before,after,,名,文,Pure\n");
  // The declined pass runs first, before the loop sets the telephone flag on UIMan::Static() for
  // the taken one. Each pass boots its own game.
  for (const bool taken : {false, true}) {
    SCOPED_TRACE(taken);
    Boot();
    game->town->calls_tied = {"menkai1_ID_0002"};
    game->At("ev1_0024", "", TimeZone::Night);
    game->scenario->CheckRunningTerm(false, false);
    ASSERT_TRUE(V().RequestVisit());
    ASSERT_TRUE(V().StartRequestVisit());
    ASSERT_TRUE(V().CheckPreVisitEndProc());
    V().CheckVisitEndProc();
    if (taken) {
      UIMan::Static().IsRequestTelephoneFromVisit = true;  // as the visit's call dialog sets it
      EXPECT_TRUE(V().CheckStartVisitAfter());
      EXPECT_EQ(V().NowRequestAfterID(), "after");
      continue;
    }
    // Declining moves the visit straight from Requested to Completed. The after-event is then no
    // longer startable, yet the story still goes on to its next row.
    V().TelephoneDoNotPlay();
    EXPECT_EQ(V().GetVisitState("menkai1_ID_0002"), State::Completed);
    EXPECT_FALSE(V().CheckStartVisitAfter());
    EXPECT_EQ(game->scenario->InProgressID(), "ev1_0090");
  }
}

TEST_F(Visits, AReplayChangesNothingAndGivesThePendingRequestBack) {
  Boot();
  V().ChangeVisitState("menkai1_ID_0002", State::CanRequest);
  ASSERT_TRUE(V().RequestVisit("menkai1_ID_0002"));
  const TimeZone zone = game->main->TimeZoneNow();
  // The replay takes the place of the pending request, whose ID is put aside in SavedRequestID
  // until the replay ends or is cancelled.
  V().StartGalleryVisit("menkai1_ID_0001");
  EXPECT_TRUE(V().IsPlayGallery());
  EXPECT_EQ(V().SavedRequestID(), "menkai1_ID_0002");
  EXPECT_EQ(game->scenario->ExecutionID(), "");  // no story row starts
  ASSERT_TRUE(V().CheckPreVisitEndProc());
  V().CheckVisitEndProc();  // a story visit's after-event is not replayed
  EXPECT_EQ(V().NowRequestID(), "menkai1_ID_0002");
  EXPECT_EQ(V().NowRequestPreID(), "");
  // The replayed visit was never released in this game. Replaying neither needs a release nor
  // leaves a completion behind.
  EXPECT_EQ(V().GetVisitState("menkai1_ID_0001"), State::Unreleased);
  EXPECT_EQ(game->main->TimeZoneNow(), zone);

  V().StartGalleryVisit("menkai1_ID_0602");  // an ending's after-event is
  EXPECT_EQ(V().NowRequestAfterID(), "so1_2703");
  EXPECT_TRUE(V().IsAfterEndingEvent());
  // Cancelling is the second way out of a replay and must hand back the pending request just as
  // the normal end does.
  V().GalleryCancel();
  EXPECT_EQ(V().NowRequestID(), "menkai1_ID_0002");
  V().StartGalleryVisit("menkai1_ID_9999");  // unknown: ignored
  EXPECT_FALSE(V().IsPlayGallery());
}

struct Params : Visits {
  void Table(const std::string& rows) {
    WriteFile(tables.path() / "Data/00Main/ParameterTable1_Sheet.csv", rows);
  }
};

// Rows are taken in file order, and reading stops at the first one whose number is greater than
// that of the story row in progress. The last row passed before that is in force, even if an
// earlier one has a higher number.
TEST_F(Params, TheRowInForceIsTheLastOneReachedBeforeReadingStops) {
  struct Case {
    std::string table, row, taken;
  };
  // The heading and the blank line must neither stop the reading nor be taken as rows.
  const std::string ordered =
      "ID,a\nev1_0000,1,,,,,,,,,,\n\nev1_0100,2,,,,,,,,,,\nev1_0300,3,,,,,,,,,,\n";
  const std::string disordered =
      "ev1_0000,1,,,,,,,,,,\nev1_0300,3,,,,,,,,,,\nev1_0100,2,,,,,,,,,,\n";
  // In the disordered table, 350 passes 0, 300 and 100, so 100 wins as the last. With 200, reading
  // stops at 300 and never reaches 100, which leaves 0. An equal number counts as reached, and if
  // the very first row lies ahead the default is used.
  const Case cases[] = {{ordered, "ev1_0299", "ev1_0100"},
                        {ordered, "ev1_0300", "ev1_0300"},
                        {disordered, "ev1_0350", "ev1_0100"},
                        {disordered, "ev1_0200", "ev1_0000"},
                        {"ev1_0100,2,,,,,,,,,,\n", "ev1_0050", "default"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Table(c.table);
    Boot();
    game->At(c.row, "", TimeZone::Night);
    EXPECT_EQ(game->params->Current().ID, c.taken);
  }
}

TEST_F(Params, ARowsNumbersReadAsTheyStandAndReachTheGiftList) {
  // After the ID come the first incoming time, five times by text line with one unreadable, and
  // three more numbers; the last two, 2 and 1.5, are the pair handed to the town's gift list.
  Table("ev1_0000,8,3,x,5,7,7,1,0.5,0.5,2,1.5\n");
  Boot();
  game->At("ev1_0001", "", TimeZone::Night);
  const auto& p = game->params->Current();
  EXPECT_EQ(p.FirstIncomingTime, 8);
  EXPECT_EQ(p.IncomingTimeByTextLine, (std::array<float, 5>{3, 0, 5, 7, 7}));  // unreadable: 0
  EXPECT_EQ(game->town->gift_values, (std::pair<float, float>{2, 1.5}));
  // No row in progress: the default; a short row in force: an error with file and line.
  EXPECT_EQ(ScenarioParamMan::GetEventIDNum(""), -1);
  EXPECT_EQ(ScenarioParamMan::GetEventIDNum("ev1_0561"), 561);
  EXPECT_EQ(ScenarioParamMan::ParamData::CreateDefalutValue().IncomingTimeByTextLine,
            (std::array<float, 5>{4, 6, 6, 8, 8}));
  Table("ev1_0000,8,3\n");
  EXPECT_THROW(
      {
        try {
          // The table was rewritten after Boot, so the error also shows that an update reads the
          // file again. The message is checked here and the exception thrown on, because
          // EXPECT_THROW has to see it too.
          game->params->UpdateParameter();
        } catch (const ContentError& e) {
          EXPECT_NE(std::string(e.what()).find("ParameterTable1_Sheet:1"), std::string::npos);
          throw;
        }
      },
      ContentError);
}

}  // namespace
}  // namespace virir::test
