// The authoring rules of the topic sheets, the incoming topics, the monitor quests and the present
// events, read through the stores' own readers: on the fixture tables, on broken copies of them,
// and on the cooked tables of both characters.

#include "collections/item_man.h"
#include "collections/still_man.h"
#include "core/content_error.h"
#include "core/text_asset_utility.h"
#include "story_fixture.h"

#include <map>
#include <set>

namespace virir::test {
namespace {

using Sheet = TopicMan::SheetNameType;

/// The first cells of a table's rows; empty when there is no such table.
std::set<std::string> Ids(const std::string& path) {
  // A set folds repeated ids into one, so it only answers whether an id exists. The "listed twice"
  // rules therefore test their own inserts instead.
  std::set<std::string> ids;
  // A missing table and a table with no rows both end as an empty set, and the callers below take
  // an empty set to mean that there is nothing to check against.
  if (const auto rows = Rows(path))
    for (const TableRow& r : *rows) ids.insert(r.Cells()[0]);
  return ids;
}

/// The rules' faults for one character's tables below `root` (a folder that holds Data/), each
/// naming the table and the id; empty when the tables keep them all. The still, item, visit,
/// flag and scenario tables are checked against only where they exist.
Strings StoreFaults(const fs::path& root, int chara) {
  TempDir saves("store_rules_saves");
  // The game is constructed but not started: its constructor mounts root and registers the text
  // loader that Rows needs. It must stay alive for all the reads, and it is declared after saves
  // so that it is destroyed before its folder is removed.
  StoryGame game(saves.path(), root);  // for the asset store the readers use
  Strings faults;
  try {
    const std::set<std::string> scenario = Ids(ScenarioTable::GetPath(chara, 0));
    // An empty id means no reference and passes. An empty scenario set passes every id, so that a
    // missing scenario table does not turn each reference into a fault.
    const auto names_row = [&](const std::string& id) {
      return id.empty() || scenario.empty() || scenario.contains(id);
    };
    // All sheets are gathered here before the other tables are read, because incoming topics,
    // quests and presents look topics up across sheets.
    std::map<std::string, TopicMan::TopicTableData> topics;
    std::set<std::string> quest_targets;  // steps that completing a topic advances
    for (int s = 0; s < TopicMan::kSheets; ++s) {
      const std::string path = TopicMan::GetSheetPath(chara, Sheet(s));
      const auto rows = Rows(path);
      // A missing required table ends the pass with this one line; faults gathered so far are
      // dropped.
      if (!rows) return {path + ": no such table"};
      for (const TableRow& line : *rows) {
        const TopicMan::TopicTableData row = TopicMan::ReadTopicRow(line);
        const auto fault = [&](const std::string& what) {
          faults.push_back(line.Where() + ": " + row.ID + ": " + what);
        };
        // The store tells the two kinds of topic apart by the id alone.
        if (TopicMan::IsIncomeTopic(row.ID)) fault("only incoming topics begin with \"bo\"");
        // The map spans the sheets, so a repeat on another sheet is caught too. The first row
        // stays in the map and is the one checked for unlocks at the end.
        if (!topics.emplace(row.ID, row).second) fault("is listed twice");
        if (row.Name.empty()) fault("has no name");
        // Two yes-or-no answers are compared, so one test covers both directions: an always-topic
        // on sheet wo gives false against true, another type on wj gives true against false, and
        // both are faults.
        if ((Sheet(s) == Sheet::wj) != (row.Type == TopicMan::Type::Always))
          fault("always-topics, and only they, stand on sheet wj");
        if (!row.SetMonitorEventID.empty()) quest_targets.insert(row.SetMonitorEventID);
        if (!names_row(row.LostScenarioFlag))
          fault("is lost after \"" + row.LostScenarioFlag + "\", which is no scenario row");
      }
    }
    const std::string income_path = TopicMan::GetIncomePath(chara);
    const auto income = Rows(income_path);
    if (!income) return {income_path + ": no such table"};
    std::set<std::string> incoming;
    for (const TableRow& line : *income) {
      const TopicMan::IncomeTableData row = TopicMan::ReadIncomeRow(line);
      if (!TopicMan::IsIncomeTopic(row.ID))
        faults.push_back(line.Where() + ": " + row.ID + ": an incoming id begins with \"bo\"");
      if (topics.contains(row.ID))
        faults.push_back(line.Where() + ": " + row.ID + ": is a sheet topic's id too");
      if (!incoming.insert(row.ID).second)
        faults.push_back(line.Where() + ": " + row.ID + ": is listed twice");
      // Incoming topics count as well as sheet topics, so a quest step may be advanced by either
      // kind. Both tables must be read before the quests are checked.
      if (!row.OnMonitorID.empty()) quest_targets.insert(row.OnMonitorID);
      if (!names_row(row.SendScenarioID))
        faults.push_back(line.Where() + ": " + row.ID + ": is sent by \"" + row.SendScenarioID +
                         "\", which is no scenario row");
    }

    // The quests: each a run of adjacent steps numbered from 00.
    const std::string quest_path = MonitorQuestMan::GetPath(chara);
    const auto quest_rows = Rows(quest_path);
    if (!quest_rows) return {quest_path + ": no such table"};
    std::set<std::string> steps, bases;
    std::string base;
    int next = 0;
    for (const TableRow& line : *quest_rows) {
      const MonitorQuestMan::QuestData step = MonitorQuestMan::ReadRow(line);
      const auto fault = [&](const std::string& what) {
        faults.push_back(line.Where() + ": " + step.ID + ": " + what);
      };
      const std::string b(MonitorQuestMan::BaseID(step.ID));
      // A change of base starts a new quest. With the bases A, B, A the third row changes base
      // again, but A is already in the set, so the quest is split and the insert fails.
      if (b != base) {
        if (!bases.insert(b).second) fault("the steps of a quest stand in adjacent rows");
        base = b;
        next = 0;
      }
      // The counter moves on with each row, whether or not the id matched. Steps 00, 02, 03 stand
      // at places 0, 1, 2, so both 02 and 03 are reported.
      if (MonitorQuestMan::StepIndex(step.ID) != next++)
        fault("a step id is its quest's id and its place, from 00");
      if (step.Type == MonitorQuestMan::QuestType::invaild_) fault("has no known type");
      if (step.Type == MonitorQuestMan::QuestType::CompTopic && !quest_targets.contains(step.ID))
        fault("no topic's end advances it");
      if (!step.TopicID.empty() && !topics.contains(step.TopicID))
        fault("stands for the topic \"" + step.TopicID + "\", which no sheet has");
      steps.insert(step.ID);
    }
    // The opposite direction of the check above: each target needs a step. It waits until all
    // quest rows are read, since a target may name any of them, and it reports the table alone
    // because the set does not keep which topic row named the target.
    for (const std::string& target : quest_targets)
      if (!steps.contains(target))
        faults.push_back(quest_path + ": " + target +
                         ": a topic advances this step, which is missing");

    // The presents.
    const std::string present_path = MonitorPresentMan::GetPath(chara);
    const auto present_rows = Rows(present_path);
    if (!present_rows) return {present_path + ": no such table"};
    const std::set<std::string> items = Ids(std::string(ItemMan::kItemTable));
    const std::set<std::string> flags =
        Ids(std::string(chara == 1 ? PlayerMan::kFlagTable2 : PlayerMan::kFlagTable1));
    std::set<std::string> presents;
    for (const TableRow& line : *present_rows) {
      const MonitorPresentMan::PresentTableData row = MonitorPresentMan::ReadRow(line);
      const auto fault = [&](const std::string& what) {
        faults.push_back(line.Where() + ": " + row.ID + ": " + what);
      };
      if (!presents.insert(row.ID).second) fault("is listed twice");
      if (row.EventID.empty()) fault("names no event");
      // Unlike flags and items, steps need no test for an empty set: a missing quest table has
      // already ended the pass.
      if (!row.GetTermMonitorID.empty() && !steps.contains(row.GetTermMonitorID))
        fault("waits for the quest step \"" + row.GetTermMonitorID + "\", which is missing");
      if (!row.GetTermPlayerFlag.empty() && !flags.empty() &&
          !flags.contains(row.GetTermPlayerFlag))
        fault("waits for the flag \"" + row.GetTermPlayerFlag + "\", which is missing");
      if (!names_row(row.GetTermScenarioID))
        fault("waits for the scenario row \"" + row.GetTermScenarioID + "\", which is missing");
      if (!row.GetTopicID.empty() && !topics.contains(row.GetTopicID))
        fault("gives the topic \"" + row.GetTopicID + "\", which no sheet has");
      if (!row.GetItemID.empty() && !items.empty() && !items.contains(row.GetItemID))
        fault("gives the item \"" + row.GetItemID + "\", which the item table lacks");
    }

    // What completing a topic unlocks exists.
    const std::set<std::string> stills = Ids(StillMan::GetPath(chara));
    const std::set<std::string> visits = Ids(VisitTableMan::GetPath(chara));
    // This runs over the map, so faults come in id order and name the topic without its table row.
    for (const auto& [id, row] : topics) {
      if (!row.SetStillID.empty() && !stills.empty() && !stills.contains(row.SetStillID))
        faults.push_back(id + ": unlocks the still \"" + row.SetStillID + "\", which is missing");
      if (!row.SetSPVisitID.empty() && !visits.empty() && !visits.contains(row.SetSPVisitID))
        faults.push_back(id + ": opens the visit \"" + row.SetSPVisitID + "\", which is missing");
    }
  } catch (const ContentError& e) {
    // A reader throws on a row it cannot take, such as one with too few cells. The message joins
    // the faults found before it, and the rules after that row do not run.
    faults.push_back(e.what());
  }
  return faults;
}

TEST(StoreContentRules, TheFixtureTablesKeepEveryRule) {
  TempDir root("store_rules_fixture");
  CopyFixtureTables(root.path());
  EXPECT_EQ(Joined(StoreFaults(root.path(), 0)), "");
}

TEST(StoreContentRules, EachRuleCatchesItsFault) {
  struct Case {
    std::string file, from, to, fault;
  };
  const std::string wo = "Data/03Message/TopicTable1_wo1.csv";
  const std::string wj = "Data/03Message/TopicTable1_wj1.csv";
  const std::string quests = "Data/04Monitoring/MonitoringQuestData1_kansi_quest_1.csv";
  const std::string presents = "Data/04Monitoring/MonitoringPresentEventList1_List1.csv";
  // Each case breaks one rule by a single text edit. Renaming t_park to t_intro, for example,
  // makes a second t_intro, whose emplace fails and yields "listed twice".
  const Case cases[] = {
      {wo, "t_intro,第一次的問候", "wo1_0001,", "has no name"},
      {wo, "t_park,", "t_intro,", "listed twice"},
      {wo, "t_opt,農園的番茄,,汎用", "t_opt,農園的番茄,,常設", "only they, stand on sheet wj"},
      {wj, "t_always,今天的天氣,,常設", "t_always,今天的天氣,,個別",
       "only they, stand on sheet wj"},
      {wo, "t_gift,小小的包裹,,個別,,,,,,,,,,,,,,,,", "t_gift,short", "needs 20 cells"},
      {wo, "t_park,", "bo1_0009,", "only incoming topics"},
      {wo, "t_park,公園的長椅,,汎用,,,,,,,,,,,", "t_park,公園的長椅,,汎用,,,,,,,,,,,ev1_9999",
       "no scenario row"},
      {wo, ",q1_0100,", ",q1_0107,", "this step, which is missing"},
      {quests, "q1_0101,日数経過", "q1_0102,日数経過", "its place, from 00"},
      {quests, "q1_0101,日数経過", "q1_0101,日數經過", "no known type"},
      {quests, "q1_0100,話題完了", "q1_0100,話題完了,,,,,,,,,,t_none\n種子,q1_0100,話題完了",
       "which no sheet has"},
      {presents, "pre1_0001,,q1_0101", "pre1_0001,,q1_0109", "quest step \"q1_0109\""},
      {presents, "f1_never", "f1_nowhere", "flag \"f1_nowhere\""},
      {presents, ",t_gift", ",t_lost", "topic \"t_lost\""},
      {presents, "item1_coupon", "item1_none", "item \"item1_none\""},
      {presents, "pr1_0002,不會來的包裹,,pre1_0002", "pr1_0002,不會來的包裹,,", "names no event"},
      {presents, "pr1_0001,小小的包裹,,pre1_0001,", "pr1_0001,小小的包裹,,pre1_0001,ev1_0999",
       "scenario row \"ev1_0999\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault + " in " + c.file);
    // A fresh copy for each case keeps one edit from leaking into the next.
    TempDir root("store_rules_broken");
    CopyFixtureTables(root.path());
    // Without this stop, a case whose text is no longer in the fixture would run on unbroken
    // tables.
    ASSERT_TRUE(ReplaceInFile(root.path() / c.file, c.from, c.to)) << c.from;
    const std::string faults = Joined(StoreFaults(root.path(), 0));
    // A search, not an equality, because one edit can raise several faults: the t_none case also
    // repeats q1_0100, so the second copy stands at place 1 with index 0.
    EXPECT_NE(faults.find(c.fault), std::string::npos) << faults;
  }
}

TEST(StoreContentRules, TheCookedTablesKeepEveryRule) {
  const fs::path cooked(VIRIR_COOKED_FILES);
  for (int chara : {0, 1}) {
    SCOPED_TRACE("character " + std::to_string(chara + 1));
    EXPECT_EQ(Joined(StoreFaults(cooked, chara)), "");
  }
}

TEST(StoreContentRules, ANewGameOnTheCookedTablesSetsUpTheStoresAndListsTheFirstTopics) {
  const fs::path cooked(VIRIR_COOKED_FILES);
  TempDir saves("store_rules_saves");
  StoryGame game(saves.path(), cooked);
  game.NewGame();
  // The stores' own tables are all there; the story's own may not be yet.
  for (const std::string& e : game.errors)
    for (const char* table : {"TopicTable", "IncomeTable", "MonitoringQuest", "MonitoringPresent"})
      EXPECT_EQ(e.find(table), std::string::npos) << e;
  // This and the next two checks pin the content of the cooked tables, so they change together
  // with the first topic, quest or present of a new game.
  EXPECT_EQ(game.topics->TopicGetList(), Strings{"wj1_0001"});
  EXPECT_EQ(game.quests->QuestDataBase().size(), 1u);
  EXPECT_EQ(game.presents->TableDataList().size(), 1u);
}

}  // namespace
}  // namespace virir::test
