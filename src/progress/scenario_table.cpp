/*
 * Parses the two sheets of a character's story table into rows and answers questions about them by
 * id, position, event or visit. Load fills three parallel structures per sheet (rows, index and
 * flags) in one pass, so a row has the same position in each of them, and that position is also
 * its place in the saved counters. The look-ups rest on this, and SetFlagState changes the flag in
 * memory and the caller's saved counter together. How far apart two rows are is judged either by
 * position or by the number inside their ids.
 */
#include "progress/scenario_table.h"

#include "core/content_error.h"
#include "core/table_row.h"
#include "core/table_text.h"
#include "core/text_asset_utility.h"
#include "core/utility.h"

#include <algorithm>
#include <utility>

namespace virir {

namespace {

constexpr int kSheets = 2;
// Both kinds of visit row stop the look back of GetDiffScenarioVisit, and so does its length.
constexpr int kVisitLookBack = 10;

bool IsNumber(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string ScenarioTable::GetPath(int charaNo, int sheetNum) {
  // Only character 1 gets table 2, and every other number reads table 1: character 1 with sheet 0
  // gives "Data/00Main/ScenarioTable2_ev_0".
  return std::string("Data/00Main/ScenarioTable") + (charaNo == 1 ? "2" : "1") + "_ev_" +
         std::to_string(sheetNum);
}

ScenarioType ScenarioTable::ParseType(std::string_view cell) {
  if (cell == "散策") return ScenarioType::Advent;
  if (cell == "面会") return ScenarioType::Visit;
  if (cell == "監視") return ScenarioType::Monitor;
  if (cell == "次回予告") return ScenarioType::NextNotice;
  return ScenarioType::Auto;  // "自動", and every other word
}

ScenarioCommand ScenarioTable::ParseCommand(std::string_view cell) {
  if (cell == "自動発生") return ScenarioCommand::AutoOccurs;
  if (cell == "指定発生") return ScenarioCommand::ManualOccurs;
  if (cell == "自動申請") return ScenarioCommand::AutoRequest;
  if (cell == "エンディング") return ScenarioCommand::Ending;
  if (cell == "特殊散策地削除") return ScenarioCommand::SPAreaDelete;
  // Unlike ParseType, an unlisted word or an empty cell does not fall back to a usual value but
  // stays recognisable as Num.
  return ScenarioCommand::Num;
}

AdventureArea ScenarioTable::ConvStrToArea(std::string_view name) {
  // The match is exact, and two of the names share Beach, so an area cannot be turned back into
  // the one name it came from.
  static constexpr std::pair<std::string_view, AdventureArea> kAreas[] = {
      {"公園", AdventureArea::Park},           {"喫茶店", AdventureArea::Cafe},
      {"農園", AdventureArea::Farm},           {"図書館", AdventureArea::Library},
      {"浜辺", AdventureArea::Beach},          {"洞窟", AdventureArea::Beach},
      {"雑木林", AdventureArea::WoodedArea},   {"廃棄場", AdventureArea::Landfills},
      {"看守詰所", AdventureArea::LoadMaster}, {"雑貨店", AdventureArea::GeneralShop},
      {"食堂", AdventureArea::Cafeteria},      {"風吹き岬", AdventureArea::WindCape}};
  for (const auto& [text, area] : kAreas)
    if (text == name) return area;
  return AdventureArea::Num;
}

ScenarioTableData ScenarioTable::ReadRow(const std::vector<std::string>& cells, ScenarioSheet sheet,
                                         const std::string& where) {
  // This check has to come first: the cells below are read without a bounds check, up to index 36
  // (27 plus ten option cells, less one).
  if (cells.size() < kRowCells)
    throw ContentError(where + ": a scenario row needs " + std::to_string(kRowCells) +
                       " cells, this one has " + std::to_string(cells.size()));
  ScenarioTableData row;
  row.ID = cells[0];
  row.Type = ParseType(cells[2]);
  // On the Must sheet these two cells are not read, and the fields keep their defaults.
  if (sheet == ScenarioSheet::Option) {
    row.IsMustIcon = cells[3] == "通常";
    row.DeleteMustID = cells[4];
  }
  // Cell 8 has two meanings, so Type must be known by now: an area for Advent, a room for Auto.
  // Other types ignore it, and their EventArea stays Park, which then says nothing about the row.
  if (row.Type == ScenarioType::Advent) {
    row.EventArea = ConvStrToArea(cells[8]);
  } else if (row.Type == ScenarioType::Auto) {
    row.EventIsMyRoom = cells[8] == "自室";
  }
  row.EventID = cells[9];
  row.VisitID = cells[10];
  row.Command = ParseCommand(cells[11]);
  row.TermIntimacy = Utility::ParseFloat(cells[12]);
  for (int z = 0; z < 3; ++z) row.TermTimeZone[z] = cells[13 + z] == "1";
  row.TermTopicID = cells[16];
  row.GetTopicID = cells[18];
  row.GetItemID = cells[20];
  for (int a = 0; a < 3; ++a) row.OpenArea[a] = ConvStrToArea(cells[22 + a]);
  row.GetStillID = cells[25];
  row.AppearRangeID = cells[26];
  row.AppearOptionID.assign(cells.begin() + 27, cells.begin() + 27 + kOptionCells);
  return row;
}

void ScenarioTable::Clear() {
  for (Sheet& s : sheets_) s = Sheet{};
}

void ScenarioTable::Load(int charaNo, const std::vector<SaveBitCount>& saved) {
  // Rows of the former character would otherwise count as duplicates or shift the positions of the
  // new ones.
  Clear();
  for (int sheet = 0; sheet < kSheets; ++sheet) {
    Sheet& s = sheets_[sheet];
    s.path = GetPath(charaNo, sheet);
    const auto lines = TextAssetUtility::ReadRows(s.path);
    if (!lines) throw ContentError(s.path + ": no such table");
    // A sheet with no list in the save starts from a default-built counter list.
    SaveBitCount counters = sheet < int(saved.size()) ? saved[sheet] : SaveBitCount();
    for (const TableRow& line : *lines) {
      // A blank line (the end of a file written by hand) is no row.
      if (line.size() == 1 && line.Cells()[0].empty()) continue;
      ScenarioTableData row = ReadRow(line.Cells(), ScenarioSheet(sheet), line.Where());
      if (row.ID.empty()) throw ContentError(line.Where() + ": a scenario row without an id");
      if (s.index.contains(row.ID))
        throw ContentError(line.Where() + ": the row \"" + row.ID + "\" is listed twice");
      // The position counts accepted rows, not file lines, so blank lines do not move it: the
      // third row reads counter 2. Inserting or reordering rows in the table makes existing saves
      // match their counters to other rows.
      const int p = int(s.rows.size());
      s.index.Add(row.ID, p);
      // The clamp keeps Num out of the flags: a stored 3 reads as Completed.
      s.flags.Add(row.ID, FlagProgress(std::clamp(counters.GetCount(p), 0, 2)));
      s.rows.push_back(std::move(row));
    }
  }
}

const ScenarioTable::Sheet* ScenarioTable::SheetOf(ScenarioSheet sheet) const {
  // Num has the value 2 and would index past the two-element array, so it yields null here.
  return sheet == ScenarioSheet::Must || sheet == ScenarioSheet::Option ? &sheets_[int(sheet)]
                                                                        : nullptr;
}

const std::vector<ScenarioTableData>& ScenarioTable::Rows(ScenarioSheet sheet) const {
  // Static, because the caller receives a reference that must outlive the call.
  static const std::vector<ScenarioTableData> kNone;
  const Sheet* s = SheetOf(sheet);
  return s ? s->rows : kNone;
}

const std::string& ScenarioTable::Path(ScenarioSheet sheet) const {
  static const std::string kNone;
  const Sheet* s = SheetOf(sheet);
  return s ? s->path : kNone;
}

int ScenarioTable::IndexOf(std::string_view id, ScenarioSheet sheet) const {
  const Sheet* s = SheetOf(sheet);
  if (!s) return -1;
  const int* p = s->index.Find(std::string(id));
  return p ? *p : -1;
}

const ScenarioTableData* ScenarioTable::Find(std::string_view id, ScenarioSheet sheet) const {
  const int p = IndexOf(id, sheet);
  // A position that is not negative also proves that the sheet is a real one, so indexing sheets_
  // needs no further check.
  return p < 0 ? nullptr : &sheets_[int(sheet)].rows[p];
}

const ScenarioTableData* ScenarioTable::MustAt(int index) const {
  const auto& rows = sheets_[0].rows;
  return index >= 0 && index < int(rows.size()) ? &rows[index] : nullptr;
}

ScenarioSheet ScenarioTable::GetSheetName(std::string_view id) const {
  if (IndexOf(id, ScenarioSheet::Must) >= 0) return ScenarioSheet::Must;
  if (IndexOf(id, ScenarioSheet::Option) >= 0) return ScenarioSheet::Option;
  return ScenarioSheet::Num;
}

ScenarioTableData ScenarioTable::GetTableData(std::string_view id, ScenarioSheet sheet) const {
  // If neither sheet has the id, the sheet remains Num, Find answers null and the empty record is
  // returned.
  if (sheet == ScenarioSheet::Num) sheet = GetSheetName(id);
  const ScenarioTableData* row = Find(id, sheet);
  return row ? *row : ScenarioTableData{};
}

FlagProgress ScenarioTable::GetFlagState(std::string_view id) const {
  const FlagProgress* state = sheets_[0].flags.Find(std::string(id));
  if (!state)
    throw ContentError(sheets_[0].path + ": no row \"" + std::string(id) + "\" on the Must sheet");
  return *state;
}

bool ScenarioTable::SetFlagState(std::string_view id, FlagProgress state,
                                 std::vector<SaveBitCount>& saved) {
  Sheet& s = sheets_[0];
  // The order of flags equals the row order since Load, so this index is also the counter's place
  // in the save.
  const int p = s.flags.IndexOf(std::string(id));
  if (p < 0) return false;
  // Num becomes Completed here. A state may also be lowered, as nothing compares it with the
  // former one.
  state = FlagProgress(std::clamp(int(state), 0, 2));
  s.flags.Set(std::string(id), state);
  // A save without lists gets one per sheet, so that saved[0] exists below.
  if (saved.empty()) saved.resize(kSheets);
  saved[0].SetCount(p, int(state));
  return true;
}

const OrderedMap<std::string, FlagProgress>& ScenarioTable::ScenarioFlags(
    ScenarioSheet sheet) const {
  return sheets_[sheet == ScenarioSheet::Option ? 1 : 0].flags;
}

// The comparison is exact, so an empty id matches the first row whose event cell is empty.
const ScenarioTableData* ScenarioTable::FindByEventID(std::string_view eventID) const {
  for (const Sheet& s : sheets_)
    for (const ScenarioTableData& row : s.rows)
      if (row.EventID == eventID) return &row;
  return nullptr;
}

std::string ScenarioTable::GetIDFromAdvID(std::string_view advID) const {
  const ScenarioTableData* row = FindByEventID(advID);
  return row ? row->ID : std::string();
}

std::string ScenarioTable::GetIDFromVisitID(std::string_view visitID, ScenarioSheet sheet) const {
  const Sheet* s = SheetOf(sheet);
  if (!s) return {};
  for (const ScenarioTableData& row : s->rows)
    if (row.VisitID == visitID) return row.ID;
  return {};
}

int ScenarioTable::GetDiffScenarioIdx(std::string_view baseID, std::string_view compID) const {
  const int base = IndexOf(baseID, ScenarioSheet::Must);
  const int comp = IndexOf(compID, ScenarioSheet::Must);
  // With the base at position 4 and the other row at 7 the answer is 3, and swapped it is -3.
  return base < 0 || comp < 0 ? -99 : comp - base;
}

int ScenarioTable::ProgressNumber(std::string_view id) {
  if (id.size() < 8) return -1;
  const std::string_view digits = id.substr(5, 3);
  return IsNumber(digits) ? Utility::ParseInt(digits) : -1;
}

int ScenarioTable::GetDiffScenarioVisit(std::string_view id, std::string_view inProgressID) const {
  const int at = IndexOf(id, ScenarioSheet::Must);
  if (at < 0) return 1;
  const int now = ProgressNumber(inProgressID);
  const auto& rows = sheets_[0].rows;
  // Walks back from the row towards the one in progress. For row 563 with the story at 561 and a
  // plain row 562 between them, the walk reaches 561 and answers 0. If 562 is a Visit row, the
  // walk stops there and the numbers decide: 563 - 561 is positive, so 1. The type is tested
  // before the number, so a visit row that is itself in progress also ends the stretch.
  for (int i = at - 1, looked = 0; i >= 0 && looked < kVisitLookBack; --i, ++looked) {
    const ScenarioType type = rows[i].Type;
    if (type == ScenarioType::Visit || type == ScenarioType::NextNotice) break;
    if (ProgressNumber(rows[i].ID) == now) return 0;
  }
  const int diff = ProgressNumber(id) - now;
  // Reduces the difference to its sign: 2 becomes 1, -5 becomes -1, and the row in progress itself
  // gives 0.
  return (diff > 0) - (diff < 0);
}

}  // namespace virir
