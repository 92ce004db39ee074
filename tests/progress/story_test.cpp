// The fixture story from its first row to each of its three endings and into the endless mode,
// played as the scenes play it; and the same story stopped after each of its saves and continued
// from the files alone, which must reach the same ending with the same rewards.

#include "core/text_asset_utility.h"
#include "story_fixture.h"

#include <map>
#include <optional>

namespace virir::test {
namespace {

using EndingPoint = MainSystem::EndingPoint;

/// What a finished run leaves: every gift of the story, sorted: the items and stills, and every
/// topic that the player got; the areas; the row in progress; the visits completed at least once.
struct Outcome {
  Strings gifts;
  std::vector<int32_t> areas;
  std::string row;
  Strings completed_visits;
  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  os << o.row << " |";
  for (const auto& g : o.gifts) os << ' ' << g;
  os << " | areas";
  for (int a : o.areas) os << ' ' << a;
  os << " | visits";
  for (const auto& v : o.completed_visits) os << ' ' << v;
  return os;
}

/// Plays the game through the calls that the scenes make, choosing as a player who leans toward
/// one ending: each story visit adds a point to it.
class Player {
 public:
  Player(StoryGame& game, EndingPoint lean) : g_(game), lean_(lean) {}

  /// From the boot: a new game when no game is saved, else the continue.
  void Boot() {
    if (g_.HasSavedGame()) {
      g_.Continue();
      // The messenger resumes the incoming topic that was in conversation.
      for (const auto& [id, state] : T().IncomeTopicFlags())
        if (state == TopicState::ConversationMiddle) g_.town->conversing = id;
      g_.scenario->ProgressScenario(g_.scenario->InProgressID());
      if (g_.scenario->IsReserveTrailer())
        next_ = Next::Visitation;
      else
        ToMainMenu();
    } else {
      g_.NewGame();
      ToMainMenu();
    }
  }

  /// Plays until the ending has sent the game to the title; false when the step limit ran out.
  bool PlayToTitle() {
    for (int step = 0; step < 400; ++step) {
      switch (next_) {
        case Next::MainMenu:
          MainMenu();
          break;
        case Next::Adventure:
          Adventure();
          break;
        case Next::Visitation:
          Visitation();
          break;
        case Next::Title:
          return true;
      }
      if (!g_.errors.empty()) return false;
    }
    return false;
  }

  Strings scenes;  // each scene as it was entered

 private:
  enum class Next { MainMenu, Adventure, Visitation, Title };

  using TopicState = ITopicStore::TopicState;
  ScenarioMan& S() { return *g_.scenario; }
  TopicMan& T() { return *g_.topics; }
  VisitTableMan& V() { return *g_.visits; }
  AdventureMan& A() { return *g_.adventure; }

  /// The scene manager's change to the main menu, which the story may take over.
  void ToMainMenu() {
    g_.adventure->SetLoadEventID("");
    if (S().CheckNextScenarioInWaitMode() || S().CheckCommandProc(false) ||
        (!S().IsNowRequestVisit() && S().CheckReserveAutoEvent())) {
      Started();
      return;
    }
    next_ = Next::MainMenu;
  }

  /// Follows the change that the story started.
  void Started() {
    if (!g_.adventure->LoadAdvEventID().empty()) {
      event_ = g_.adventure->LoadAdvEventID();
      next_ = Next::Adventure;
    } else if (V().IsNowRequestVisit()) {
      next_ = Next::Visitation;
    } else {
      ADD_FAILURE() << "the story took a change over and started nothing at " << S().InProgressID();
      next_ = Next::Title;
    }
  }

  void MainMenu() {
    scenes.push_back("menu " + S().InProgressID());
    if (S().IsEndlessMode()) {
      next_ = Next::Title;  // a game continued after its ending
      return;
    }
    g_.store->SaveMainMenu();
    // Duda's first talk ends: the tutorial asks for the row that waits for it.
    if (S().GetTableData(S().InProgressID(), ScenarioSheet::Must).Command ==
            ScenarioCommand::ManualOccurs &&
        S().CheckCommandProc(true)) {
      Started();
      return;
    }
    if (const auto waiting = TownDouble::Waiting(); !waiting.empty()) {
      // The map: the player walks to the first area with a story event.
      const AdventureArea area = waiting.front().second;
      A().SelectEvent(area);
      A().AddAreaVisitNum(area);
      event_ = A().LoadAdvEventID();
      next_ = Next::Adventure;
      return;
    }
    if (S().IsRunMonitorEvent()) {
      scenes.push_back("monitoring " + S().ExecutionID());
      S().CheckEventEndProc(true);
      return;  // back from the monitoring room: no story checks
    }
    // The messenger: the incoming topic that the store starts is read to its end; else the
    // player sends the first listed topic not yet talked through, and talks it through.
    g_.Step();
    if (const std::string incoming = g_.town->conversing; !incoming.empty()) {
      scenes.push_back("incoming " + incoming);
      g_.town->conversing.clear();
      T().ProgressIncomeState(incoming, TopicState::Complete);
      S().CheckRunningTerm(false, true);
      g_.store->SaveMessageEnd();
      return;
    }
    for (const auto tab :
         {TopicMan::SelectTab::Normal, TopicMan::SelectTab::Quest, TopicMan::SelectTab::Always}) {
      const TopicMan::Tab& entries = T().SelectList()[size_t(tab)];
      for (size_t i = 0; i < entries.size(); ++i) {
        const std::string topic = entries[i]->ID;
        if (T().GetTopicState(topic) == TopicState::Complete) continue;
        scenes.push_back("message " + topic);
        T().DeleteUsedTopic(int(tab), int(i));
        T().ProgressTopicState(topic, TopicState::Complete);
        T().AddTopicSendNum(topic);
        S().AddShortIntimacy(1);
        S().CheckRunningTerm(false, true);
        g_.store->SaveMessageEnd();
        return;
      }
    }
    if (PresentDue() && !S().IsNowRequestVisit()) {
      Rest();  // the player rests until the present comes
      return;
    }
    if (!V().IsCanReqestVisit().empty()) {
      g_.adventure->SetLoadEventID("");
      EXPECT_TRUE(V().RequestVisit());
      g_.main->ProgressTimeZoneToMorning();
      EXPECT_TRUE(V().StartRequestVisit());
      Started();
      return;
    }
    g_.adventure->SetLoadEventID("");
    if (!S().IsNowRequestVisit() && S().CheckReserveAutoEvent()) {  // the menu's rest timer
      Started();
      return;
    }
    Rest();  // the player sleeps on it
  }

  // A present is reserved, or its quest step is done and it waits for a morning.
  bool PresentDue() const {
    const MonitorPresentMan& presents = *g_.presents;
    if (!presents.ReserveTableIDList().empty()) return true;
    return std::any_of(presents.TableDataList().begin(), presents.TableDataList().end(),
                       [&](const MonitorPresentMan::PresentTableData& row) {
                         return presents.GetFlagState(row.ID) == FlagProgress::NotRun &&
                                !row.GetTermMonitorID.empty() && row.GetTermPlayerFlag.empty() &&
                                g_.quests->IsComplete(row.GetTermMonitorID);
                       });
  }

  // The rest's time advance: a reserved automatic row first, else a reserved present.
  void Rest() {
    g_.main->ProgressTimeZone(false);
    g_.store->SaveTimeZoneChange();
    g_.adventure->SetLoadEventID("");
    if (!S().IsNowRequestVisit() &&
        (S().CheckReserveAutoEvent() || g_.presents->CheckReserveEvent())) {
      Started();
      return;
    }
    ToMainMenu();
  }

  void Adventure() {
    scenes.push_back("adventure " + event_);
    if (const std::string present = g_.presents->LoadPresentEventID(); present == event_) {
      // The present's result screen hands over its topic and its item.
      const MonitorPresentMan::PresentTableData row = g_.presents->GetTableData();
      if (!row.GetTopicID.empty()) T().AddStockTopic(row.GetTopicID);
      if (!row.GetItemID.empty()) g_.town->GetItem(row.GetItemID, 1);
      g_.presents->CheckEventEndProc();
      ToMainMenu();
      return;
    }
    if (!V().NowRequestPreID().empty() && V().NowRequestPreID() == event_) {
      EXPECT_TRUE(V().CheckPreVisitEndProc());
      next_ = Next::Visitation;
      return;
    }
    if (!V().NowRequestAfterID().empty() && V().NowRequestAfterID() == event_) {
      std::string topic, item;
      V().GetVisitTopicItem(topic, item);
      if (!topic.empty()) T().AddStockTopic(topic);
      if (!item.empty()) g_.town->GetItem(item, 1);
      if (S().IsEndingScenario()) S().CheckEventEndProc(true);
      EXPECT_TRUE(V().CheckAfterVisitEndProc());
      if (g_.store->GetSaveData<Save::Scenario>()->IsEndlessDialog) {
        next_ = Next::Title;
        return;
      }
      ToMainMenu();
      return;
    }
    // A story event: the result screen gives an adventure row's topic and item.
    const ScenarioTableData row = S().GetTableData(S().ExecutionID(), ScenarioSheet::Num);
    EXPECT_FALSE(row.IsEmpty()) << "no row executes " << event_;
    if (row.Type == ScenarioType::Advent) {
      if (!row.GetTopicID.empty()) T().AddStockTopic(row.GetTopicID);
      if (!row.GetItemID.empty()) g_.town->GetItem(row.GetItemID, 1);
    }
    A().CheckEventEndProc();
    ToMainMenu();
  }

  void Visitation() {
    if (!V().IsNowRequestVisit()) {
      scenes.push_back("trailer");
      Trailer();
      ToMainMenu();
      return;
    }
    scenes.push_back("visit " + V().NowRequestID());
    g_.main->AddEndingPoint(lean_, 1);
    V().CheckVisitEndProc();
    if (S().IsReserveTrailer()) Trailer();
    if (V().CheckStartVisitAfter()) {
      event_ = V().NowRequestAfterID();
      next_ = Next::Adventure;
      return;
    }
    ToMainMenu();
  }

  // The next-episode trailer as the visit's finish plays it: flagged, saved and backed up first.
  void Trailer() {
    auto record = g_.store->GetSaveData<Save::Scenario>();
    record->IsNextNoticePlay = true;
    g_.store->SetSaveData(record);
    g_.store->SaveNextNotice();
    g_.store->CreateEpisodeBackup();
    S().SetReserveTrailer(false);
    record = g_.store->GetSaveData<Save::Scenario>();
    record->IsNextNoticePlay = false;
    g_.store->SetSaveData(record);
  }

  StoryGame& g_;
  EndingPoint lean_;
  Next next_ = Next::MainMenu;
  std::string event_;
};

Outcome OutcomeOf(StoryGame& g) {
  Outcome o;
  o.gifts = TownDouble::Ledger();
  const auto got = [&](const auto& flags) {
    for (const auto& [id, state] : flags)
      if (state != ITopicStore::TopicState::NotGet) o.gifts.push_back("topic:" + id);
  };
  for (const auto& sheet : g.topics->TopicFlags()) got(sheet);
  got(g.topics->IncomeTopicFlags());
  std::sort(o.gifts.begin(), o.gifts.end());
  o.areas = TownDouble::Areas();
  o.row = g.scenario->InProgressID();
  auto gallery = g.store->GetSaveData<Save::GalleryData>();
  for (const auto& [id, value] : gallery->GetCharacterInfo(UIDef::Chara::Zududi).VisitFlag->Data())
    if (value == 1) o.completed_visits.push_back(id);
  std::sort(o.completed_visits.begin(), o.completed_visits.end());
  return o;
}

struct StoryRun {
  Outcome outcome;
  Strings scenes;
  int snapshots = 0;
};

/// Plays over `saves` to the title; with `snapshots`, keeps a copy of the save folder as it
/// stands before each full save.
StoryRun Play(const fs::path& saves, const fs::path& tables, EndingPoint lean,
              const fs::path* snapshots = nullptr) {
  StoryRun run;
  StoryGame game(saves, tables);
  if (snapshots)
    game.files->before_save = [&] {
      fs::copy(saves, *snapshots / std::to_string(run.snapshots++), fs::copy_options::recursive);
    };
  Player player(game, lean);
  player.Boot();
  EXPECT_TRUE(player.PlayToTitle()) << (game.errors.empty() ? "step limit" : game.errors.front());
  run.outcome = OutcomeOf(game);
  run.scenes = player.scenes;
  return run;
}

class StoryEnding : public testing::TestWithParam<EndingPoint> {};

TEST_P(StoryEnding, RunsFromTheFirstRowThroughEachKindOfStepIntoTheEndlessMode) {
  TempDir tables("story_tables"), saves("story_saves");
  CopyFixtureTables(tables.path());
  const StoryRun run = Play(saves.path(), tables.path(), GetParam());

  const char letter = "ABC"[int(GetParam())];
  EXPECT_EQ(run.outcome.row, "ev1_0695");
  const Strings expected_gifts = [&] {
    Strings g = {"item:item1_a",     "item:item1_b",
                 "item:item1_d",     "item:item1_e",
                 "item:item1_f",     "item:item1_coupon",
                 "still:still1_01",  "still:still1_inc",
                 "still:still1_opt", std::string("still:still1_") + letter,
                 "topic:bo1_0001",   "topic:t_always",
                 "topic:t_ep1",      "topic:t_gift",
                 "topic:t_intro",    "topic:t_opt",
                 "topic:t_park",     "topic:t_visit1"};
    std::sort(g.begin(), g.end());
    return g;
  }();
  EXPECT_EQ(run.outcome.gifts, expected_gifts);
  const std::string ending_visit = std::string("menkai1_ID_060") + char('1' + int(GetParam()));
  EXPECT_EQ(run.outcome.completed_visits,
            (Strings{"menkai1_ID_0001", "menkai1_ID_0002", "menkai1_ID_0003", "menkai1_ID_0004",
                     ending_visit}));
  // The park opens with the second row and is walked to once; the farm and the beach open as the
  // player walks to their story events; the cape, relocked by its row's command, and the cafeteria
  // open with the end of the first row of episode 6.
  std::vector<int32_t> areas(11, -2);
  areas[int(AdventureArea::Park)] = 0;
  areas[int(AdventureArea::Farm)] = -1;
  areas[int(AdventureArea::Beach)] = -1;
  areas[int(AdventureArea::WindCape)] = -1;
  areas[int(AdventureArea::Cafeteria)] = -1;
  EXPECT_EQ(run.outcome.areas, areas);

  // Each kind of step was taken, in story order.
  const auto at = [&](const std::string& scene) {
    return std::find(run.scenes.begin(), run.scenes.end(), scene) - run.scenes.begin();
  };
  for (const char* scene :
       {"adventure so1_0001", "adventure so1_0002", "adventure adv1_0002", "adventure so1_0003b",
        "visit menkai1_ID_0001", "adventure so1_0003a", "adventure so1_0005", "adventure so1_0006",
        "adventure pre1_0001", "monitoring ev1_0004", "adventure so1_0023", "incoming bo1_0001",
        "visit menkai1_ID_0002", "adventure so1_0101", "monitoring ev1_0103",
        "visit menkai1_ID_0003", "adventure so1_0601", "visit menkai1_ID_0004"})
    EXPECT_LT(at(scene), std::ptrdiff_t(run.scenes.size())) << scene;
  EXPECT_LT(at("adventure so1_0005"), at("monitoring ev1_0004"));
  // The first topic talked through starts the quest, whose day of waiting brings the present; the
  // row that lifts the save hold sends the incoming topic.
  EXPECT_LT(at("message t_intro"), at("adventure pre1_0001"));
  EXPECT_LT(at("adventure pre1_0001"), at("message t_gift"));
  EXPECT_LT(at("adventure so1_0023"), at("incoming bo1_0001"));
  EXPECT_LT(at("visit menkai1_ID_0003"), at("adventure so1_0601"));

  // The next continue opens once on the endless mode's dialog.
  StoryGame after(saves.path(), tables.path());
  after.Continue();
  after.scenario->ProgressScenario(after.scenario->InProgressID());
  EXPECT_EQ(after.scenario->InProgressID(), "ev1_0695");
  EXPECT_TRUE(after.scenario->IsEndlessMode());
  EXPECT_EQ(after.OpenDialogTitle(), "六週結束了");
  EXPECT_EQ(DialogSystem::Ins()->ActiveDialogs().size(), 1u);
  EXPECT_EQ(after.main->GetScenarioState(), SysDef::ScenarioState::ENDLESS);
  EXPECT_FALSE(after.scenario->CheckCommandProc(false));
}

TEST_P(StoryEnding, StoppedAfterEachSaveAndContinuedItReachesTheSameEndingWithTheSameRewards) {
  TempDir tables("story_tables"), saves("story_saves"), snapshots("story_snapshots");
  CopyFixtureTables(tables.path());
  const fs::path snapshot_dir = snapshots.path();
  const StoryRun reference = Play(saves.path(), tables.path(), GetParam(), &snapshot_dir);
  ASSERT_GT(reference.snapshots, 20);
  for (int k = 0; k < reference.snapshots; ++k) {
    SCOPED_TRACE("stopped before save " + std::to_string(k));
    const fs::path files = snapshot_dir / std::to_string(k);
    const StoryRun resumed = Play(files, tables.path(), GetParam());
    EXPECT_EQ(resumed.outcome, reference.outcome);
    if (HasFailure()) break;  // one stranded run says enough
  }
}

TEST_P(StoryEnding, TheFirstMansCookedStoryReachesThisEndingAndTheEndlessMode) {
  const fs::path cooked(VIRIR_COOKED_FILES);
  ASSERT_TRUE(fs::exists(cooked / (ScenarioTable::GetPath(0, 0) + ".csv")));
  TempDir saves("cooked_story_saves");
  const StoryRun run = Play(saves.path(), cooked, GetParam());
  EXPECT_EQ(run.outcome.row, "ev1_0695");
  const std::string ending = std::string("visit menkai1_ID_068") + "012"[int(GetParam())];
  EXPECT_NE(std::find(run.scenes.begin(), run.scenes.end(), ending), run.scenes.end())
      << Joined(run.scenes);
  // Every week's visit, in order, before the ending.
  auto at = run.scenes.begin();
  for (char week = '0'; week <= '6'; ++week) {
    at = std::find(at, run.scenes.end(), std::string("visit menkai1_ID_0") + week + "04");
    EXPECT_NE(at, run.scenes.end()) << "week " << week << "\n" << Joined(run.scenes);
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, StoryEnding,
                         testing::Values(EndingPoint::A, EndingPoint::B, EndingPoint::C),
                         [](const auto& info) { return std::string(1, "ABC"[int(info.param)]); });

// The second man's story as cooked, played the same way from a new game of his: each lean takes
// every episode's last visit and then its own ending, and nothing on the way waits for a screen
// that the player cannot reach.
class CookedStory : public testing::TestWithParam<EndingPoint> {};

TEST_P(CookedStory, DuvsStoryReachesTheEndingThePlayerLeansTo) {
  const fs::path cooked(VIRIR_COOKED_FILES);
  ASSERT_TRUE(fs::exists(cooked / (ScenarioTable::GetPath(1, 0) + ".csv")));
  TempDir saves("duv_saves");
  StoryGame game(saves.path(), cooked);
  auto system = game.store->GetSaveData<Save::SystemData>();
  system->CharacterNoNow = 1;
  game.store->SetSaveData(system);
  Player player(game, GetParam());
  player.Boot();
  ASSERT_TRUE(player.PlayToTitle()) << (game.errors.empty() ? "step limit" : game.errors.front());

  EXPECT_EQ(game.scenario->InProgressID(), "ev2_0695");
  const auto saw = [&](const std::string& scene) {
    return std::find(player.scenes.begin(), player.scenes.end(), scene) != player.scenes.end();
  };
  for (const char* visit :
       {"menkai2_ID_0004", "menkai2_ID_0104", "menkai2_ID_0204", "menkai2_ID_0304",
        "menkai2_ID_0404", "menkai2_ID_0504", "menkai2_ID_0620"})
    EXPECT_TRUE(saw(std::string("visit ") + visit)) << visit;
  EXPECT_TRUE(saw("adventure so2_0002")) << "his first message waits for the tutorial's first talk";
  const char digit = char('0' + int(GetParam()));
  for (char k : {'0', '1', '2'})
    EXPECT_EQ(saw(std::string("visit menkai2_ID_068") + k), k == digit) << "ending " << k;
  EXPECT_TRUE(saw(std::string("adventure so2_270") + "135"[int(GetParam())]));

  // Every story event that the run played has its script: the row of its id from its sixth
  // character on, followed by "000", in the file of its first five characters.
  for (const std::string& scene : player.scenes) {
    if (!scene.starts_with("adventure ")) continue;
    const std::string event = scene.substr(10);
    const std::string file = "Data/02Adventure/ScenarioEvent2_" + event.substr(0, 5) + "_S";
    const auto rows = TextAssetUtility::ReadRows(file);
    const bool found = rows && std::any_of(rows->begin(), rows->end(), [&](const TableRow& r) {
                         return r.Cells()[0] == event.substr(5) + "000";
                       });
    EXPECT_TRUE(found) << event << " has no script in " << file;
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, CookedStory,
                         testing::Values(EndingPoint::A, EndingPoint::B, EndingPoint::C),
                         [](const auto& info) { return std::string(1, "ABC"[int(info.param)]); });

}  // namespace
}  // namespace virir::test
