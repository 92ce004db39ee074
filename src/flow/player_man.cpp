#include "flow/player_man.h"

#include "core/content_error.h"
#include "core/table_row.h"
#include "core/table_text.h"
#include "core/text_asset_utility.h"
#include "flow/main_system.h"
#include "save/chara_records.h"
#include "save/save_data_manager.h"

namespace virir {

namespace {

// The table reads cells 0, 1 and 5, so a row needs six.
constexpr size_t kRowCells = 6;

}  // namespace

void PlayerMan::OnCreate() {
  if (Ins() != this) GetNode().GetWorld().Destroy(&GetNode());
}

void PlayerMan::OnStart() {
  // A second copy is removed at the end of its first frame; it must not register meanwhile.
  if (Ins() == this) InitSingleton<PlayerMan>::OnStart();
}

bool PlayerMan::PlayerFlag(const std::string& id) const {
  if (const bool* value = PlayerFlags_.Find(id)) return *value;
  throw ContentError("player flag \"" + id + "\" is not in " + std::string(GetPath()));
}

std::string_view PlayerMan::GetPath() const {
  MainSystem* main = MainSystem::Ins();
  return main && main->CharacterNoNow() != 0 ? kFlagTable2 : kFlagTable1;
}

void PlayerMan::OnTriggerInitialize() { SetPlayerTableData(); }

void PlayerMan::SetPlayerTableData() {
  const std::string_view path = GetPath();
  const std::unique_ptr<ByteStream> stream = TextAssetUtility::OpenStream(path);
  if (!stream) throw ContentError(std::string(path) + ": no such table");

  // No header: every line with a first cell is a row; the others take no index.
  TableDataList_.clear();
  std::vector<int> lines;
  TextLineReader reader(stream->Bytes());
  std::string line;
  while (reader.ReadLine(line)) {
    TableRow row(TableText::SplitCells(line), stream->Path(), reader.LineNumber());
    if (row.Cells()[0].empty()) continue;
    if (row.size() < kRowCells)
      throw ContentError(row.Where() + ": a flag row needs " + std::to_string(kRowCells) +
                         " cells, this one has " + std::to_string(row.size()));
    TableDataList_.push_back({row[0], row[1], row[5]});
    lines.push_back(row.Line());
  }

  PlayerFlags_.clear();
  TableDataListIdx_.clear();
  SaveDataManager* store = SaveDataManager::I();
  auto record = store ? store->GetSaveData<Save::PlayerFlag>() : nullptr;
  for (size_t i = 0; i < TableDataList_.size(); ++i) {
    const std::string& id = TableDataList_[i].ID;
    if (TableDataListIdx_.contains(id))
      throw ContentError(stream->Path() + ":" + std::to_string(lines[i]) + ": the flag \"" + id +
                         "\" is listed twice");
    TableDataListIdx_.Add(id, int(i));
    // Reading past the end of the stored bits grows them, so the record is stored again below.
    PlayerFlags_.Add(id, record && record->Flag->GetFlag(int(i)));
  }
  if (record) store->SetSaveData(record);
}

void PlayerMan::OnPlayerFlag(const std::string& id, bool flag) {
  PlayerFlags_.Set(id, flag);
  // The id's place in the map is its bit: the row index for every id of the table.
  const int bit = PlayerFlags_.IndexOf(id);
  SaveDataManager* store = SaveDataManager::I();
  if (auto record = store ? store->GetSaveData<Save::PlayerFlag>() : nullptr) {
    record->Flag->SetFlag(bit, flag);
    store->SetSaveData(record);
  }
}

}  // namespace virir
