/*
 * Turns split table lines into typed rows and finds them by key. Each list goes through the same
 * steps: excelLoad reads the rows, Load checks and converts them, then Index maps each key to a
 * position in dataList. List and index belong together: a failure at any step leaves both empty,
 * so a lookup then finds only the shared invalid row. Lookups return references into dataList, so
 * a new load ends their validity.
 */
#include "presentation/sound/sound_tables.h"

#include "core/platform_log.h"
#include "core/table_row.h"
#include "core/text_asset_utility.h"
#include "core/utility.h"

#include <optional>

namespace virir {
namespace {

// A word of the row vocabulary, matched exactly (with case); anything else is the fallback.
template <class E>
E Word(const std::string& cell, E fallback) {
  // The position in EnumNames is cast straight to the enum, so the names must stand in the order
  // of the enum's values, counted from 0.
  const auto& names = EnumNames<E>::names;
  for (size_t i = 0; i < std::size(names); ++i)
    if (cell == names[i]) return static_cast<E>(i);
  return fallback;
}

// A number that fails to parse reads as its fallback; ParseFloat already answers 0.
int Int(const std::string& cell) { return Utility::ParseInt(cell); }

// Columns 0 to 8, shared by both command tables.
void ReadCommon(const TableRow& r, SoundData_BaseClass& d) {
  // No length is checked here, so the rows must have passed LongEnough first. Column 2 is not
  // read.
  d.id = Int(r[0]);
  d.name = r[1];
  d.command = Word(r[3], SoundCommand::Play);
  d.end = Word(r[4], SoundEndCondition::None);
  d.loop = r[5] == "○";
  d.volType = Word(r[6], SoundVolumeControlType::None);
  d.volValue = Utility::ParseFloat(r[7]);
  d.volTime = Utility::ParseFloat(r[8]);
}

void Fail(std::string_view path, const std::string& why) {
  PlatformLogError(std::string(path) + ": " + why + "; the table is left empty");
}

std::optional<std::vector<TableRow>> Rows(std::string_view path) {
  auto rows = TextAssetUtility::ReadRows(path);
  if (!rows) Fail(path, "no such table");
  return rows;
}

// Every row reaches `cells`; otherwise the first short one is logged.
bool LongEnough(std::string_view path, const std::vector<TableRow>& rows, size_t cells) {
  for (const TableRow& r : rows) {
    if (r.size() < cells) {
      Fail(path, "line " + std::to_string(r.Line()) + " has " + std::to_string(r.size()) +
                     " cells, " + std::to_string(cells) + " needed");
      return false;
    }
  }
  return true;
}

template <class Row, class Key, class KeyOf>
bool Index(std::string_view path, const std::vector<Row>& list,
           std::unordered_map<Key, size_t>& index, KeyOf key_of) {
  index.clear();
  for (size_t p = 0; p < list.size(); ++p) {
    // emplace refuses a key it already holds: ids 10, 11, 10 fail at p = 2, reported as row 3. The
    // number counts rows in the list, which need not match the file's line when the settings table
    // skipped blank ones.
    if (!index.emplace(key_of(list[p]), p).second) {
      Fail(path, "the key of row " + std::to_string(p + 1) + " is repeated");
      index.clear();
      return false;
    }
  }
  return true;
}

template <class Row>
const Row& Invalid() {
  // One static per row type, so the returned reference outlives the call and any reload of the
  // tables.
  static const Row kInvalid{};
  return kInvalid;
}

template <class Row, class Key>
const Row& Find(const std::vector<Row>& list, const std::unordered_map<Key, size_t>& index,
                const Key& key) {
  auto it = index.find(key);
  return it == index.end() ? Invalid<Row>() : list[it->second];
}

}  // namespace

void SECommandList::excelLoad() {
  if (auto rows = Rows(kPath)) {
    // The result can be dropped: a failed Load has already logged its reason and emptied both
    // containers.
    Load(*rows);
  } else {
    dataList.clear();
    dataIndex.clear();
  }
}

bool SECommandList::Load(const std::vector<TableRow>& rows) {
  dataList.clear();
  dataIndex.clear();
  // The whole table is checked before any row is converted, so one short line rejects every row.
  if (!LongEnough(kPath, rows, kCells)) return false;
  for (const TableRow& r : rows) {
    SoundData_SE d;
    ReadCommon(r, d);
    d.soundGroup = r[9];
    d.StopID = Int(r[10]);
    d.IsPreLoad = r[11] == "1";
    dataList.push_back(std::move(d));
  }
  if (Index(kPath, dataList, dataIndex, [](const SoundData_SE& d) { return d.id; })) return true;
  // Index has already emptied dataIndex, and the list must follow it.
  dataList.clear();
  return false;
}

const SoundData_SE& SECommandList::getCommand(int value) const {
  return value < 0 ? Invalid<SoundData_SE>() : Find(dataList, dataIndex, value);
}

void BGMCommandList::excelLoad() {
  if (auto rows = Rows(kPath)) {
    Load(*rows);
  } else {
    dataList.clear();
    dataIndex.clear();
  }
}

bool BGMCommandList::Load(const std::vector<TableRow>& rows) {
  dataList.clear();
  dataIndex.clear();
  if (!LongEnough(kPath, rows, kCells)) return false;
  for (const TableRow& r : rows) {
    SoundData_BGM d;
    ReadCommon(r, d);
    d.TriggerSamples = Int(r[9]);
    d.LinkedID = Int(r[10]);
    d.soundGroup = r[11];
    d.StopID = Int(r[12]);
    dataList.push_back(std::move(d));
  }
  // Two rows whose ids both read as -1 also count as a repeat and empty the table.
  if (Index(kPath, dataList, dataIndex, [](const SoundData_BGM& d) { return d.id; })) return true;
  dataList.clear();
  return false;
}

const SoundData_BGM& BGMCommandList::getCommand(int value) const {
  // A negative id is never a row, also when a line without a number got -1.
  return value < 0 ? Invalid<SoundData_BGM>() : Find(dataList, dataIndex, value);
}

void SoundDefineList::excelLoad() {
  if (auto rows = Rows(kPath)) {
    Load(*rows);
  } else {
    dataList.clear();
    dataIndex.clear();
  }
}

bool SoundDefineList::Load(const std::vector<TableRow>& rows) {
  dataList.clear();
  dataIndex.clear();
  for (const TableRow& r : rows) {
    // A line without a name is skipped before the length check, so a blank line does not fail the
    // table.
    if (r.size() == 0 || r[0].empty()) continue;
    if (r.size() < kCells) {
      Fail(kPath, "line " + std::to_string(r.Line()) + " has " + std::to_string(r.size()) +
                      " cells, " + std::to_string(kCells) + " needed");
      dataList.clear();
      return false;
    }
    SoundTypeDefine d;
    d.name = r[0];
    // Only these two words are told apart; any other, Voice included, becomes None_. Column 1 is
    // not read.
    d.type = r[2] == "SE"    ? SoundDefineType::SE
             : r[2] == "BGM" ? SoundDefineType::BGM
                             : SoundDefineType::None_;
    dataList.push_back(std::move(d));
  }
  if (Index(kPath, dataList, dataIndex, [](const SoundTypeDefine& d) { return d.name; }))
    return true;
  dataList.clear();
  return false;
}

const SoundTypeDefine& SoundDefineList::getDefine(const std::string& name) const {
  return Find(dataList, dataIndex, name);
}

}  // namespace virir
