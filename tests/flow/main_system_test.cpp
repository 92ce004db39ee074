/*
 * Drives MainSystem inside the fixture's world and checks what it tells the other managers, what
 * it stores and how it reads scenario ids. For the time of day, StoryDouble and the ZoneListeners
 * write into one shared log, so a single list comparison covers both the calls and their order.
 * The save tests go through the real SaveDataManager and tell apart a value in the record, a
 * marked record and a value already in the file. Several tests rely on order: the character is set
 * before an id is read, and records are filled before the Step or Initialize that loads them.
 */
#include "flow/main_system.h"

#include "core/content_error.h"
#include "core/i_time_change_handler.h"
#include "flow_fixture.h"
#include "save/chara_records.h"
#include "save/system_records.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

using Zone = MainSystem::TimeZone;

/// Hears the time-of-day broadcast and writes it into the story double's log.
class ZoneListener : public Component, public ITimeChangeHandler {
 public:
  // Not owned. It must be set before the first broadcast, because TimeChange uses it without a
  // check.
  StoryDouble* story = nullptr;
  // The entry starts with the node's name and has no "@" part, which tells a broadcast apart from
  // a call on the double.
  void TimeChange(TimeZone zone) override {
    story->log.push_back(GetNode().Name() + " " + ZoneText(zone));
  }
};

struct TimeGame : FlowGame {
  // Member initializers run after the FlowGame base is built and before the constructor body, so
  // the double is already in the world when NewGame runs.
  StoryDouble* story = AddStory();
  TimeGame() {
    NewGame();
    // The broadcast reaches the game-wide state's own node first, then its children.
    Node* child = world->CreateNode("Lamp", &main->GetNode());
    // The child's listener is added before the one on the parent node, so "MainSystem" ahead of
    // "Lamp" in the log comes from the broadcast and not from the order of creation.
    child->Add<ZoneListener>()->story = story;
    main->GetNode().Add<ZoneListener>()->story = story;
    Step();
  }
  /// Advances from night until the zone is `zone`, then forgets the calls.
  void AdvanceTo(Zone zone) {
    while (main->TimeZoneNow() != zone) main->ProgressTimeZone(false);
    story->log.clear();
  }
};

TEST(MainSystem, ANewGameStartsAtNightAtThirtyFrames) {
  FlowGame game;
  // Read right after construction, before any Step or NewGame, so these are the starting values.
  EXPECT_EQ(game.main->TimeZoneNow(), Zone::Night);
  EXPECT_EQ(game.world->GetTime().target_fps, 30);
  EXPECT_EQ(game.main->Option().VolumeBGM, MainSystem::ConfigStandardVolume);
  EXPECT_FLOAT_EQ(game.main->ConfigAutoPlayWaitTime(), 3);
}

TEST(MainSystem, AdvancesTheTimeOfDayInItsFixedOrder) {
  struct Case {
    Zone from;
    bool visit_requested;
    Strings calls;
  };
  // Night is 2, so the 3 seen by SelectCafeItem and AdvanceTime is a passing value between the
  // night and the morning's 0. In "CheckRunningTerm 10" the digits are isAfterAdv true and
  // isEndTopic false, and "Presents" is the overload without arguments. The last case shows that a
  // requested visit holds the terms back on the way into the morning but not into the afternoon.
  const Case cases[] = {
      // The date-change hooks still see zone 3; everything after them sees the morning.
      {Zone::Night,
       false,
       {"SelectCafeItem @3", "AdvanceTime @3", "Scenes 0 @0", "CheckMonitorEvent @0", "Gift 0 @0",
        "MainSystem 0", "Lamp 0", "CheckRunningTerm 10 @0", "Presents @0"}},
      // A visit is requested for this morning: the terms wait until it has been played.
      {Zone::Night,
       true,
       {"SelectCafeItem @3", "AdvanceTime @3", "Scenes 0 @0", "CheckMonitorEvent @0", "Gift 0 @0",
        "MainSystem 0", "Lamp 0"}},
      {Zone::Morning,
       true,
       {"Scenes 1 @1", "CheckMonitorEvent @1", "Gift 1 @1", "MainSystem 1", "Lamp 1",
        "CheckRunningTerm 10 @1"}},
  };
  for (const Case& c : cases) {
    TimeGame game;
    game.AdvanceTo(c.from);
    game.story->visit_requested = c.visit_requested;
    game.main->ProgressTimeZone(true);
    EXPECT_EQ(game.story->log, c.calls) << "from " << ZoneText(c.from);
    // The new zone is in the Scenario record, marked for the next save point.
    auto scenario = game.store->GetSaveData<Save::Scenario>();
    // The record already has the new zone although nothing has been saved; the mark is what gets
    // it written later.
    EXPECT_EQ(scenario->TimeZone, game.main->TimeZoneNow());
    EXPECT_TRUE(scenario->IsUpdate);
  }
}

TEST(MainSystem, AdvancesToTheNextMorningThroughOneDateChange) {
  // From the morning the call goes round a whole day, 0 to 1 to 2 to 0, and does not stop because
  // it is already morning. Each start passes the night once, hence one date change.
  const std::pair<Zone, int> cases[] = {{Zone::Morning, 3}, {Zone::Afternoon, 2}, {Zone::Night, 1}};
  for (auto [from, advances] : cases) {
    TimeGame game;
    game.AdvanceTo(from);
    game.main->ProgressTimeZoneToMorning();
    EXPECT_EQ(game.main->TimeZoneNow(), Zone::Morning);
    EXPECT_EQ(std::count(game.story->log.begin(), game.story->log.end(), "Presents @0"), 1);
    EXPECT_EQ(std::count(game.story->log.begin(), game.story->log.end(), "SelectCafeItem @3"), 1);
    EXPECT_EQ(std::count_if(game.story->log.begin(), game.story->log.end(),
                            [](const std::string& s) { return s.starts_with("Scenes"); }),
              advances);
  }
}

TEST(MainSystem, TellsTheEpisodeSectionOfAScenarioId) {
  struct Case {
    int chara;
    const char* id;
    int section;
  };
  // After the underscore come two digits of episode and two of step. One episode per character is
  // split after step 40: 03 for character 0, so 0340 is section 3 and 0341 is section 4, and 05
  // for character 1. Episodes after the split move up by one, so 04 is section 5 for character 0
  // but still 4 for character 1. A step that is no number, as in 03ab, falls in the first half.
  const Case cases[] = {
      {0, "", 0},         {1, "", 0},         {0, "ev1_0100", 1}, {0, "ev1_0340", 3},
      {0, "ev1_0341", 4}, {0, "ev1_03ab", 3}, {0, "ev1_0400", 5}, {0, "ev1_04", 5},
      {0, "ev1_0695", 7}, {0, "ev1_0780", 8}, {1, "ev2_0450", 4}, {1, "ev2_0540", 5},
      {1, "ev2_0541", 6}, {1, "ev2_0600", 7}, {1, "ev2_0780", 8}, {1, "ev2_0340", 3},
  };
  FlowGame game;
  for (const Case& c : cases) {
    // The character must be set first, since the same episode digits give different sections for
    // the two characters.
    game.main->SetCharacterNoNow(c.chara);
    game.main->UpdateEPNowNo(c.id);
    EXPECT_EQ(game.main->EPNowNo(), c.section) << c.chara << " " << c.id;
  }
  // Too short for the episode, or for the step of a split episode; an episode that is no number.
  const std::pair<int, const char*> broken[] = {
      {0, "ev1_0"}, {0, "ev1_03"}, {1, "ev2_05"}, {0, "ev1_x100"}, {1, "ev2_ab12"}};
  for (auto [chara, id] : broken) {
    game.main->SetCharacterNoNow(chara);
    // A try block in place of EXPECT_THROW, so that the message can be checked for the offending
    // id. "ev1_03" is refused while "ev1_04" was read above, because a step is needed just where
    // the episode is split.
    try {
      game.main->UpdateEPNowNo(id);
      ADD_FAILURE() << id << " was read";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(id), std::string::npos) << e.what();
    }
  }
}

TEST(MainSystem, RefillsTheAdventureTasksOnlyWhenTheSectionChanges) {
  FlowGame game;
  StoryDouble* story = game.AddStory();
  // Episode 00 is section 0, where a fresh game already stands, so nothing changes and the double
  // is not called.
  EXPECT_FALSE(game.main->UpdateEPNowNo("ev1_0011"));
  EXPECT_TRUE(story->log.empty());
  EXPECT_TRUE(game.main->UpdateEPNowNo("ev1_0341"));
  EXPECT_EQ(story->log, Strings{"Regenerate @2"});
  // Step 90 lies in the same half of episode 03 as step 41, so the section stays 4 and the tasks
  // are not refilled again.
  EXPECT_FALSE(game.main->UpdateEPNowNo("ev1_0390"));
  EXPECT_EQ(story->log.size(), 1u);
}

struct ContinueGame : FlowGame {
  StoryDouble* story = AddStory();
  /// A continued game of the second character, its records in memory as a continue loads them.
  ContinueGame() {
    // The character number goes in ahead of FinishInit and of the fetches below, which are meant
    // to get the second character's records.
    auto system = store->GetSaveData<Save::SystemData>();
    system->CharacterNoNow = 1;
    store->SetSaveData(system);
    store->FinishInit();
    auto scenario = store->GetSaveData<Save::Scenario>();
    scenario->TimeZone = Zone::Afternoon;
    store->SetSaveData(scenario);
    // Changed in place through Accum with no SetSaveData after it; the tests below expect this 4
    // in the game's points.
    store->GetSaveData<Save::Accumulation>()->Accum->Pers3Kan[2] = 4;
    Step();  // the game-wide state registers with the initializer
  }
};

TEST(MainSystem, AContinueReloadsTheCharacterBeforeItsSection) {
  ContinueGame game;
  // Episode 04 is section 4 of the second character; read as the first character's it is 5.
  game.story->in_progress = "ev2_0450";
  // The pass asks the story for its row in progress, so in_progress has to be set before it.
  game.Initialize();
  EXPECT_EQ(game.main->CharacterNoNow(), 1);
  EXPECT_EQ(MainSystem::CurrentChara(), UIDef::Chara::Duv);
  EXPECT_EQ(game.main->EPNowNo(), 4);
  EXPECT_EQ(game.main->TimeZoneNow(), Zone::Afternoon);
  EXPECT_EQ(game.main->GetDefaultScenarioID(), "ev2_0000");
  // The points are the record's own object.
  auto accumulation = game.store->GetSaveData<Save::Accumulation>();
  EXPECT_EQ(&game.main->Accum(), &*accumulation->Accum);
  EXPECT_FLOAT_EQ(game.main->Accum().Pers3Kan[2], 4);
  EXPECT_TRUE(game.errors.empty());
}

TEST(MainSystem, AGarbledRowInProgressStillLoadsThePointsAndTheTime) {
  ContinueGame game;
  game.story->in_progress = "ev2_x";
  game.Initialize();
  // Called directly, UpdateEPNowNo throws on such an id. During the initializer's pass the failure
  // becomes one reported error, and the loading of the time and the points goes on.
  ASSERT_EQ(game.errors.size(), 1u);
  EXPECT_NE(game.errors[0].find("ev2_x"), std::string::npos);
  EXPECT_EQ(game.main->TimeZoneNow(), Zone::Afternoon);
  EXPECT_FLOAT_EQ(game.main->Accum().Pers3Kan[2], 4);
}

TEST(MainSystem, TheOptionsAreTheOptionRecordsOwn) {
  FlowGame game;
  auto option = game.store->GetSaveData<Save::Option>();
  // Filled before the first Step, because the options are taken over when the component starts.
  option->Config->VolumeSE = 1;
  option->Config->IsNoSleep = true;
  game.Step();  // loaded when the component starts
  EXPECT_EQ(&game.main->Option(), &*option->Config);
  EXPECT_EQ(game.main->Option().VolumeSE, 1);
  EXPECT_TRUE(game.world->GetTime().never_sleep);  // the screen's sleep mode follows the option
  // The arguments alternate between integers and flags that convert into each other silently, so a
  // swapped pair would compile. Three different volumes, 5, 3 and 2, make such a mix-up show in
  // the tuple below.
  game.main->SetConfig(5, true, 3, false, 2, true, true, false);
  // No Step lies between, so SetConfig itself must pass the sleep option on to the world.
  EXPECT_FALSE(game.world->GetTime().never_sleep);
  auto stored = game.store->GetSaveData<Save::Option>();
  EXPECT_TRUE(stored->IsUpdate);
  EXPECT_EQ(&*stored->Config, &game.main->Option());
  const auto& o = game.main->Option();
  EXPECT_EQ(std::tuple(o.VolumeBGM, o.IsMuteBGM, o.VolumeSE, o.IsMuteSE, o.VolumeVoice,
                       o.IsMuteVoice, o.IsAutoPlay, o.IsNoSleep),
            std::tuple(5, true, 3, false, 2, true, true, false));
}

TEST(MainSystem, TheScenarioStateIsReadFromTheFile) {
  FlowGame game;
  game.NewGame();
  game.main->SetScenarioState(SysDef::ScenarioState::WAIT);
  EXPECT_EQ(game.store->GetSaveData<Save::Scenario>()->ScenarioState, SysDef::ScenarioState::WAIT);
  // The setter changes the record in memory, but the getter answers from the file, which still has
  // what NewGame wrote. Code that needs the new state back from the getter has to save first.
  EXPECT_EQ(game.main->GetScenarioState(), SysDef::ScenarioState::NORMAL);
  ASSERT_TRUE(game.store->SaveAll());
  EXPECT_EQ(game.main->GetScenarioState(), SysDef::ScenarioState::WAIT);
}

TEST(MainSystem, TheHomeMusicChangesWhereEachStoryReachesIt) {
  struct Case {
    int chara;
    bool reached;
    const char* asked;
    BGMList play;
  };
  const Case cases[] = {{0, false, "ev1_0561", BGMList::BGM_MYROOM_PLAY},
                        {0, true, "ev1_0561", BGMList::BGM_HOMEMENU_PLAY},
                        {1, false, "ev2_0641", BGMList::BGM_MYROOM_PLAY},
                        {1, true, "ev2_0641", BGMList::BGM_HOMEMENU_PLAY}};
  FlowGame game;
  // Without a story to ask, the answer falls back to the room music and is not an error.
  EXPECT_EQ(game.main->GetMyRoomBGM(true), BGMList::BGM_MYROOM_STOP);  // no story yet
  StoryDouble* story = game.AddStory();
  for (const Case& c : cases) {
    game.main->SetCharacterNoNow(c.chara);
    story->reached = c.reached;
    EXPECT_EQ(game.main->GetMyRoomBGM(false), c.play);
    EXPECT_EQ(story->asked, c.asked);
    // The argument picks the stop entry, which must directly follow its play entry in BGMList: 2
    // and 3 for the room, 90 and 91 for the home menu. Inserting an entry between the two would
    // break the pairing.
    EXPECT_EQ(int(game.main->GetMyRoomBGM(true)), int(c.play) + 1);
  }
  EXPECT_EQ(int(BGMList::BGM_HOMEMENU_STOP), 91);
  EXPECT_EQ(int(BGMList::BGM_MYROOM_STOP), 3);
}

TEST(MainSystem, DaytimeTermsHoldInTheMorningAndTheAfternoon) {
  TimeGame game;
  // The columns of the expected lists follow this order. Num and Both behave alike: each holds by
  // day and fails at night.
  const Zone terms[] = {Zone::Morning, Zone::Afternoon, Zone::Night, Zone::Num, Zone::Both};
  const std::pair<Zone, std::vector<bool>> cases[] = {
      {Zone::Morning, {true, false, false, true, true}},
      {Zone::Afternoon, {false, true, false, true, true}},
      {Zone::Night, {false, false, true, false, false}}};
  for (const auto& [now, expected] : cases) {
    game.AdvanceTo(now);
    for (size_t i = 0; i < 5; ++i)
      EXPECT_EQ(game.main->CheckTimeZoneIn(terms[i]), expected[i]) << ZoneText(now) << " " << i;
  }
}

TEST(MainSystem, NamesTheSectionsOfEachCharacter) {
  FlowGame game;
  MainSystem& m = *game.main;
  m.UpdateEPNowNo("ev1_0320");
  EXPECT_EQ(m.ConvEPSepToEPString(), "3");
  EXPECT_EQ(m.ConvStrEPSeparate("EP3_2"), 4);
  EXPECT_EQ(m.ConvStrEPSeparate("7"), 7);
  EXPECT_EQ(m.ConvStrEPSeparate(""), -1);
  EXPECT_THROW(m.ConvStrEPSeparate("EP5_2"), ContentError);  // a section of the other character
  // The result is the argument minus the current section, 3, so 5 gives 2. Sections run from 0 to
  // 8, and the out-of-range 9 gives -3, the same as section 0 would.
  EXPECT_EQ(m.GetDiffEPSeparateIdx(5), 2);
  EXPECT_EQ(m.GetDiffEPSeparateIdx(9), -3);
  // The list is indexed by section, so its fourth flag answers for section 3. The next list ends
  // before that index, which counts as false.
  EXPECT_TRUE(m.CheckEPSeparateIn({false, false, false, true}));
  EXPECT_FALSE(m.CheckEPSeparateIn({true, true, true}));
  m.UpdateEPNowNo("ev1_0780");
  EXPECT_EQ(m.ConvEPSepToEPString(), "");  // ED has no digit
  m.SetCharacterNoNow(1);
  EXPECT_EQ(m.ConvStrEPSeparate("EP5_2"), 6);
  EXPECT_EQ(m.getEPSeparateNum(), 9);
  // There are no sections for character 2: the lookups give -1 or an empty string and do not
  // throw, while a character passed explicitly is still answered.
  m.SetCharacterNoNow(2);
  EXPECT_EQ(m.getEPSeparateNum(), -1);
  EXPECT_EQ(m.getEPSeparateNum(0), 9);
  EXPECT_EQ(m.ConvStrEPSeparate("EP1"), -1);
  EXPECT_EQ(m.ConvEPSepToEPString(), "");
}

TEST(MainSystem, KeepsTenScreensAndAFullDreamGauge) {
  FlowGame game;
  MainSystem& m = *game.main;
  // One more than the history holds: the newest goes to the front and the oldest, screen0, drops
  // off the back.
  for (int i = 0; i < 11; ++i) m.AddSceneHistory("screen" + std::to_string(i));
  ASSERT_EQ(m.SceneHistory().size(), 10u);
  EXPECT_EQ(m.SceneHistory().front(), "screen10");
  EXPECT_EQ(m.SceneHistory().back(), "screen1");
  m.AddDreamPoint(6);
  EXPECT_FALSE(m.IsDreamGaugeMax());
  // The sum of 12 is held at DreamGaugePointMax, so further points cannot push the gauge past
  // full.
  m.AddDreamPoint(6);
  EXPECT_EQ(m.DreamGaugePoint(), MainSystem::DreamGaugePointMax);
  EXPECT_TRUE(m.IsDreamGaugeMax());
  m.ResetDreamPoint();
  EXPECT_EQ(m.DreamGaugePoint(), 0);
  EXPECT_FALSE(m.IsDreamGaugeMax());
}

TEST(MainSystem, ASecondCopyRemovesItsNodeUnregistered) {
  FlowGame game;
  // A Handle turns null once its node is gone, so it can be tested after the Step; a plain pointer
  // would dangle.
  Handle<Node> second = game.world->CreateNode("Second");
  second->Add<MainSystem>();
  game.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(MainSystem::Ins(), game.main);
  // The one registration is the first component's. A second would put the removed copy into the
  // initializer's pass.
  EXPECT_EQ(game.init->Count(), 1u);
}

}  // namespace
}  // namespace virir::test
