/*
 * Loads the current character's call table and tracks for each call whether it is had and whether
 * it is new. SetDatData fills the rows, the index and both flag lists from the table and the
 * NewTelData record; CheckAndSetHave then works out which calls are had, reading the gallery
 * record for the earned ones. Changes go to memory first, and SaveToSaveData copies the two flags
 * of one call into the record.
 */
#include "collections/telephone_table_man.h"

#include "core/content_error.h"
#include "core/text_asset_utility.h"
#include "core/ui_def.h"
#include "save/chara_records.h"
#include "save/edit_record.h"
#include "save/system_records.h"

namespace virir {

std::string TelephoneTableMan::GetPath(int charaNo) {
  const std::string n = std::to_string(charaNo + 1);
  return "Data/08Telephone/TelephoneTable" + n + "_TE" + n;
}

TelephoneTableMan::TelephoneTableData TelephoneTableMan::ReadRow(const TableRow& row) {
  if (row.size() < kRowCells)
    throw ContentError(row.Where() + ": a call row needs " + std::to_string(kRowCells) +
                       " cells, this one has " + std::to_string(row.size()));
  TelephoneTableData d;
  d.ID = row[0];
  // IsEarnedCall looks at the character at index 4 and kEpisodeDigit names index 5, so an id needs
  // at least six characters.
  if (d.ID.size() < kIdLength)
    throw ContentError(row.Where() + ": the call id \"" + d.ID + "\" is shorter than " +
                       std::to_string(kIdLength) + " characters");
  // Only a cell that contains "menkai" ties the call to a visit. Any other text is dropped, and
  // CheckSetVisit then passes the call over.
  if (row[1].find("menkai") != std::string::npos) {
    d.IsSetSale = true;
    d.SetSaleVisitID = row[1];
  }
  d.CallName = row[2];
  d.CallSpriteID = row[3];
  return d;
}

void TelephoneTableMan::OnCreate() {
  if (Ins() != this) {
    GetNode().GetWorld().Destroy(&GetNode());
    return;
  }
  Init();
}

void TelephoneTableMan::OnStart() {
  if (Ins() == this) InitSingleton<TelephoneTableMan>::OnStart();
}

void TelephoneTableMan::OnTriggerInitialize() {
  Init();
  SetDatData();
}

// The four containers share the same ids and are emptied together: a row left without its flags
// would break the at() calls in CheckAndSetHave.
void TelephoneTableMan::Init() {
  TableDataList_.clear();
  TableDataListIdx_.clear();
  NewFlagList_.clear();
  HaveList_.clear();
}

void TelephoneTableMan::SetDatData() {
  Init();
  const std::string path = GetPath(story::CharaNo());
  const auto lines = TextAssetUtility::ReadRows(path);
  if (!lines) throw ContentError(path + ": no such table");
  std::vector<TelephoneTableData> rows;
  OrderedMap<std::string, int> index;
  for (const TableRow& line : *lines) {
    if (line.size() == 1 && line.Cells()[0].empty()) continue;  // a blank line
    TelephoneTableData row = ReadRow(line);
    if (index.contains(row.ID))
      throw ContentError(line.Where() + ": the call \"" + row.ID + "\" is listed twice");
    // The index doubles as the bit number in the record, so the order of the table's rows has to
    // stay stable for existing saves.
    index.Add(row.ID, int(rows.size()));
    rows.push_back(std::move(row));
  }

  SaveDataManager* store = SaveDataManager::I();
  auto record = store ? store->GetSaveData<Save::NewTelData>() : nullptr;
  for (size_t i = 0; i < rows.size(); ++i) {
    NewFlagList_.Add(rows[i].ID, record && record->NewFlag->GetFlag(int(i)));
    HaveList_.Add(rows[i].ID, record && record->HaveFlag->GetFlag(int(i)));
  }
  TableDataList_ = std::move(rows);
  TableDataListIdx_ = std::move(index);
}

// A call that is had and not new is settled and skipped. An ordinary call becomes had with new
// off. An earned one, such as "abcd91" with its "9" at index 4, becomes had and new, and stays new
// on later refreshes until ClearNew.
void TelephoneTableMan::CheckAndSetHave() {
  SaveDataManager* store = SaveDataManager::I();
  auto gallery = store ? store->GetSaveData<Save::GalleryData>() : nullptr;
  const UIDef::Chara chara = story::CharaNo() == 1 ? UIDef::Chara::Duv : UIDef::Chara::Zududi;
  for (const TelephoneTableData& row : TableDataList_) {
    if (HaveList_.at(row.ID) && !NewFlagList_.at(row.ID)) continue;
    bool isNew = false;
    if (IsEarnedCall(row.ID)) {
      const int32_t* earned =
          gallery ? gallery->GetCharacterInfo(chara).TelephoneFlag->TryGetValue(row.ID) : nullptr;
      // With no gallery record, no entry for the call, or a value other than 1, the call keeps its
      // present flags and nothing is stored.
      if (!earned || *earned != 1) continue;
      isNew = true;
    }
    NewFlagList_.Set(row.ID, isNew);
    HaveList_.Set(row.ID, true);
    SaveToSaveData(row.ID);
  }
}

bool TelephoneTableMan::IsNew() const {
  for (const auto& [id, isNew] : NewFlagList_)
    if (isNew) return true;
  return false;
}

bool TelephoneTableMan::IsNew(std::string_view id) const {
  const bool* isNew = NewFlagList_.Find(std::string(id));
  return isNew && *isNew;
}

void TelephoneTableMan::ClearNew(const std::string& id) {
  // Also covers an unknown id, for which IsNew is false, and spares a write to the record when
  // there is no mark to clear.
  if (!IsNew(id)) return;
  NewFlagList_.Set(id, false);
  SaveToSaveData(id);
}

void TelephoneTableMan::SaveToSaveData(const std::string& id) {
  // Both flag lists are filled in row order, so a position in this one is the table row and the
  // bit for both flags.
  const int i = NewFlagList_.IndexOf(id);
  if (i < 0) return;
  const bool isNew = NewFlagList_.at(id), have = HaveList_.at(id);
  story::EditRecord<Save::NewTelData>([&](Save::NewTelData& r) {
    r.NewFlag->SetFlag(i, isNew);
    r.HaveFlag->SetFlag(i, have);
  });
}

TelephoneTableMan::TelephoneTableData TelephoneTableMan::GetTableData(std::string_view id) const {
  const int* i = TableDataListIdx_.Find(std::string(id));
  return i ? TableDataList_[size_t(*i)] : TelephoneTableData{};
}

bool TelephoneTableMan::CheckSetVisit(const std::string& visitID, std::string& callID) const {
  // Cleared up front, so a failed search leaves no earlier id with the caller. When several calls
  // share the visit, the first in table order wins.
  callID.clear();
  // An empty id would match the first call that no visit is tied to.
  if (visitID.empty()) return false;
  for (const TelephoneTableData& row : TableDataList_) {
    if (row.SetSaleVisitID != visitID) continue;
    callID = row.ID;
    return true;
  }
  return false;
}

}  // namespace virir
