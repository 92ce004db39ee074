// The authoring rules that the story engine and the visit table rely on, read through the game's
// own readers: on the fixture tables, on broken copies of them, and on the cooked tables of each
// character once they exist.

#include "collections/telephone_table_man.h"
#include "core/content_error.h"
#include "core/text_asset_utility.h"
#include "story_fixture.h"

#include <map>
#include <regex>
#include <set>

namespace virir::test {
namespace {

using Type = ScenarioType;
using Command = ScenarioCommand;

/// The rules' faults for one character's tables below `root` (a folder that holds Data/), each
/// naming the table and the id; empty when the tables keep them all. A table that cannot be read
/// is one fault. A `whole` story has every episode; a fixture may skip some.
Strings RuleFaults(const fs::path& root, int chara, bool whole = false) {
  TempDir saves("rules_saves");
  StoryGame game(saves.path(), root);  // for the asset store the readers use
  Strings faults;
  const std::string c = std::to_string(chara + 1);
  const std::string ev = "ev" + c + "_";
  ScenarioTable table;
  std::vector<VisitTableMan::VisitTableData> visit_rows;
  try {
    table.Load(chara, {});
    const std::string path = VisitTableMan::GetPath(chara);
    const auto lines = TextAssetUtility::ReadRows(path);
    if (!lines) return {path + ": no such table"};
    for (const TableRow& line : *lines)
      if (!(line.size() == 1 && line.Cells()[0].empty()))
        visit_rows.push_back(VisitTableMan::ReadRow(line.Cells(), line.Where()));
  } catch (const ContentError& e) {
    return {e.what()};
  }
  const std::string must_path = table.Path(ScenarioSheet::Must);
  const auto fault = [&](const std::string& id, const std::string& what) {
    faults.push_back(must_path + ": " + id + ": " + what);
  };
  std::map<std::string, VisitTableMan::VisitTableData> visits;
  for (const auto& v : visit_rows) {
    visits[v.ID] = v;
    if (v.BeforeID.empty())
      faults.push_back(VisitTableMan::GetPath(chara) + ": " + v.ID +
                       ": a visit needs a before-event");
  }
  const auto& rows = table.Rows(ScenarioSheet::Must);
  if (rows.empty() || rows[0].ID != ev + "0000") fault(ev + "0000", "must be the first row");
  for (const char* step : {"0001", "0023", "0101", "0695"})
    if (!table.IsMust(ev + step)) fault(ev + step, "is missing");

  // The ids, and the waiting and endless rows that the engine finds by their digits.
  const std::regex id_form(ev + "0[0-6][0-9][0-9]");
  std::set<int> episodes, waiting_episodes;
  for (const ScenarioTableData& r : rows) {
    if (!std::regex_match(r.ID, id_form)) {
      fault(r.ID, "is no scenario id of episodes 0 to 6");
      continue;
    }
    episodes.insert(r.ID[5] - '0');
    const std::string step = r.ID.substr(6, 2);
    if (SysDef::IsWaitMode(r.ID) != (step == "90")) fault(r.ID, "holds \"90\" but is no step 90");
    if (SysDef::IsEndlessMode(r.ID) != (r.ID == ev + "0695"))
      fault(r.ID, "holds \"95\" but is not the endless row");
    if (step == "90") {
      waiting_episodes.insert(r.ID[5] - '0');
      if (r.Type != Type::NextNotice) fault(r.ID, "a waiting row must be a next-notice row");
    }
    const bool needs_event = (r.Type == Type::Auto && r.ID != ev + "0695") ||
                             r.Type == Type::Advent || r.Type == Type::Monitor;
    if (needs_event && r.EventID.empty()) fault(r.ID, "names no event");
    if (r.Type == Type::Advent && r.EventArea == AdventureArea::Num) fault(r.ID, "names no area");
    if (r.Type == Type::Visit && !visits.contains(r.VisitID))
      fault(r.ID, "names the visit \"" + r.VisitID + "\", which the visit table lacks");
    if ((r.Command == Command::ManualOccurs || r.ID == ev + "0695") &&
        std::any_of(r.TermTimeZone.begin(), r.TermTimeZone.end(), [](bool z) { return z; }))
      fault(r.ID, "must allow no time of day");
    if ((r.Command == Command::AutoOccurs || r.Command == Command::ManualOccurs) &&
        r.Type != Type::Auto)
      fault(r.ID, "an occurrence command belongs to an automatic row");
    if (r.Type == Type::Visit && (!r.GetTopicID.empty() || !r.GetItemID.empty()) &&
        visits.contains(r.VisitID) && visits[r.VisitID].AfterID.empty())
      fault(r.ID, "its rewards need an after-event on its visit");
    for (const std::string& option : r.AppearOptionID)
      if (!option.empty() && !table.Find(option, ScenarioSheet::Option))
        fault(r.ID, "makes \"" + option + "\" available, which the Option sheet lacks");
  }
  for (int episode = 0; episode <= 6; ++episode)
    if (whole && !episodes.contains(episode))
      fault(ev + "0" + std::to_string(episode) + "..", "the story has no such episode");
  for (int episode = 0; episode <= 5; ++episode)
    if (episodes.contains(episode) && !waiting_episodes.contains(episode))
      fault(ev + "0" + std::to_string(episode) + "90",
            "episode " + std::to_string(episode) + " has no waiting row");

  // The ranges, walked as the engine walks them from a new game: a command row stands first and
  // alone in its range, since only the row in progress carries out its command.
  const auto index = [&](const std::string& id) { return table.IndexOf(id, ScenarioSheet::Must); };
  for (int first = 0, end = 0; first < int(rows.size());) {
    const ScenarioTableData& head = rows[first];
    for (int i = first + 1; i <= end; ++i)
      if (rows[i].Command != Command::Num)
        fault(rows[i].ID, "carries a command but is not the first row of its range");
    if (head.Command != Command::Num && head.Command != Command::Ending && end != first)
      fault(head.ID, "a command row must be a range of its own");
    if (head.Command == Command::Ending) break;
    const int next = end + 1;
    int next_end = next;
    if (!head.AppearRangeID.empty()) {
      next_end = index(head.AppearRangeID);
      if (next_end < next) {
        fault(head.ID, "its range end \"" + head.AppearRangeID + "\" is no later row");
        next_end = next;
      }
    }
    first = next;
    end = next_end;
  }

  // The endings: three visit rows with the command, then a row; nothing else of episode 6 after.
  int endings = 0;
  for (int i = 0; i < int(rows.size()); ++i) {
    if (rows[i].Command != Command::Ending) continue;
    ++endings;
    if (endings % 3 != 1) continue;
    bool three = i + 2 < int(rows.size());
    for (int k = 0; three && k < 3; ++k)
      three = rows[i + k].Command == Command::Ending && rows[i + k].Type == Type::Visit;
    if (!three || i + 3 >= int(rows.size())) {
      fault(rows[i].ID, "three visit rows with the Ending command and a row after them");
      continue;
    }
    for (int k = 0; k < 3; ++k) {
      const auto v = visits.find(rows[i + k].VisitID);
      if (v == visits.end()) continue;
      // The after-events by which the adventure scene knows an ending: 2701, 2703 and 2705.
      const std::string after = "so" + c + "_270" + std::string(1, "135"[k]);
      if (v->second.Type != VisitTableType::Ending) fault(rows[i + k].ID, "needs an ending visit");
      if (v->second.AfterID != after)
        fault(rows[i + k].ID, "its ending visit must end on " + after);
    }
    if (rows[i + 3].ID != ev + "0695") fault(rows[i + 3].ID, "episode 6 ends on the endings");
  }
  if (endings != 3) fault(ev + "06..", "the story needs one set of three ending rows");

  // Each episode but the last ends on its last visit, with no after-event, then the waiting row,
  // then an automatic row that occurs at once.
  for (int episode = 0; episode <= 5; ++episode) {
    const int wait = index(ev + "0" + std::to_string(episode) + "90");
    if (wait < 1) continue;
    const ScenarioTableData& last = rows[wait - 1];
    if (last.Type != Type::Visit)
      fault(rows[wait].ID, "must follow the episode's last visit");
    else if (visits.contains(last.VisitID) && !visits[last.VisitID].AfterID.empty())
      fault(last.ID, "the episode's last visit has no after-event, so that its trailer plays");
    const ScenarioTableData* opener = table.MustAt(wait + 1);
    const bool at_once = opener && opener->Type == Type::Auto && opener->TermIntimacy <= 0 &&
                         opener->TermTopicID.empty() && opener->TermTimeZone[0] &&
                         opener->TermTimeZone[1] && opener->TermTimeZone[2];
    if (!at_once) fault(rows[wait].ID, "must be followed by an automatic row that occurs at once");
  }

  // The parameter rows in ascending order.
  const std::string params(ScenarioParamMan::GetExeclPath(chara));
  if (const auto lines = TextAssetUtility::ReadRows(params)) {
    int previous = -1;
    for (const TableRow& line : *lines) {
      const int n = ScenarioParamMan::GetEventIDNum(line.Cells()[0]);
      if (n < 0) continue;
      if (n <= previous) faults.push_back(line.Where() + ": parameter rows must ascend");
      if (line.size() < ScenarioParamMan::kRowCells)
        faults.push_back(line.Where() + ": a parameter row has 12 cells");
      previous = n;
    }
  } else {
    faults.push_back(params + ": no such table");
  }
  return faults;
}

/// What in one character's story would wait for a screen that the game does not have yet: the
/// messenger (topic terms, intimacy, which only messages and gifts raise, incoming topics and key
/// topics), the watched room (monitoring rows and the room's topics), and a call tied to a visit,
/// which the phone can't place. Empty when nothing.
Strings WaitsForAbsentScreens(const fs::path& root, int chara) {
  TempDir saves("absent_saves");
  StoryGame game(saves.path(), root);
  Strings faults;
  ScenarioTable table;
  try {
    table.Load(chara, {});
  } catch (const ContentError& e) {
    return {e.what()};
  }
  for (ScenarioSheet sheet : {ScenarioSheet::Must, ScenarioSheet::Option})
    for (const ScenarioTableData& r : table.Rows(sheet)) {
      const std::string at = table.Path(sheet) + ": " + r.ID + ": ";
      if (r.Type == Type::Monitor) faults.push_back(at + "monitoring rows need the watched room");
      if (!r.TermTopicID.empty()) faults.push_back(at + "a topic term needs the messenger");
      if (r.TermIntimacy > 0) faults.push_back(at + "an intimacy term needs the messenger");
    }
  const std::string calls = TelephoneTableMan::GetPath(chara);
  if (const auto lines = TextAssetUtility::ReadRows(calls))
    for (const TableRow& line : *lines)
      if (!TelephoneTableMan::ReadRow(line).SetSaleVisitID.empty())
        faults.push_back(line.Where() + ": a call tied to a visit needs the phone's calls");
  try {
    if (const auto lines = Rows(TopicMan::GetIncomePath(chara)))
      for (const TableRow& line : *lines)
        faults.push_back(line.Where() + ": an incoming topic needs the messenger");
    for (int s = 0; s < TopicMan::kSheets; ++s)
      if (const auto lines = Rows(TopicMan::GetSheetPath(chara, TopicMan::SheetNameType(s))))
        for (const TableRow& line : *lines) {
          const TopicMan::Type type = TopicMan::ReadTopicRow(line).Type;
          if (type == TopicMan::Type::Key)
            faults.push_back(line.Where() + ": a key topic needs the messenger");
          if (type == TopicMan::Type::Monitor)
            faults.push_back(line.Where() + ": a topic of the room needs the monitoring screen");
        }
  } catch (const ContentError& e) {
    faults.push_back(e.what());
  }
  return faults;
}

TEST(ContentRules, TheFixtureTablesKeepEveryRule) {
  TempDir root("rules_fixture");
  CopyFixtureTables(root.path());
  EXPECT_EQ(Joined(RuleFaults(root.path(), 0)), "");
}

TEST(ContentRules, EachRuleCatchesItsFault) {
  struct Case {
    std::string file, from, to, fault;
  };
  const std::string must = "Data/00Main/ScenarioTable1_ev_0.csv";
  const std::string visits = "Data/05Visit/VisitTable1_menkai1.csv";
  const Case cases[] = {
      {must, "ev1_0101,,自動", "ev1_0195,,自動", "holds \"95\""},
      {must, "ev1_0101,,自動", "ev1_0105,,自動", "ev1_0101: is missing"},
      {must, "ev1_0090,,次回予告", "ev1_0090,,自動", "next-notice"},
      {must, "ev1_0001,,自動,,,,,,,so1_0002", "ev1_0001,,自動,,,,,,,", "names no event"},
      {must, "ev1_0002,,散策,,,,,,公園", "ev1_0002,,散策,,,,,,自室", "names no area"},
      {must, "menkai1_ID_0001,", "menkai1_ID_0009,", "the visit table lacks"},
      {visits, "so1_0003b,so1_0003a", "so1_0003b,", "rewards need an after-event"},
      {visits, "v1_0002,so1_0024b,", "v1_0002,,", "needs a before-event"},
      {visits, "so1_0024b,,", "so1_0024b,so1_0024a,", "no after-event, so that its trailer"},
      {visits, "so1_0604b,so1_2703", "so1_0604b,so1_2701", "must end on so1_2703"},
      {must, "opt1_0001,,opt1_0002", "opt1_0003,,opt1_0002", "the Option sheet lacks"},
      {must, "so1_0006,,", "so1_0006,,自動発生", "first row of its range"},
      {must, "so1_0101,,,,1,1,1", "so1_0101,,,,0,1,1", "occurs at once"},
      {must, "ev1_0605,,面会", "ev1_0605,,自動", "three visit rows"},
      {must, "ev1_0001,,自動,,,,,,,so1_0002,,,,1,1,1,,,,,item1_a,,公園,,,,ev1_0003",
       "ev1_0001,,自動,,,,,,,so1_0002,,,,1,1,1,,,,,item1_a,,公園,,,,ev1_0000", "no later row"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    TempDir root("rules_broken");
    CopyFixtureTables(root.path());
    const fs::path file = root.path() / c.file;
    ASSERT_TRUE(ReplaceInFile(file, c.from, c.to)) << c.from;
    const std::string faults = Joined(RuleFaults(root.path(), 0));
    EXPECT_NE(faults.find(c.fault), std::string::npos) << faults;
  }
}

TEST(ContentRules, TheCookedTablesKeepEveryRule) {
  const fs::path cooked(VIRIR_COOKED_FILES);
  for (int chara : {0, 1}) {
    SCOPED_TRACE("character " + std::to_string(chara + 1));
    ASSERT_TRUE(fs::exists(cooked / (ScenarioTable::GetPath(chara, 0) + ".csv")));
    EXPECT_EQ(Joined(RuleFaults(cooked, chara, true)), "");
  }
}

TEST(ContentRules, NoCookedStepWaitsForAScreenTheGameLacks) {
  // The fixture story waits for nearly all of them, as the whole game will once it has the
  // screens; a call tied to a visit and a topic of the room are added to it here.
  TempDir root("absent_fixture");
  CopyFixtureTables(root.path());
  fs::create_directories(root.path() / "Data/08Telephone");
  std::ofstream(root.path() / "Data/08Telephone/TelephoneTable1_TE1.csv")
      << "tel1001,,,\ntel1002,menkai1_ID_0002,,\n";
  ASSERT_TRUE(ReplaceInFile(root.path() / "Data/03Message/TopicTable1_wo1.csv",
                            "t_look,長椅上的風景,,汎用", "t_look,長椅上的風景,,監視"));
  const std::string fixture = Joined(WaitsForAbsentScreens(root.path(), 0));
  for (const char* fault :
       {"ev1_0004: monitoring rows", "ev1_0003: a topic term", "ev1_0003: an intimacy term",
        ": a call tied to a visit", "IncomeTable1_bo1:1: an incoming topic",
        "TopicTable1_wo1:4: a key topic", "TopicTable1_wo1:8: a topic of the room"})
    EXPECT_NE(fixture.find(fault), std::string::npos) << fault << " in\n" << fixture;
  const fs::path cooked(VIRIR_COOKED_FILES);
  for (int chara : {0, 1}) {
    SCOPED_TRACE("character " + std::to_string(chara + 1));
    ASSERT_TRUE(fs::exists(cooked / (ScenarioTable::GetPath(chara, 0) + ".csv")));
    EXPECT_EQ(Joined(WaitsForAbsentScreens(cooked, chara)), "");
  }
}

}  // namespace
}  // namespace virir::test
