// The map under the tutorial, on the cooked tutorial tables. While an operation row runs, every
// control that it does not name is locked; a row that starts while the go panel is open must
// therefore name the panel's OK, or the panel stays on screen with neither button pressable.

#include "core/table_row.h"
#include "core/table_text.h"
#include "phone/tutorial_man.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace virir::test {
namespace {

using Row = TutorialMan::TutorialTableData;

std::vector<Row> Chain(int chara) {
  const std::string path = TutorialMan::GetTablePath(chara, 0);
  const std::filesystem::path file = std::filesystem::path(VIRIR_COOKED_FILES) / (path + ".csv");
  std::ifstream in(file, std::ios::binary);
  EXPECT_TRUE(in) << file;
  std::stringstream bytes;
  bytes << in.rdbuf();
  TextLineReader reader(bytes.str());
  std::vector<Row> rows;
  for (std::string line; reader.ReadLine(line);)
    rows.push_back(
        TutorialMan::ReadRow(TableRow(TableText::SplitCells(line), path, reader.LineNumber())));
  return rows;
}

bool Names(const Row& row, std::string_view prefix) {
  return std::ranges::any_of(row.ButtonName,
                             [&](const std::string& b) { return b.starts_with(prefix); });
}

// A pin's tap opens a panel (the go panel, or the goods or menu panel, whose buttons have the
// same names) and ends its row; the next row starts at once when nothing holds it back on the
// map. Such a row has to let the panel's OK through.
TEST(MapTutorial, ARowThatStartsOverAnOpenPanelLetsItsOkThrough) {
  for (int chara : {0, 1}) {
    const std::vector<Row> chain = Chain(chara);
    ASSERT_FALSE(chain.empty());
    int pins = 0;
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
      if (chain[i].Type != TutorialMan::Type::Operation || !Names(chain[i], "Btn_MapIcon"))
        continue;
      ++pins;
      const Row& next = chain[i + 1];
      SCOPED_TRACE(chain[i].ID + " then " + next.ID);
      const bool heldBack = !next.TermScenarioID.empty() || !next.TermTutorialID.empty() ||
                            !next.TermGetItemID.empty() || !next.TermTopicID.empty() ||
                            (!next.TermDispScene.empty() && next.TermDispScene != "AdvMap");
      if (heldBack) continue;
      EXPECT_EQ(next.Type, TutorialMan::Type::Operation) << "a talk over the open panel";
      EXPECT_TRUE(Names(next, "DialogButton0_OK")) << "locks the panel's buttons";
    }
    EXPECT_GE(pins, 2) << "both men walk the map in their tutorial";
  }
}

}  // namespace
}  // namespace virir::test
