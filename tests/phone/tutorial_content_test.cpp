// The rules that the tutorial tables of both characters keep, checked on the cooked tables: a
// player who follows Duda must never find the button he points at locked, nor a talk without end.

#include "core/table_row.h"
#include "core/table_text.h"
#include "phone/tutorial_man.h"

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
using Row = TutorialMan::TutorialTableData;
using F = MenuFuncMan::MenuFunction;

std::vector<TableRow> ReadCooked(const std::string& path) {
  const fs::path file = fs::path(VIRIR_COOKED_FILES) / (path + ".csv");
  std::ifstream in(file, std::ios::binary);
  EXPECT_TRUE(in) << file;
  std::stringstream bytes;
  bytes << in.rdbuf();
  TextLineReader reader(bytes.str());
  std::vector<TableRow> rows;
  for (std::string line; reader.ReadLine(line);)
    rows.emplace_back(TableText::SplitCells(line), path, reader.LineNumber());
  return rows;
}

std::vector<Row> Sheet(int chara, int sheet) {
  std::vector<Row> rows;
  for (const TableRow& r : ReadCooked(TutorialMan::GetTablePath(chara, sheet)))
    rows.push_back(TutorialMan::ReadRow(r));
  return rows;
}

// The button that a step's operation row presses on the home screen, and the function that the
// home screen checks for it.
const std::map<std::string, F> kHomeButtons = {
    {"Button05", F::Adventure}, {"Button09", F::TimeNoGift}, {"Button08", F::Visit},
    {"Button06", F::Monitor},   {"Button04", F::Message},    {"Button07", F::Dream}};

// The icon that the map lets through at a step, by character: Cafe, Park, Farm and the shop.
const std::map<std::pair<int, int>, std::string> kMapTargets = {
    {{0, 101}, "Btn_MapIcon03"}, {{0, 131}, "Btn_MapIcon02"}, {{0, 141}, "Btn_MapIcon01"},
    {{1, 101}, "Btn_MapIcon02"}, {{1, 131}, "Btn_MapIcon05"}, {{1, 141}, "Btn_MapIcon01"}};

class Tables : public testing::TestWithParam<int> {};

TEST_P(Tables, TheChainReleasesEachFunctionOnceAndBeforeItsButtonIsPressed) {
  const int chara = GetParam();
  const std::string prefix = "tuto" + std::to_string(chara + 1) + "_";
  const std::vector<Row> chain = Sheet(chara, 0);
  ASSERT_FALSE(chain.empty());
  EXPECT_EQ(chain.front().ID, prefix + "0000");
  // The end of the first talk runs the story's command only when no row follows at once: the next
  // row waits for the story's first row, which that command starts.
  ASSERT_GE(chain.size(), 2u);
  EXPECT_EQ(chain[1].TermScenarioID, "ev" + std::to_string(chara + 1) + "_0001");
  EXPECT_EQ(chain[1].TermScenarioProg, FlagProgress::Completed);

  std::set<std::string> ids;
  std::set<F> released;
  for (const Row& row : chain) {
    SCOPED_TRACE(row.ID);
    EXPECT_TRUE(ids.insert(row.ID).second) << "listed twice";
    ASSERT_EQ(row.ID.size(), 10u);
    EXPECT_EQ(row.ID.substr(0, 6), prefix);
    const int step = TutorialMan::StepNumber(row.ID);
    // Monitoring, the messenger and their steps come later.
    EXPECT_FALSE((step >= 11 && step <= 79) || step == 161 || step == 181);
    EXPECT_NE(row.Type, TutorialMan::Type::Num);
    EXPECT_TRUE(row.TermUnique.empty()) << "would block the chain for ever";
    EXPECT_TRUE(row.TermMonitorQuestID.empty());
    for (const std::string& button : row.ButtonName) {
      auto it = kHomeButtons.find(button);
      if (it != kHomeButtons.end()) {
        EXPECT_TRUE(released.contains(it->second)) << button << " is still locked";
      }
    }
    if (row.ReleaseFunction != F::Num) {
      EXPECT_TRUE(released.insert(row.ReleaseFunction).second) << "released twice";
    }
    // A row that waits for the day to turn starts while the rest dialog opens: unless it waits
    // for the rest button first, it ends before the player has rested.
    if (step == 113 || step == 155) {
      EXPECT_EQ(row.ButtonName[0], "DialogButton01_1");
      EXPECT_TRUE(row.IsUnlockTerm);
    }
    if (step == 140) {
      EXPECT_EQ(row.TermDispScene, "AdvMap");
    }
    // The map makes only the place of the step tappable: the row must name that place's icon.
    if (const auto icon = kMapTargets.find({chara, step}); icon != kMapTargets.end()) {
      EXPECT_EQ(row.ButtonName[0], icon->second);
      EXPECT_EQ(row.TermDispScene, "AdvMap");
    }
  }
  EXPECT_EQ(released.size(), 7u);

  // Only the last row is step 241, and it follows the row before it at once.
  const Row& last = chain.back();
  EXPECT_EQ(TutorialMan::StepNumber(last.ID), TutorialMan::kLastStep);
  EXPECT_EQ(last.Type, TutorialMan::Type::Text);
  EXPECT_TRUE(last.TermDispScene.empty() && last.TermTutorialID.empty() &&
              last.TermScenarioID.empty() && last.TermGetItemID.empty() &&
              last.TermTopicID.empty());
  for (size_t i = 0; i + 1 < chain.size(); ++i)
    EXPECT_NE(TutorialMan::StepNumber(chain[i].ID), TutorialMan::kLastStep);

  const std::vector<Row> byId = Sheet(chara, 1);
  ASSERT_EQ(byId.size(), 1u);
  EXPECT_EQ(byId[0].ID, prefix + "1000");
}

// The first visit ends the prologue: the trailer and the first episode follow it without a way
// back to the prologue's home screen, and a game continued past the prologue closes the tutorial.
// So the row that points at the heart may be followed only by the last row, which starts at once.
// Duda's send-off says the visit is on: the heart's row lets the request's yes through and ends
// only once the visit is asked for, so that nothing behind the request gives it away.
TEST_P(Tables, NothingIsLeftToTeachOnceTheFirstVisitIsAskedFor) {
  const std::vector<Row> chain = Sheet(GetParam(), 0);
  const auto visit = std::find_if(chain.begin(), chain.end(),
                                  [](const Row& r) { return r.ButtonName[0] == "Button08"; });
  ASSERT_NE(visit, chain.end());
  EXPECT_EQ(chain.end() - visit, 2) << visit->ID << " is not the last row but one";
  EXPECT_EQ(visit->ButtonName[1], "DialogButton0_OK");
  EXPECT_TRUE(visit->IsUnlockTerm);
}

TEST_P(Tables, EveryTalkHasPagesAndEndsOnItsLastOne) {
  const int chara = GetParam();
  const std::string c = std::to_string(chara + 1);
  std::vector<Row> rows = Sheet(chara, 0);
  for (const Row& r : Sheet(chara, 1)) rows.push_back(r);
  for (const Row& row : rows) {
    if (row.Type != TutorialMan::Type::Text) continue;
    SCOPED_TRACE(row.ID);
    ASSERT_GT(row.TextID.size(), 7u);
    const std::string file = row.TextID.substr(0, 7);
    // These would name the sheets themselves.
    EXPECT_NE(file, "tuto" + c + "_0");
    EXPECT_NE(file, "tuto" + c + "_1");
    const std::string key = row.TextID.substr(7);
    std::vector<TableRow> lines = ReadCooked(TutorialMan::GetTextPath(chara, row.TextID));
    auto it =
        std::find_if(lines.begin(), lines.end(), [&](const TableRow& l) { return l[0] == key; });
    ASSERT_NE(it, lines.end()) << "no page " << key;
    int pages = 0;
    bool ended = false;
    for (; it != lines.end() && (pages == 0 || (*it)[0].empty()); ++it, ++pages) {
      ASSERT_GE(it->size(), TutorialMan::kPageCells);
      EXPECT_FALSE(ended) << it->Where() << ": a page after the end";
      EXPECT_FALSE((*it)[3].empty()) << it->Where();
      EXPECT_TRUE((*it)[2] == "上" || (*it)[2] == "下") << it->Where();
      ended = (*it)[4] == "終了";
    }
    EXPECT_TRUE(ended) << "the last page lacks its end mark";
  }
}

INSTANTIATE_TEST_SUITE_P(BothCharacters, Tables, testing::Values(0, 1));

}  // namespace
}  // namespace virir::test
