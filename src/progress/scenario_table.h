#pragma once
// A character's scenario table: the rows of its two sheets, an index by id, and the progress of
// each row as the Scenario record stores it (one counter a row, by row position). Loaded whole
// when a game starts; the story engine owns one and walks it.

#include "core/ordered_map.h"
#include "progress/scenario_table_data.h"
#include "save/save_bit_count.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

class ScenarioTable {
 public:
  static constexpr size_t kRowCells = 37;
  static constexpr size_t kOptionCells = 10;

  /// "Data/00Main/ScenarioTable1_ev_0" and the like: character number 0 or 1, sheet 0 or 1.
  static std::string GetPath(int charaNo, int sheetNum);
  /// One row from its cells; `sheet` decides how the Option-only cells read. Throws ContentError
  /// (with file and line) for a row shorter than kRowCells.
  static ScenarioTableData ReadRow(const std::vector<std::string>& cells, ScenarioSheet sheet,
                                   const std::string& where);
  static ScenarioType ParseType(std::string_view cell);
  static ScenarioCommand ParseCommand(std::string_view cell);
  /// The area names of the table; anything else, the empty cell included, is Num.
  static AdventureArea ConvStrToArea(std::string_view name);

  /// Reads both sheets of a character and takes each row's state from `saved` (one list a sheet).
  /// Throws ContentError for a missing sheet, a short row or an id listed twice on one sheet.
  void Load(int charaNo, const std::vector<SaveBitCount>& saved);
  void Clear();

  const std::vector<ScenarioTableData>& Rows(ScenarioSheet sheet) const;
  /// The row's position on its sheet, or -1.
  int IndexOf(std::string_view id, ScenarioSheet sheet) const;
  /// The row, or null.
  const ScenarioTableData* Find(std::string_view id, ScenarioSheet sheet) const;
  /// The Must row at a position, or null past either end.
  const ScenarioTableData* MustAt(int index) const;
  /// A copy of the row, or the empty record; Num looks on both sheets, Must first.
  ScenarioTableData GetTableData(std::string_view id, ScenarioSheet sheet) const;
  ScenarioSheet GetSheetName(std::string_view id) const;
  bool IsMust(std::string_view id) const { return IndexOf(id, ScenarioSheet::Must) >= 0; }

  /// Throws ContentError for an id that no Must row has.
  FlagProgress GetFlagState(std::string_view id) const;
  /// Sets a Must row's state and writes it into `saved` (the Must list); false for an id that no
  /// Must row has.
  bool SetFlagState(std::string_view id, FlagProgress state, std::vector<SaveBitCount>& saved);
  /// Row id to state, per sheet, in file order.
  const OrderedMap<std::string, FlagProgress>& ScenarioFlags(ScenarioSheet sheet) const;

  /// The first row, over the sheets in order, whose event id is `eventID`; null when none has it.
  const ScenarioTableData* FindByEventID(std::string_view eventID) const;
  std::string GetIDFromAdvID(std::string_view advID) const;
  std::string GetIDFromVisitID(std::string_view visitID, ScenarioSheet sheet) const;
  /// Position of compID minus position of baseID on the Must sheet; -99 when either is missing.
  int GetDiffScenarioIdx(std::string_view baseID, std::string_view compID) const;
  /// Digits 5 to 7 of a scenario id as one number ("ev1_0561" is 561); -1 when unreadable.
  static int ProgressNumber(std::string_view id);
  /// Where a row stands against `inProgressID`: 0 within the stretch up to the next visit, -1
  /// behind, 1 ahead (and for an unknown row).
  int GetDiffScenarioVisit(std::string_view id, std::string_view inProgressID) const;
  /// The path of a sheet as loaded, for messages.
  const std::string& Path(ScenarioSheet sheet) const;

 private:
  struct Sheet {
    std::string path;
    std::vector<ScenarioTableData> rows;
    OrderedMap<std::string, int> index;
    OrderedMap<std::string, FlagProgress> flags;
  };
  const Sheet* SheetOf(ScenarioSheet sheet) const;

  std::array<Sheet, 2> sheets_;
};

}  // namespace virir
