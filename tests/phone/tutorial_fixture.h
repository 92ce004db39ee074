#pragma once
// The story game of the progress tests with the home screen's functions and the tutorial on its
// resident node, over tutorial sheets that each test writes from the cells that matter.

#include "phone/menu_func_man.h"
#include "phone/tutorial_man.h"
#include "progress/story_fixture.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace virir::test {

/// A tutorial row of 24 cells from the cells that matter, by column.
inline std::string TutorialRow(std::initializer_list<std::pair<int, std::string>> cells) {
  Strings c(TutorialMan::kRowCells);
  for (const auto& [column, text] : cells) c[size_t(column)] = text;
  std::string line;
  for (size_t i = 0; i < c.size(); ++i) line += (i ? "," : "") + c[i];
  return line + "\n";
}

struct TutorialTest : StoryTest {
  MenuFuncMan* menu = nullptr;
  TutorialMan* tutorial = nullptr;

  /// Writes a tutorial file of the first character below Data/06Tutorial ("tuto1_0" for sheet 0).
  void Sheet(const std::string& name, const std::string& text) {
    WriteFile(tables.path() / "Data/06Tutorial" / ("TutorialTable1_" + name + "_S.csv"), text);
  }
  /// A game over the tables and save folder: new, or continued from the files.
  void Start(bool isContinue = false) {
    game.reset();
    game = std::make_unique<StoryGame>(saves.path(), tables.path());
    Node& resident = game->scenario->GetNode();
    menu = resident.Add<MenuFuncMan>();
    tutorial = resident.Add<TutorialMan>();
    if (isContinue)
      game->Continue();
    else
      game->NewGame();
  }
  /// Writes every changed record, as a save point would.
  void Save() { game->store->SaveAll(); }
  bool Open(MenuFuncMan::MenuFunction f) const { return menu->IsUnLock(f); }
  void Enter(const std::string& screen) { game->main->AddSceneHistory(screen); }
};

}  // namespace virir::test
