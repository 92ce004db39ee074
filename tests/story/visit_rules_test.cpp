// The authoring rules that the visit controller relies on, read through the game's own row
// reader: on small tables that break one rule each, and on every cooked visit of each character
// once the story's tables exist.

#include "core/content_error.h"
#include "core/table_text.h"
#include "flow/player_man.h"
#include "progress/scenario_table.h"
#include "progress/visit_table_man.h"
#include "story/visit_direct_types.h"
#include "story/visit_man.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace virir {
namespace {

namespace fs = std::filesystem;
using Row = VisitMan::VisitCommandData;
using Cmd = VisitMan::EventCommand;
using Term = VisitMan::CommandEndTerm;
using Strings = std::vector<std::string>;

// The fades that cover the whole screen, in black or white. `FadeOutBText` is in neither pair: it
// brings the monologue panel, and VisitRuleFaults keeps it apart because an episode's last visit
// needs that one and may not have these.
bool IsScreenFadeOut(Cmd c) { return c == Cmd::FadeOutB || c == Cmd::FadeOutW; }
bool IsScreenFadeIn(Cmd c) { return c == Cmd::FadeInB || c == Cmd::FadeInW; }

/// The faults of one visit's rows, each naming `where` and the row's line. `lastOfEpisode`: the
/// visit ends an episode of 0 to 5, whose trailer clears the monologue panel and nothing else.
/// `man`: the name the text windows and the lips know the visit's man by, the text of his third
/// nickname; empty where a table of a test has no man.
Strings VisitRuleFaults(const std::vector<Row>& rows, const std::string& where, bool lastOfEpisode,
                        const std::string& man = "") {
  Strings faults;
  auto fault = [&](size_t i, const std::string& what) {
    // `i` counts from 0 and the message from 1, so a fault in `rows[1]` of a table "v" starts with
    // "v:2:". The expected texts of the cases below rest on this.
    faults.push_back(where + ":" + std::to_string(i + 1) + ": " + what);
  };
  // Must come before the rest: the code below reads `rows[0]`, and `rows.size() - 1` would wrap
  // round on an empty table.
  if (rows.empty()) {
    faults.push_back(where + ": the visit has no rows");
    return faults;
  }

  // Speakers. The window of a line without a name is that of the last named one, so the first
  // line must name its speaker; the man is known by one name only.
  bool named = false, spoke = false;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    // Event text is left out, so it needs no speaker, and so is a row whose text is empty or not
    // displayed.
    const bool line = r.IsTextDisp && !r.Text.empty() && r.Command != Cmd::Event;
    if (!line) continue;
    if (!named && r.SpeakerName.empty()) fault(i, "the first line names its speaker");
    // Once a name has been seen, later lines may go without one. Until then each nameless line is
    // reported, not just the first.
    named |= !r.SpeakerName.empty();
    // The speaker rule above holds for tables without a man too; the rules from here on compare
    // with his name and would mean nothing without it.
    if (man.empty()) continue;
    spoke |= r.SpeakerName == man;
    if (r.SpeakerName == "zav" || r.SpeakerName == "dez")
      fault(i, "the man speaks as " + r.SpeakerName + "; his window knows him only as " + man);
    // Any one of the three marks the line as his. A nameless line passes, since it takes over the
    // window of the last named speaker.
    const bool his = !r.LipMotSetID.empty() || !r.LipMotVowel.empty() || !r.VoiceIDs[0].empty();
    if (his && !r.SpeakerName.empty() && r.SpeakerName != man)
      fault(i, "a line with his voice or lips is spoken by " + man + ", not " + r.SpeakerName);
  }
  // Lines that merely inherit his window don't count: his name has to stand in a row. The fault
  // belongs to the whole visit, so it is put on the first row.
  if (!man.empty() && !spoke) fault(0, "the man never speaks under his name " + man);
  // Collected before any target is checked, so that a jump may lead forward to a group further
  // down the table as well as back.
  std::set<std::string> groups;
  for (const Row& r : rows)
    if (!r.ID.empty()) groups.insert(r.ID);
  auto group = [&](size_t i, const std::string& id, const char* what) {
    if (!groups.contains(id)) fault(i, std::string(what) + " \"" + id + "\" names no group");
  };

  // Where each group starts.
  std::map<std::string, size_t> first_of;
  std::string current = rows[0].ID;
  first_of[current] = 0;
  std::vector<size_t> group_start(rows.size(), 0);
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    // A row opens a group when it is the first, or when it has an id other than the current one.
    // An empty id or the same id again continues the group: with ids "a", "", "b", "", the starts
    // are 0, 0, 2, 2.
    const bool starts = i == 0 || (!r.ID.empty() && r.ID != current);
    if (starts && i > 0) current = r.ID;
    if (starts && !first_of.contains(r.ID)) first_of[r.ID] = i;
    group_start[i] = starts ? i : group_start[i - 1];
    // Row 0 opens a group too, yet may not be voiced, so it is tested first. After it, a repeated
    // id is not enough: a voiced "a" right after an "a" row is still inside that group and is
    // reported.
    if (!r.VoiceIDs[0].empty()) {
      if (i == 0)
        fault(i, "the first row plays no voice; start a new group after it");
      else if (!starts)
        fault(i, "a voiced line needs a new group id");
    }
  }

  // What the visit's cameras frame: his hands only from the waist camera out, his body not in
  // the close-up. A touch on a part the player can't see can never be made.
  const std::set<std::string> hands = {"0791", "1400", "2100", "2200", "4300", "5100", "8300"};
  const std::set<std::string> body = {"8501"};
  std::string camera;  // the last one named, in table order
  bool frost = false;
  bool fades_in = false, fades_out = false, monologue = false;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    // Read before the checks below, so a camera named on the branch row itself counts for that
    // branch. While no camera has been named, `camera` is empty, and both kinds of touch are
    // reported.
    if (!r.CameraName.empty()) camera = r.CameraName;
    if (r.Command == Cmd::BranchAuto && hands.contains(r.BranchDirectID) && camera != "waist" &&
        camera != "wide")
      fault(i, "a touch on his hands needs the waist or the wide camera before it");
    if (r.Command == Cmd::BranchAuto && body.contains(r.BranchDirectID) &&
        (camera.empty() || camera == "closeup"))
      fault(i, "a touch on his body needs a camera wider than the close-up before it");
    // These three are gathered over the whole table and judged after the loop. They tell whether a
    // fade occurs at all, not where or in what order.
    fades_in |= IsScreenFadeIn(r.Command);
    fades_out |= IsScreenFadeOut(r.Command);
    monologue |= r.Command == Cmd::FadeOutBText;
    // Follows the effects in table order, like the camera. A row's own effect is applied before
    // its branch is checked, so frost that starts on the 8300 row is enough, and frost that ends
    // there is not.
    if (r.EffectType.starts_with("INIT_Frosted")) frost = true;
    if (r.EffectType.starts_with("END_Frosted")) frost = false;
    if (r.Command == Cmd::Event && r.EndTermCommand != Term::Tap)
      fault(i, "event text ends by the tap term");
    // -1 stands for no sound. Either a sound effect or music on the same row satisfies the term.
    if (r.EndTermCommand == Term::SoundStart && r.SEID == -1 && r.BGMID == -1)
      fault(i, "waits for a sound but plays none");
    // A jump must have a target: an empty id is never in `groups` and is reported. A branch target
    // row may leave its id empty, and then nothing is looked up.
    if (r.Command == Cmd::JumpJunction) group(i, r.TargetJunctionID, "the jump");
    if (r.Command == Cmd::BranchTarget && !r.TargetBranchID.empty())
      group(i, r.TargetBranchID, "the branch target");

    // The rows that are followed by targets. Everything below the `continue` concerns these five
    // commands alone.
    const bool branch = r.Command == Cmd::BranchAuto || r.Command == Cmd::BranchSelect ||
                        r.Command == Cmd::BranchFixed || r.Command == Cmd::BranchLoop ||
                        r.Command == Cmd::BranchLoop2;
    if (!branch) continue;
    size_t targets = 0;
    // Counts the unbroken run of target rows right after the branch. Any other row ends it, so a
    // target further down belongs to no count here.
    for (size_t j = i + 1; j < rows.size() && rows[j].Command == Cmd::BranchTarget; ++j) ++targets;
    const bool loop = r.Command == Cmd::BranchLoop || r.Command == Cmd::BranchLoop2;
    // In the well-formed table below, "c" is a plain row at index 6 and the automatic branch
    // follows at 7, so its group starts at 6 and it passes. With the id on the branch itself, both
    // numbers would be equal. Choices are free of this rule.
    if ((r.Command == Cmd::BranchAuto || loop) && group_start[i] == i)
      fault(i, "start the group of an automatic branch or a loop with a plain row");
    // An automatic branch with a touch type needs exactly as many target rows as the type has.
    // Without a type it falls through to the last case, where one target is enough.
    if (r.Command == Cmd::BranchAuto && !r.BranchDirectID.empty()) {
      const DirectApproachTypeData* type = FindDirectApproachType(r.BranchDirectID);
      if (!type) {
        fault(i, "names the touch type " + r.BranchDirectID + ", which does not exist");
      } else if (int(targets) != type->Rows) {
        fault(i, "the touch type " + r.BranchDirectID + " needs " + std::to_string(type->Rows) +
                     " branch rows, not " + std::to_string(targets));
      }
      // Checked whatever came of the row count, so one 8300 branch can be reported for both.
      if (r.BranchDirectID == "8300" && !frost)
        fault(i, "the touch type 8300 needs a frost effect");
    } else if (r.Command == Cmd::BranchSelect || r.Command == Cmd::BranchFixed) {
      // A lone target would be no choice, hence at least two; a fourth is refused as well.
      if (targets < 2 || targets > 3) fault(i, "a choice needs two or three targets");
    } else if (targets == 0) {
      fault(i, "a branch needs target rows");
    }
  }
  // The two kinds of visit exclude each other: the last of an episode must have the monologue fade
  // and no screen fade-out, while the others need a screen fade each way. A last visit isn't asked
  // for a fade-in. These faults are put on the last row, as no single row causes them.
  if (lastOfEpisode) {
    if (!monologue) fault(rows.size() - 1, "an episode's last visit ends on the monologue fade");
    if (fades_out) fault(rows.size() - 1, "an episode's last visit ends on no screen fade");
  } else if (!fades_in || !fades_out) {
    fault(rows.size() - 1, "a visit fades the screen in and out itself");
  }
  return faults;
}

// One fault to a line, and "" for none, so that a test can compare with "" and a failure prints
// the whole list.
std::string Joined(const Strings& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// --- small tables ------------------------------------------------------------------------------

struct R {
  // The three columns that nearly every test row sets, in the order of the braces; `more` gives
  // any other cell by its column index.
  std::string id, command, term;
  std::map<size_t, std::string> more = {};
};

std::vector<Row> Rows(const std::vector<R>& spec) {
  std::vector<Row> rows;
  int line = 0;
  for (const R& r : spec) {
    // As wide as a real row, with every cell not given left empty. `more` is written last, so it
    // could also replace one of the three, and `at` throws on a column past the end.
    std::vector<std::string> cells(VisitMan::kRowCells);
    cells[0] = r.id;
    cells[4] = r.command;
    cells[52] = r.term;
    for (const auto& [c, text] : r.more) cells.at(c) = text;
    // The cells go through the reader that cooked tables use, so commands, terms and columns are
    // tested along with the rules.
    rows.push_back(VisitMan::ReadRow(TableRow(cells, "t", ++line)));
  }
  return rows;
}

// Building blocks for the tables below. kFadeIn opens group "a", which makes "a" a valid target
// everywhere; kFadeOut and kLine have no id and join whichever group they stand in. kLine names
// the man, so a table with it meets the speaker rules.
const R kFadeIn{"a", "フェードイン(黒)", "フェードしたら次へ"};
const R kFadeOut{"", "フェードアウト(黒)", "フェードしたら次へ"};
const R kLine{"", "", "タップすると次", {{1, "祖杜迪"}, {2, "嗯。"}, {3, "ON"}}};

// Guards against rules that are too strict. It holds what the rules allow at their edges: a voiced
// line without a name in a new group, a choice with two targets, targets further down, an
// automatic branch after a plain row, and event text without a speaker.
TEST(VisitRules, AWellFormedVisitHasNoFault) {
  const std::vector<Row> rows = Rows({
      kFadeIn,
      kLine,
      {"b", "", "タップすると次", {{42, "v01"}, {2, "你來了。"}, {3, "ON"}}},
      {"", "選択分岐", ""},
      {"", "分岐先", "", {{2, "是"}, {67, "c"}}},
      {"", "分岐先", "", {{2, "不是"}, {67, "d"}}},
      {"c", "", "-"},
      {"", "分岐", ""},
      {"", "分岐先", "", {{55, "感情"}, {67, "d"}}},
      {"", "分岐先", "", {{67, "d"}}},
      {"d", "イベント", "タップすると次", {{2, "雨停了。"}}},
      kFadeOut,
  });
  EXPECT_EQ(Joined(VisitRuleFaults(rows, "v", false, "祖杜迪")), "");
}

TEST(VisitRules, EachBrokenRuleIsNamedWithItsLine) {
  struct Case {
    const char* rule;
    std::vector<R> rows;
    // Passed on as `lastOfEpisode`, which picks the rules for the fades.
    bool last;
    // A part of the expected message, with the row's number where that matters.
    std::string fault;
  };
  const std::vector<Case> cases = {
      {"voice on row 0",
       {{"a", "", "-", {{42, "v01"}}}, kFadeIn, kFadeOut},
       false,
       "v:1: the first"},
      {"voice inside a group",
       {kFadeIn, {"a", "", "-", {{42, "v01"}}}, kFadeOut},
       false,
       "v:2: a voiced line needs a new group id"},
      {"event without tap",
       {kFadeIn, {"", "イベント", "-"}, kFadeOut},
       false,
       "v:2: event text ends by the tap term"},
      {"auto branch first in its group",
       {kFadeIn, {"b", "分岐", ""}, {"", "分岐先", "", {{67, "a"}}}, kFadeOut},
       false,
       "v:2: start the group of an automatic branch"},
      {"loop first in its group",
       {kFadeIn, {"b", "周回分岐", ""}, {"", "分岐先", "", {{67, "a"}}}, kFadeOut},
       false,
       "v:2: start the group"},
      {"unknown target",
       {kFadeIn, kLine, {"", "ジャンプ", "", {{68, "zz"}}}, kFadeOut},
       false,
       "v:3: the jump \"zz\" names no group"},
      {"one choice",
       {kFadeIn, kLine, {"", "固定選択", ""}, {"", "分岐先", "", {{67, "a"}}}, kFadeOut},
       false,
       "v:3: a choice needs two or three targets"},
      {"touch rows",
       {kFadeIn,
        kLine,
        {"", "分岐", "", {{53, "1101"}}},
        {"", "分岐先", "", {{67, "a"}}},
        kFadeOut},
       false,
       "needs"},
      {"a hand touch in the close-up",
       {kFadeIn,
        {"", "", "タップすると次", {{2, "嗯。"}, {3, "ON"}, {76, "closeup"}}},
        {"", "分岐", "", {{53, "0791"}}},
        {"", "分岐先", "", {{67, "a"}}},
        {"", "分岐先", "", {{67, "a"}}},
        {"", "分岐先", "", {{67, "a"}}},
        kFadeOut},
       false,
       "v:3: a touch on his hands needs the waist or the wide camera"},
      {"8300 without frost",
       {kFadeIn,
        kLine,
        {"", "分岐", "", {{53, "8300"}}},
        {"", "分岐先", "", {{67, "a"}}},
        kFadeOut},
       false,
       "the touch type 8300 needs a frost effect"},
      {"silent sound row",
       {kFadeIn, {"", "SE", "音を流したら次へ"}, kFadeOut},
       false,
       "waits for a sound but plays none"},
      {"no fade out", {kFadeIn, kLine}, false, "fades the screen in and out"},
      {"last visit fades the screen",
       {kFadeIn, {"", "フェードアウト(黒)テキスト", "フェードしたら次へ"}, kFadeOut},
       true,
       "ends on no screen fade"},
      {"last visit without monologue fade", {kFadeIn, kLine}, true, "ends on the monologue fade"},
      {"first line without a speaker",
       {kFadeIn, {"", "", "タップすると次", {{2, "嗯。"}, {3, "ON"}}}, kLine, kFadeOut},
       false,
       "v:2: the first line names its speaker"},
      {"the man under another name",
       {kFadeIn, {"", "", "タップすると次", {{1, "zav"}, {2, "嗯。"}, {3, "ON"}}}, kLine, kFadeOut},
       false,
       "v:2: the man speaks as zav"},
      {"his lips on another's line",
       {kFadeIn,
        kLine,
        {"", "", "タップすると次", {{1, "林醫師"}, {2, "好。"}, {3, "ON"}, {39, "l01"}}},
        kFadeOut},
       false,
       "v:3: a line with his voice or lips is spoken by 祖杜迪, not 林醫師"},
      {"the man never speaks",
       {kFadeIn, {"", "", "タップすると次", {{1, "none"}, {2, "海很靜。"}, {3, "ON"}}}, kFadeOut},
       false,
       "v:1: the man never speaks under his name 祖杜迪"},
  };
  for (const Case& c : cases) {
    const std::string faults = Joined(VisitRuleFaults(Rows(c.rows), "v", c.last, "祖杜迪"));
    // Looks for the fault among all that were found, as a small table may break further rules: the
    // one voiced on its first row also has no line by the man.
    EXPECT_NE(faults.find(c.fault), std::string::npos) << c.rule << ":\n" << faults;
  }
}

// --- the cooked story --------------------------------------------------------------------------

std::vector<TableRow> ReadCsv(const fs::path& file, const std::string& display) {
  // A file that can't be opened gives no rows and no error, so callers have to notice a missing
  // table themselves.
  std::ifstream in(file, std::ios::binary);
  std::vector<TableRow> rows;
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    // Counted before empty lines are skipped, so that a row's place in a message agrees with the
    // file.
    ++n;
    if (line.empty()) continue;
    rows.emplace_back(TableText::SplitCells(line), display, n);
  }
  return rows;
}

/// The Traditional Chinese text of a key of the UI text table; "" when it has none.
std::string UiText(const fs::path& cooked, std::string_view key) {
  const std::string table = "Data/51Yxk/Yxk_key_info";
  // The size is tested before the cells are read, so a short row is passed over. The first row
  // with the key wins.
  for (const TableRow& line : ReadCsv(cooked / (table + ".csv"), table))
    if (line.Cells().size() > 2 && line.Cells()[0] == key) return line.Cells()[2];
  return "";
}

/// The visits that rows of the story's main line play: only these move the story on.
std::set<std::string> MustVisits(const fs::path& cooked, int chara) {
  std::set<std::string> visits;
  const std::string table = ScenarioTable::GetPath(chara, 0);
  for (const TableRow& line : ReadCsv(cooked / (table + ".csv"), table)) {
    // Caught for each row, so a row that can't be read fails the test while the visits of the
    // others are still collected.
    try {
      visits.insert(
          ScenarioTable::ReadRow(line.Cells(), ScenarioSheet::Must, line.Where()).VisitID);
    } catch (const ContentError& e) {
      ADD_FAILURE() << e.what();
    }
  }
  return visits;
}

TEST(VisitRules, TheCookedVisitsKeepEveryRule) {
  const fs::path cooked(VIRIR_COOKED_FILES);
  for (int chara : {0, 1}) {
    int checked = 0;
    const std::string table = VisitTableMan::GetPath(chara);
    if (!fs::exists(cooked / (table + ".csv"))) {
      // Fails the test but goes on, so a missing table of one character doesn't hide the faults of
      // the other.
      ADD_FAILURE() << "no " << table;
      continue;
    }
    const std::string c = std::to_string(chara + 1);
    const std::string man =
        UiText(cooked, chara == 0 ? "yxk_cs_textReplace_zududi3" : "yxk_cs_textReplace_duv3");
    // Without this check a missing name would go unnoticed, since VisitRuleFaults skips the rules
    // about the man when it gets "".
    EXPECT_NE(man, "") << "the UI text table names no man " << c;
    const std::set<std::string> must = MustVisits(cooked, chara);
    for (const TableRow& line : ReadCsv(cooked / (table + ".csv"), table)) {
      SCOPED_TRACE(line.Where());
      // Declared outside the lambda, which fills it by reference: the checks after it need the
      // visit as well as the path.
      VisitTableMan::VisitTableData visit;
      std::vector<Row> rows;
      const std::string path = [&] {
        try {
          visit = VisitTableMan::ReadRow(line.Cells(), line.Where());
          return VisitMan::GetPath(chara, visit);
        } catch (const ContentError& e) {
          // The empty path tells the loop to skip this visit, whose data can't be used.
          ADD_FAILURE() << e.what();
          return std::string();
        }
      }();
      if (path.empty()) continue;
      // A story visit that no row of the main line plays would, once played, move nothing on.
      if (visit.Type == VisitTableType::Scenario && !must.contains(visit.ID))
        ADD_FAILURE() << "the story visit " << visit.ID << " is played by no row of "
                      << ScenarioTable::GetPath(chara, 0);
      if (!fs::exists(cooked / (path + ".csv"))) {
        ADD_FAILURE() << path << ": the visit " << visit.ID << " has no event table";
        continue;
      }
      try {
        for (const TableRow& r : ReadCsv(cooked / (path + ".csv"), path))
          rows.push_back(VisitMan::ReadRow(r));
      } catch (const ContentError& e) {
        // The rows read so far are dropped. Half a table would bring false faults, such as a
        // missing fade-out or a target that names no group.
        ADD_FAILURE() << e.what();
        continue;
      }
      bool last = false;
      for (int ep = 0; ep <= 5; ++ep)
        last |= visit.ID == "menkai" + c + "_ID_0" + std::to_string(ep) + "04";
      EXPECT_EQ(Joined(VisitRuleFaults(rows, path, last, man)), "");
      ++checked;
    }
    // A loop over no visits would pass without having tested anything.
    EXPECT_GT(checked, 0) << "character " << chara + 1;
  }
}

// A flag that the table lacks would be stored past the table's last bit, where a flag added to the
// table later would read it; and a branch on it never finds it set.
TEST(VisitRules, TheCookedVisitsNameOnlyTheFlagsOfTheirCharactersTable) {
  const fs::path cooked(VIRIR_COOKED_FILES);
  for (int chara : {0, 1}) {
    int checked = 0;
    const std::string table(chara == 0 ? PlayerMan::kFlagTable1 : PlayerMan::kFlagTable2);
    if (!fs::exists(cooked / (table + ".csv"))) {
      ADD_FAILURE() << "no " << table;
      continue;
    }
    std::set<std::string> flags;
    for (const TableRow& r : ReadCsv(cooked / (table + ".csv"), table)) flags.insert(r[0]);
    // The files number the characters from 1, so character 0 has "VisitEvent1_".
    const std::string prefix = "VisitEvent" + std::to_string(chara + 1) + "_";
    // Goes by the files in the folder, not by the visit table, so an event table that no visit
    // names is checked too.
    for (const auto& entry : fs::directory_iterator(cooked / "Data/05Visit")) {
      const std::string name = entry.path().filename().string();
      if (!name.starts_with(prefix) || entry.path().extension() != ".csv") continue;
      const std::string display = "Data/05Visit/" + entry.path().stem().string();
      for (const TableRow& line : ReadCsv(entry.path(), display)) {
        const Row r = VisitMan::ReadRow(line);
        // The flag a branch asks for and the one the row adds to; an empty id means that the row
        // uses none.
        for (const std::string& id : {r.BranchPlayerFlagID, r.AccumuPlayerFlagID})
          EXPECT_TRUE(id.empty() || flags.contains(id))
              << line.Where() << ": the flag \"" << id << "\" is not in " << table;
      }
      ++checked;
    }
    EXPECT_GT(checked, 0) << "character " << chara + 1;
  }
}

}  // namespace
}  // namespace virir
