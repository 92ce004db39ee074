/*
 * Loads the current character's still table and pairs each row with a got bit and a new bit from
 * the gallery record. SetDatData has to run before any lookup, because the row position it indexes
 * is also the bit number that GetStill and SetNew write. Those two change the flags in memory
 * first and then the record through EditGallery, so the queries answer from memory.
 */
#include "collections/still_man.h"

#include "core/content_error.h"
#include "core/text_asset_utility.h"
#include "core/ui_def.h"
#include "save/edit_record.h"
#include "save/system_records.h"

namespace virir {

namespace {

// Number 1 picks Duv and every other number falls to Zududi. Loading and storing both come through
// here, so they agree on the gallery entry.
UIDef::Chara GalleryChara() {
  return story::CharaNo() == 1 ? UIDef::Chara::Duv : UIDef::Chara::Zududi;
}

}  // namespace

std::string StillMan::GetPath(int charaNo) {
  const std::string n = std::to_string(charaNo + 1);
  return "Data/10Gallery/StillTable" + n + "_still" + n;
}

StillMan::StillTableData StillMan::ReadRow(const TableRow& row) {
  if (row.size() < kRowCells)
    throw ContentError(row.Where() + ": a still row needs " + std::to_string(kRowCells) +
                       " cells, this one has " + std::to_string(row.size()));
  return {row[0], row[1]};
}

void StillMan::OnCreate() {
  if (Ins() != this) GetNode().GetWorld().Destroy(&GetNode());
}

void StillMan::OnStart() {
  if (Ins() == this) InitSingleton<StillMan>::OnStart();
}

void StillMan::SetDatData() {
  TableDataList_.clear();
  TableDataListIdx_.clear();
  StillFlags_.clear();
  StillNewFlags_.clear();
  const std::string path = GetPath(story::CharaNo());
  const auto lines = TextAssetUtility::ReadRows(path);
  if (!lines) throw ContentError(path + ": no such table");
  // Rows and index grow in locals and are moved in last, so a throw on a bad row leaves the
  // members empty, not half filled.
  std::vector<StillTableData> rows;
  OrderedMap<std::string, int> index;
  for (const TableRow& line : *lines) {
    if (line.size() == 1 && line.Cells()[0].empty()) continue;  // a blank line
    StillTableData row = ReadRow(line);
    if (index.contains(row.ID))
      throw ContentError(line.Where() + ": the still \"" + row.ID + "\" is listed twice");
    // The number counts kept rows only: with a blank second line, the third line gets index 1 and
    // so bit 1. A row inserted mid-table would shift the saved bits of the rows after it.
    index.Add(row.ID, int(rows.size()));
    rows.push_back(std::move(row));
  }

  SaveDataManager* store = SaveDataManager::I();
  auto gallery = store ? store->GetSaveData<Save::GalleryData>() : nullptr;
  auto* info = gallery ? &gallery->GetCharacterInfo(GalleryChara()) : nullptr;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Without a save manager or a gallery record, each still starts as neither got nor new.
    StillFlags_.Add(rows[i].ID, info && info->StillFlag->GetFlag(int(i)));
    StillNewFlags_.Add(rows[i].ID, info && info->StillNewFlag->GetFlag(int(i)));
  }
  TableDataList_ = std::move(rows);
  TableDataListIdx_ = std::move(index);
}

template <class F>
void StillMan::EditGallery(F&& edit) {
  story::EditRecord<Save::GalleryData>(
      [&](Save::GalleryData& r) { edit(r.GetCharacterInfo(GalleryChara())); });
}

void StillMan::GetStill(const std::string& id) {
  const int i = TableDataListIdx_.IndexOf(id);
  // The index test comes first, so at() is not reached for an unknown id.
  if (i < 0 || StillFlags_.at(id)) return;
  StillFlags_.Set(id, true);
  StillNewFlags_.Set(id, true);
  EditGallery([i](saved::GallerySystem::GalleryInfo& info) {
    info.StillFlag->SetFlag(i, true);
    info.StillNewFlag->SetFlag(i, true);
  });
}

void StillMan::SetNew(const std::string& id) {
  const int i = TableDataListIdx_.IndexOf(id);
  if (i < 0) return;
  StillNewFlags_.Set(id, false);
  EditGallery(
      [i](saved::GallerySystem::GalleryInfo& info) { info.StillNewFlag->SetFlag(i, false); });
}

bool StillMan::IsNew() const {
  for (const auto& [id, isNew] : StillNewFlags_)
    if (isNew) return true;
  return false;
}

bool StillMan::IsNew(std::string_view id) const {
  const bool* isNew = StillNewFlags_.Find(std::string(id));
  return isNew && *isNew;
}

}  // namespace virir
