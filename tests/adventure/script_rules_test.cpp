// The authoring rules of the adventure scripts, read through the game's own row reader: on broken
// scripts written here, and on every cooked script. A script that breaks one would strand the
// player or end its event early, so each fault names the file and the row.

#include "adventure/adventure_event_man.h"
#include "script_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace virir::test {
namespace {

namespace fs = std::filesystem;
using Man = AdventureEventMan;
using Cmd = Man::EventCommand;
using Strings = std::vector<std::string>;

std::vector<std::string> SplitCells(const std::string& line) {
  std::vector<std::string> cells;
  for (size_t at = 0;;) {
    const size_t comma = line.find(',', at);
    cells.push_back(line.substr(at, comma - at));
    if (comma == std::string::npos) return cells;
    at = comma + 1;
  }
}

bool IsFadeIn(Cmd c) { return c == Cmd::FadeInB || c == Cmd::FadeInW; }
bool IsChoice(Cmd c) {
  return c == Cmd::BranchPoint || c == Cmd::BranchFixed || c == Cmd::BranchLoop;
}

// The faults of one script file; `data` is the source content folder, for the pictures it names.
Strings ScriptFaults(const fs::path& file, const fs::path& data) {
  Strings faults;
  std::ifstream in(file, std::ios::binary);
  std::vector<std::vector<AdventureEventData>> events;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    try {
      AdventureEventData row =
          Man::ReadRow(TableRow(SplitCells(line), file.filename().string(), n));
      if (row.ID.size() >= 6 && row.ID.compare(3, 3, "000") == 0) events.emplace_back();
      if (events.empty()) {
        faults.push_back(file.filename().string() + ":" + std::to_string(n) +
                         ": a row before the first event");
        continue;
      }
      events.back().push_back(std::move(row));
    } catch (const ContentError& e) {
      faults.push_back(e.what());
    }
  }
  const auto picture = [&](const std::string& id) {
    if (id.rfind("ID_", 0) == 0 || id == "WhiteOutFrame" || id == "blackOutFrame")
      return fs::exists(data / "Prefabs/Images/BG" / (id + ".yaml"));
    if (id == "bg_00") {
      for (const char* t : {"_0", "_1", "_2"})
        if (!fs::exists(data / "Textures/Images/BG" / (id + t + ".svg"))) return false;
      return true;
    }
    return fs::exists(data / "Textures/Images/BG" / (id + ".svg"));
  };
  for (const auto& rows : events) {
    const std::string where = file.filename().string() + ": event " + rows[0].ID + ": ";
    std::map<std::string, size_t> index;
    for (size_t i = 0; i < rows.size(); ++i)
      if (!rows[i].ID.empty() && !index.emplace(rows[i].ID, i).second)
        faults.push_back(where + "row " + rows[i].ID + " is given twice");
    if (!IsFadeIn(rows[0].Command))
      faults.push_back(where + "the scene opens black, so the first row fades in");
    for (size_t i = 0; i < rows.size(); ++i) {
      const AdventureEventData& r = rows[i];
      const std::string at = where + "row " + r.ID + ": ";
      const auto target = [&](const std::string& id, const char* what) {
        auto it = index.find(id);
        if (it == index.end())
          faults.push_back(at + what + " \"" + id + "\" is no row of the event");
        else if (rows[it->second].Command == Cmd::BranchTarget)
          faults.push_back(at + what + " \"" + id + "\" is an option, which is never played");
      };
      if (r.Command == Cmd::Junction) target(r.JunctionID, "the junction");
      if (r.Command == Cmd::BranchTarget || r.Command == Cmd::BranchLoopEnd)
        target(r.BranchTargetID, "the target");
      if (!r.NPCID.empty() && !fs::exists(data / "Prefabs/Images/NPC" / (r.NPCID + ".yaml")))
        faults.push_back(at + "no portrait " + r.NPCID);
      if (!r.BGID.empty() && !picture(r.BGID)) faults.push_back(at + "no background " + r.BGID);
      if (!IsChoice(r.Command)) continue;
      size_t end = i + 1;
      while (end < rows.size() && rows[end].Command == Cmd::BranchTarget) ++end;
      if (end == i + 1 || end - i - 1 > 3)
        faults.push_back(at + "a choice has one to three options, this one " +
                         std::to_string(end - i - 1));
      if (r.Command == Cmd::BranchLoop &&
          (end >= rows.size() || rows[end].Command != Cmd::BranchLoopEnd))
        faults.push_back(at + "a loop's exit comes right after its options");
    }
    const AdventureEventData& last = rows.back();
    if (!last.IsEnd && last.Command != Cmd::Junction && last.Command != Cmd::BranchLoopEnd)
      faults.push_back(where + "the last row ends the event or jumps");
  }
  return faults;
}

TEST(AdventureScriptRules, FindEveryBrokenRuleWithItsRow) {
  const fs::path dir =
      fs::path(testing::TempDir()) / ("virir_script_rules_" + std::to_string(::getpid()));
  const auto R = [](const std::string& id, const std::string& cmd, ScriptRow cells = {}) {
    cells.push_back({kId, id});
    cells.push_back({kCommand, cmd});
    return ScriptLine(cells);
  };
  WriteScript(
      dir, "AdventureEvent1_te1_0_S",
      {R("001000", "会話", {{kNpc, "ID_npc0_9900"}}), R("001001", "合流", {{kJunction, "001099"}}),
       R("001002", "周回分岐"), R("001003", "分岐先", {{kBranchTarget, "001001"}}),
       R("001004", "会話", {{kBg, "bg_nowhere"}}), R("001005", "固定選択"),
       R("001006", "会話", {{kEnd, "終了"}}), ScriptLine({{kId, "001007"}}, 12)});
  const Strings faults = ScriptFaults(dir / "Data/02Adventure/AdventureEvent1_te1_0_S.csv",
                                      fs::path(VIRIR_SOURCE_DIR) / "data");
  const Strings expected = {
      "AdventureEvent1_te1_0_S.csv:8: a script row needs 36 cells, this one has 12",
      "AdventureEvent1_te1_0_S.csv: event 001000: the scene opens black, so the first row fades in",
      "AdventureEvent1_te1_0_S.csv: event 001000: row 001000: no portrait ID_npc0_9900",
      "AdventureEvent1_te1_0_S.csv: event 001000: row 001001: the junction \"001099\" is no row of "
      "the event",
      "AdventureEvent1_te1_0_S.csv: event 001000: row 001002: a loop's exit comes right after its "
      "options",
      "AdventureEvent1_te1_0_S.csv: event 001000: row 001004: no background bg_nowhere",
      "AdventureEvent1_te1_0_S.csv: event 001000: row 001005: a choice has one to three options, "
      "this one 0",
  };
  EXPECT_EQ(faults, expected);
  fs::remove_all(dir);
}

TEST(AdventureScriptRules, HoldForEveryCookedScript) {
  const fs::path cooked = fs::path(VIRIR_COOKED_FILES) / "Data/02Adventure";
  int files = 0;
  for (const auto& entry : fs::directory_iterator(cooked)) {
    const std::string name = entry.path().filename().string();
    if (name.find("Event") == std::string::npos) continue;
    ++files;
    for (const std::string& f : ScriptFaults(entry.path(), fs::path(VIRIR_SOURCE_DIR) / "data"))
      ADD_FAILURE() << f;
  }
  EXPECT_GE(files, 2) << "the two opening events";
}

// The keepers' lines as cooked: each visit's run holds the lines its steps show, in order, and ends
// on its leaving line, which the reader needs to stop.
TEST(AdventureShopTexts, HoldEveryLineOfBothVisitsUpToTheirLeavingLine) {
  std::ifstream in(fs::path(VIRIR_COOKED_FILES) / "Data/02Adventure/AdventureShopText_shop_tx.csv",
                   std::ios::binary);
  ASSERT_TRUE(in);
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells;
    std::stringstream cut(line);
    for (std::string cell; std::getline(cut, cell, ',');) cells.push_back(cell);
    ASSERT_GE(cells.size(), 2u) << line;
    cells.resize(3);
    rows.push_back(cells);
  }
  const std::vector<std::vector<std::string>> runs = {
      {"10000", "10001", "10002a", "10002b", "10003", "10004", "10005", "10006", "10007"},
      {"20000", "20001", "20002", "20003", "20004", "20005"}};
  for (const auto& keys : runs) {
    auto row =
        std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r[0] == keys[0]; });
    for (const std::string& key : keys) {
      ASSERT_NE(row, rows.end()) << key;
      EXPECT_EQ((*row)[0], key);
      EXPECT_FALSE((*row)[1].empty()) << key;
      const bool last = key == keys.back();
      EXPECT_EQ((*row)[2].find("退出時") != std::string::npos, last) << key;
      ++row;
    }
  }
}

}  // namespace
}  // namespace virir::test
