// The authoring rules that the walks on the map rely on, read through the adventure manager's own
// readers: on the fixture tables, on broken copies of them, and on the cooked tables of both
// characters.

#include "core/content_error.h"
#include "core/text_asset_utility.h"
#include "story_fixture.h"

#include <regex>
#include <set>

namespace virir::test {
namespace {

using Sheet = AdventureMan::SheetNameArea;

/// The rules' faults for one character's adventure tables below `root` (a folder that holds
/// Data/), each naming the table and the id; empty when the tables keep them all.
Strings AdventureRuleFaults(const fs::path& root, int chara) {
  // Declared before the game and so destroyed after it: the folder outlives the game that was
  // given its path.
  TempDir saves("adventure_rules_saves");
  StoryGame game(saves.path(), root);  // for the asset store the readers use
  Strings faults;
  const std::string c = std::to_string(chara + 1);
  std::set<std::string> items;
  // Filled while the sheets are read but checked at the very end, since the sub events' ids are
  // known only once their own table has been read.
  std::vector<std::pair<std::string, std::string>> subTerms;  // where, sub event
  try {
    for (const ItemMan::ItemData& item :
         CreateDataListFromDat(ItemMan::kItemTable, ItemMan::ReadItemRow))
      items.insert(item.ID);
  } catch (const ContentError& e) {
    // Ends with this one fault: without the item ids, every filled item cell below would be
    // reported as well.
    return {e.what()};
  }
  // An empty id passes, because an item is optional in most sheets; the two sheets that sell
  // demand one separately.
  const auto needItem = [&](const std::string& where, const std::string& id) {
    if (!id.empty() && !items.contains(id))
      faults.push_back(where + ": the item \"" + id + "\" is not in the item table");
  };
  // Unlike an item, an event can't be left empty. "su1_9945" has exactly eight characters and
  // passes the length test, while "adv" fails it.
  const auto needEvent = [&](const std::string& where, const std::string& id) {
    if (id.size() < 8 || !AdventureMan::IsSafeEventID(id))
      faults.push_back(where + ": \"" + id + "\" is no event id of eight characters or more");
  };

  // Faults are collected and the loop goes on, so one run names the faults of all the sheets
  // instead of stopping at the first.
  for (int s = 0; s < AdventureMan::kSheetNum; ++s) {
    const Sheet sheet = Sheet(s);
    const std::string path = AdventureMan::SheetPath(chara, sheet);
    const auto lines = TextAssetUtility::ReadRows(path);
    if (!lines) {
      faults.push_back(path + ": no such table");
      continue;
    }
    // "kouen1_UT_01": the sheet's name with the character after its stem, then two characters.
    const std::string name(AdventureMan::SheetNames[s]);
    const std::string stem = name.substr(0, name.find('_'));
    // For the first character "kouen_UT" splits into "kouen" and "_UT", which gives the form
    // "kouen1_UT_" and two digits. The whole id must match, so a third digit is a fault too.
    const std::regex id_form(stem + c + name.substr(stem.size()) + "_[0-9]{2}");
    std::vector<AdventureMan::AdventureTableData> rows;
    std::set<std::string> ids;
    for (const TableRow& line : *lines) {
      try {
        rows.push_back(AdventureMan::ReadRow(line));
      } catch (const ContentError& e) {
        // An unreadable row is noted once and left out of the checks below. Its id never enters
        // the set, so an unreadable miss row is also reported as missing.
        faults.push_back(e.what());
        continue;
      }
      // Refers into the vector, so it holds only until the next row is pushed; nothing keeps it
      // beyond this pass.
      const auto& r = rows.back();
      const std::string where = line.Where() + ": " + r.ID;
      if (!std::regex_match(r.ID, id_form))
        faults.push_back(where + ": the id must look like " + stem + c + name.substr(stem.size()) +
                         "_01");
      if (!ids.insert(r.ID).second) faults.push_back(where + ": listed twice");
      needItem(where, r.GetItemID);
      needItem(where, r.GetTermItemID);
      if (!r.GetTermDoneSubEvent.empty()) subTerms.emplace_back(where, r.GetTermDoneSubEvent);
      // The sheets that sell need an item and their event id goes unchecked; in all the others it
      // is the event that is required.
      const bool sale = sheet == Sheet::zakka_T || sheet == Sheet::shokudo_T;
      if (sale && r.GetItemID.empty()) faults.push_back(where + ": sells nothing");
      if (!sale) needEvent(where, r.EventID);
    }
    if (sheet == Sheet::shokudo_T) {
      std::set<std::string> dishes;
      // The highest group met so far. With priorities 1, 1, 2, 1 it is 2 when the last row comes,
      // and 1 < 2 makes that row a fault. A gap such as 1, 3 passes. After a 6, every later row
      // from 1 to 5 is reported too.
      int group = 1;
      for (const auto& r : rows) {
        if (r.GetPriority < group || r.GetPriority > 5)
          faults.push_back(path + ": " + r.ID + ": the dishes must be sorted into groups 1 to 5");
        group = std::max(group, r.GetPriority);
        if (!dishes.insert(r.GetItemID).second)
          faults.push_back(path + ": " + r.ID + ": the dish " + r.GetItemID + " is listed twice");
      }
    }
    if (sheet == Sheet::suka_T) {
      for (int n = 0; n < AdventureMan::kSukaRowNum; ++n)
        if (!ids.contains(AdventureMan::SukaRowID(chara, n)))
          faults.push_back(path + ": the miss " + AdventureMan::SukaRowID(chara, n) +
                           " is missing");
      // These two misses have fixed events: row 9 is played for the general shop and row 10 for
      // the cafeteria when they have nothing to offer. An absent row adds no fault here, as the
      // loop above has already named it.
      for (const auto& [n, event] : {std::pair{9, "su" + c + "_9945"}, {10, "su" + c + "_a950"}})
        for (const auto& r : rows)
          if (r.ID == AdventureMan::SukaRowID(chara, n) && r.EventID != event)
            faults.push_back(path + ": " + r.ID + ": must play " + event);
    }
  }

  const std::string path = AdventureMan::SubPath(chara);
  const auto lines = TextAssetUtility::ReadRows(path);
  // Returns before the last check, which would otherwise report every row that waits for a sub
  // event.
  if (!lines) return faults.push_back(path + ": no such table"), faults;
  std::set<std::string> ids;
  for (const TableRow& line : *lines) {
    // Declared outside the try block so that the checks after it can still use the row.
    AdventureMan::AdventureTableSubData r;
    try {
      r = AdventureMan::ReadSubRow(line);
    } catch (const ContentError& e) {
      faults.push_back(e.what());
      continue;
    }
    const std::string where = line.Where() + ": " + r.ID;
    if (r.ID.rfind("sub", 0) != 0) faults.push_back(where + ": a sub event's id starts \"sub\"");
    if (!ids.insert(r.ID).second) faults.push_back(where + ": listed twice");
    // Num stands for a place name the reader doesn't know, as when 浜辺 is changed to 砂浜 in the test
    // below.
    if (r.Location == AdventureArea::Num) faults.push_back(where + ": names no place");
    if (r.Type == AdventureMan::Type::Num) faults.push_back(where + ": has no kind");
    needEvent(where, r.EventID);
    for (const std::string& item : r.GetItemID) needItem(where, item);
    for (const std::string& item : r.GetTermItemID) needItem(where, item);
  }
  // The ids here are those of the sub-event table; the set of the same name in the sheet loop is
  // gone by now.
  for (const auto& [where, id] : subTerms)
    if (!ids.contains(id))
      faults.push_back(where + ": waits for the sub event \"" + id + "\", which " + path +
                       " lacks");
  return faults;
}

TEST(AdventureRules, TheFixtureTablesKeepEveryRule) {
  TempDir root("adventure_rules_fixture");
  CopyFixtureTables(root.path());
  EXPECT_EQ(Joined(AdventureRuleFaults(root.path(), 0)), "");
}

TEST(AdventureRules, EachRuleCatchesItsFault) {
  struct Case {
    std::string sheet, from, to, fault;
  };
  // Each edit aims at one rule. "suka1_T_77" still has the right form, so only the check for a
  // complete set of misses finds it, and "su1_9946" is a well-formed event id that only the
  // fixed-event rule refuses.
  const Case cases[] = {
      {"kouen_UT", "kouen1_UT_02", "kouen1_HT_02", "must look like kouen1_UT_01"},
      {"kouen_UT", "kouen1_UT_02", "kouen1_UT_01", "listed twice"},
      {"kouen_UT", "adv1_k002", "adv", "no event id"},
      {"kouen_UT", "item1_shell", "item1_pearl", "\"item1_pearl\" is not in the item table"},
      {"suka_T", "suka1_T_07", "suka1_T_77", "the miss suka1_T_07 is missing"},
      {"suka_T", "su1_9945", "su1_9946", "must play su1_9945"},
      {"shokudo_T", "item1_coupon,,,2", "item1_coupon,,,6", "groups 1 to 5"},
      {"shokudo_T", "item1_soup", "item1_rice", "the dish item1_rice is listed twice"},
      {"zakka_T", "item1_tea", "", "sells nothing"},
      {"zakka_T", "item1_tea,1,1,1,1,1,1,1,1,1,,", "item1_tea,1,1,1,1,1,1,1,1,1,,sub1_09",
       "waits for the sub event \"sub1_09\""},
      {"Sub", "sub1_02,sub1_02,浜辺", "sub1_02,sub1_02,砂浜", "names no place"},
      {"Sub", "sub1_02,sub1_02", "bus1_02,sub1_02", "starts \"sub\""},
      {"kissa_HT", "", "kissa1_HT_01,short", "needs 24 cells"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    // The tables are copied anew for each case, so that a fault left by an earlier edit can't
    // satisfy a later one.
    TempDir root("adventure_rules_broken");
    CopyFixtureTables(root.path());
    const fs::path file =
        root.path() / ((c.sheet == "Sub" ? AdventureMan::SubPath(0)
                                         : "Data/02Adventure/AdventureTable1_01_" + c.sheet) +
                       ".csv");
    // A failed edit ends the whole test, since the case would otherwise examine unchanged tables.
    ASSERT_TRUE(ReplaceInFile(file, c.from, c.to)) << c.from;
    const std::string faults = Joined(AdventureRuleFaults(root.path(), 0));
    // Searches the joined text instead of comparing it, because one edit may raise several faults.
    EXPECT_NE(faults.find(c.fault), std::string::npos) << faults;
  }
}

TEST(AdventureRules, TheCookedTablesOfBothCharactersKeepEveryRuleAndLoad) {
  const fs::path cooked(VIRIR_COOKED_FILES);
  for (int chara : {0, 1}) {
    SCOPED_TRACE("character " + std::to_string(chara + 1));
    EXPECT_EQ(Joined(AdventureRuleFaults(cooked, chara)), "");
    // The manager as a new game sets it up: every table read, the day's goods and dishes drawn.
    TempDir saves("adventure_rules_load");
    StoryGame game(saves.path(), cooked, true);
    game.store->RefleshAllSaveData(false, true, false);
    for (int frame = 0; frame < 19; ++frame) game.Step();
    // The character is written back to the store before the three initialize calls, so the
    // managers start with it already in place.
    auto system = game.store->GetSaveData<Save::SystemData>();
    system->CharacterNoNow = chara;
    game.store->SetSaveData(system);
    game.main->OnTriggerInitialize();
    game.items->OnTriggerInitialize();
    game.adventure->OnTriggerInitialize();
    EXPECT_EQ(Joined(game.errors), "");
    // Every good of a new game (three nightwear sets, four things) and a dish of each group.
    EXPECT_EQ(game.adventure->SelectShopList().size(), 7u);
    EXPECT_EQ(game.adventure->SelectCafeList().Count(), 5u);
    // These counts hold for both characters, so a sub event added to either table needs a change
    // here.
    EXPECT_EQ(game.adventure->TableSubDataList().size(), 10u);
  }
}

// A place opens on the map only when a step of the story names it among its places to open. Walks
// written for a place that nothing opens are never seen: the second man's beach and back hill
// once stayed shut all through his weeks.
TEST(AdventureRules, TheCookedStoryOfEachCharacterOpensEveryPlaceThatHasWalks) {
  const fs::path cooked(VIRIR_COOKED_FILES);
  for (int chara : {0, 1}) {
    SCOPED_TRACE("character " + std::to_string(chara + 1));
    TempDir saves("adventure_rules_places");
    StoryGame game(saves.path(), cooked);  // for the asset store the readers use
    ScenarioTable story;
    story.Load(chara, {});
    // The test is one-way: each place walked must be opened, but a place may open without having
    // walks.
    std::set<AdventureArea> opened, walked;
    for (ScenarioSheet sheet : {ScenarioSheet::Must, ScenarioSheet::Option})
      for (const ScenarioTableData& row : story.Rows(sheet)) {
        opened.insert(row.OpenArea.begin(), row.OpenArea.end());
        if (row.Type == ScenarioType::Advent) walked.insert(row.EventArea);
      }
    // A missing table counts as having no rows, and so do blank lines, which read as a single
    // empty cell.
    const auto rows = [&](const std::string& path) {
      std::vector<TableRow> written;
      if (const auto lines = TextAssetUtility::ReadRows(path))
        for (const TableRow& line : *lines)
          if (!(line.size() == 1 && line.Cells()[0].empty())) written.push_back(line);
      return written;
    };
    for (int a = 0; a < int(AdventureArea::Num); ++a) {
      const auto area = AdventureArea(a);
      // The last two entries ask for the cave's sheets, which count towards the beach.
      // LoadMaster's sheet is the miss sheet itself, so without the exclusion its misses would
      // pass for walks. Repeated sheets do no harm, as the places form a set.
      for (Sheet sheet : {AdventureMan::ConvAreaSheetName(area, true),
                          AdventureMan::ConvAreaSheetName(area, false),
                          AdventureMan::ConvAreaSheetName(area, true, true),
                          AdventureMan::ConvAreaSheetName(area, false, true)})
        if (sheet != Sheet::Num && sheet != Sheet::suka_T &&  // the misses are no place's own
            !rows(AdventureMan::SheetPath(chara, sheet)).empty())
          walked.insert(area);
    }
    for (const TableRow& line : rows(AdventureMan::SubPath(chara)))
      walked.insert(AdventureMan::ReadSubRow(line).Location);
    for (AdventureArea area : walked)
      EXPECT_TRUE(opened.contains(area)) << EnumName(area) << " has walks but never opens";
  }
}

}  // namespace
}  // namespace virir::test
