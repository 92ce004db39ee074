/*
 * Joins the item table's rows with the saved record, then answers queries and changes by item id.
 * OnTriggerInitialize has to run first, since until then both lists are empty and no id is known.
 * After loading, a held count changes only in VaryItem, which GetItem and UseItem both go through
 * and which hands the row to Store. Store addresses the record by row index, the same index the
 * load reads with, so a row's position ties it to its saved state.
 */
#include "collections/item_man.h"

#include "core/content_error.h"
#include "core/platform_log.h"
#include "core/text_asset_utility.h"
#include "save/chara_records.h"
#include "save/edit_record.h"
#include "ui/ui_man.h"

#include <algorithm>
#include <unordered_set>

namespace virir {

namespace {

// Any other cell, an empty one included, counts as Some.
ItemMan::PossesNum ParseType(std::string_view cell) {
  if (cell == "個別") return ItemMan::PossesNum::One;
  if (cell == "ワイン") return ItemMan::PossesNum::Wine;
  return ItemMan::PossesNum::Some;
}

// The reader hands on every kept cell of a row; a row may stop before the trailing ones.
const std::string& CellOrEmpty(const TableRow& r, size_t column) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string empty;
  return column < r.size() ? r[column] : empty;
}

// The set holds views into `ids`, so no string is copied; they stay valid because the vector is
// not changed while the set lives.
void RequireUniqueIds(const std::vector<std::string>& ids, std::string_view path) {
  std::unordered_set<std::string_view> seen;
  for (const std::string& id : ids)
    if (!seen.insert(id).second)
      throw ContentError(std::string(path) + ": the id \"" + id + "\" is listed twice");
}

}  // namespace

std::string ItemMan::GalleryListPath(int charaNo) {
  return "Data/00Main/Item_ItemList" + std::to_string(charaNo + 1);
}

// The id and the name are read directly, so the row must have both cells; the later columns go
// through CellOrEmpty and may be left out.
ItemMan::ItemData ItemMan::ReadItemRow(const TableRow& r) {
  ItemData d;
  d.ID = r[0];
  if (d.ID.empty()) throw ContentError(r.Where() + ": an item needs an id");
  d.Name = r[1];
  d.ItemType = ParseType(CellOrEmpty(r, 2));
  d.IsKey = CellOrEmpty(r, 3) == "キー";
  d.Description = CellOrEmpty(r, 4);
  d.IconID = CellOrEmpty(r, 5);
  d.UseEventID = CellOrEmpty(r, 6);
  d.UseEventIDDuv = CellOrEmpty(r, 7);
  return d;
}

ItemMan::ItemGalleryData ItemMan::ReadGalleryRow(const TableRow& r) {
  ItemGalleryData d;
  d.ID = r[0];
  d.ImageID = CellOrEmpty(r, 1);
  // An empty id has no first character to test, so it is sorted out before the picture's kind is
  // read from that letter: a leading lower-case "s" means a still, anything else a cut-in.
  if (d.ImageID.empty())
    d.GalleryType = ItemGalleryType::None;
  else
    d.GalleryType = d.ImageID[0] == 's' ? ItemGalleryType::Still : ItemGalleryType::CutIn;
  return d;
}

// A second instance removes its own node, so the first one keeps the loaded state.
void ItemMan::OnCreate() {
  if (Ins() != this) GetNode().GetWorld().Destroy(&GetNode());
}

void ItemMan::OnStart() {
  // Checked again here so that a duplicate does not go through the base class's start.
  if (Ins() == this) InitSingleton<ItemMan>::OnStart();
}

// Both lists are emptied first and filled last, from local copies that passed the checks. A
// ContentError on the way therefore leaves them empty, not half loaded.
void ItemMan::OnTriggerInitialize() {
  DataList_.clear();
  GalleryDataList_.clear();
  std::vector<ItemData> rows = CreateDataListFromDat(kItemTable, ReadItemRow);
  std::vector<std::string> ids;
  for (const ItemData& row : rows) ids.push_back(row.ID);
  RequireUniqueIds(ids, kItemTable);

  SaveDataManager* store = SaveDataManager::I();
  auto record = store ? store->GetSaveData<Save::ItemData>() : nullptr;
  // Without a store or a record the loop does not run, and the rows keep their defaults: never
  // had, none held.
  for (size_t i = 0; i < rows.size() && record; ++i) {
    rows[i].HadFlag = record->Flag->GetFlag(int(i));
    // A stored count outside the range is brought back into it: 9 is read as 5, -1 as 0.
    rows[i].HaveCount = std::clamp(record->Count->GetCount(int(i)), 0, ITEM_TYPEMAX);
    rows[i].IsNotNew = record->NotNewFlag->GetFlag(int(i));
  }

  const std::string galleryPath = GalleryListPath(story::CharaNo());
  std::vector<ItemGalleryData> gallery = CreateDataListFromDat(galleryPath, ReadGalleryRow);
  // Each gallery row must name an item of the main table, because the two are joined by id when a
  // picture is opened.
  for (const ItemGalleryData& g : gallery)
    if (std::none_of(rows.begin(), rows.end(), [&](const ItemData& d) { return d.ID == g.ID; }))
      throw ContentError(galleryPath + ": the item \"" + g.ID + "\" is not in " +
                         std::string(kItemTable));
  DataList_ = std::move(rows);
  GalleryDataList_ = std::move(gallery);
}

int ItemMan::IndexOf(std::string_view id) const {
  for (size_t i = 0; i < DataList_.size(); ++i)
    if (DataList_[i].ID == id) return int(i);
  return -1;
}

const ItemMan::ItemData* ItemMan::GetItemData(std::string_view id) const {
  const int i = IndexOf(id);
  return i < 0 ? nullptr : &DataList_[size_t(i)];
}

const ItemMan::ItemGalleryData* ItemMan::GetGalleryData(std::string_view id) const {
  for (const ItemGalleryData& g : GalleryDataList_)
    if (g.ID == id) return &g;
  return nullptr;
}

const ItemMan::ItemData* ItemMan::GetItemDataFromIcon(std::string_view iconID) const {
  for (const ItemData& d : DataList_)
    if (d.IconID == iconID) return &d;
  return nullptr;
}

// The lookup for callers that expect the id to exist; `caller` only serves the log line.
// GetItemData is the quiet way to ask.
const ItemMan::ItemData* ItemMan::Require(std::string_view id, std::string_view caller) const {
  const ItemData* d = GetItemData(id);
  if (!d)
    PlatformLogError(std::string(kItemTable) + ": ItemMan." + std::string(caller) +
                     " was given the item \"" + std::string(id) + "\", which no row has");
  return d;
}

ItemMan::ItemData* ItemMan::Require(std::string_view id, std::string_view caller) {
  // Runs the const version and takes the const off again, which is allowed because this overload
  // is only called on a non-const object.
  return const_cast<ItemData*>(std::as_const(*this).Require(id, caller));
}

std::string ItemMan::GetName(std::string_view id) const {
  const ItemData* d = Require(id, "GetName");
  return d ? d->Name : std::string();
}

bool ItemMan::IsHad(const std::string& id) const {
  const ItemData* d = Require(id, "IsHad");
  return d && d->HadFlag;
}

int ItemMan::GetHaveCount(std::string_view id) const {
  const ItemData* d = Require(id, "GetHaveCount");
  return d ? d->HaveCount : 0;
}

bool ItemMan::IsHaveCountZero(std::string_view id) const {
  const ItemData* d = Require(id, "IsHaveCountZero");
  return !d || d->HaveCount == 0;
}

int ItemMan::MaxNum(std::string_view id) const {
  const ItemData* d = Require(id, "MaxNum");
  return d && d->ItemType == PossesNum::Some ? ITEM_TYPEMAX : 1;
}

// Writes all three values of one row together. `index` must be a valid row; the callers make sure
// of it by passing Require first.
void ItemMan::Store(int index) {
  const ItemData& d = DataList_[size_t(index)];
  story::EditRecord<Save::ItemData>([&](Save::ItemData& r) {
    r.Flag->SetFlag(index, d.HadFlag);
    r.Count->SetCount(index, d.HaveCount);
    r.NotNewFlag->SetFlag(index, d.IsNotNew);
  });
}

void ItemMan::GetItem(const std::string& id, int num) {
  ItemData* d = Require(id, "GetItem");
  if (!d) return;
  // Set before VaryItem so that the one Store there saves the flag along with the count. It is set
  // even when `num` is 0. IsNotNew is left alone, so an item already seen does not turn new again.
  d->HadFlag = true;
  VaryItem(id, num);
}

void ItemMan::VaryItem(std::string_view id, int num) {
  ItemData* d = Require(id, "VaryItem");
  if (!d) return;
  // The excess is dropped: 4 held plus 3 gives 5, and taking 1 from 0 leaves 0.
  d->HaveCount = std::clamp(d->HaveCount + num, 0, ITEM_TYPEMAX);
  if (num < 0) d->IsNotNew = true;
  Store(IndexOf(id));
}

void ItemMan::UseItem(std::string_view eventID) {
  // Items without a use event have an empty cell, so an empty id would match and spend them all.
  if (eventID.empty()) return;
  const bool first = UIMan::CurrentChara() == UIDef::Chara::Zududi;
  // Walks a copy, so the loop and the id passed on do not depend on the list that VaryItem and
  // ClearNewAllWine change.
  for (const ItemData& d : std::vector<ItemData>(DataList_)) {
    if ((first ? d.UseEventID : d.UseEventIDDuv) != eventID) continue;
    // Spending one wine marks all wines seen; VaryItem then stores only the row that was spent.
    if (d.ItemType == PossesNum::Wine) ClearNewAllWine();
    VaryItem(d.ID, -1);
  }
}

void ItemMan::SetNotNew(std::string_view id) {
  ItemData* d = Require(id, "SetNotNew");
  // An item already seen is not written to the record again.
  if (!d || d->IsNotNew) return;
  d->IsNotNew = true;
  Store(IndexOf(id));
}

bool ItemMan::IsHaveKeyItem() const {
  return std::any_of(DataList_.begin(), DataList_.end(),
                     [](const ItemData& d) { return d.IsKey && d.HaveCount > 0; });
}

// Looks at whether the item was ever had, not at the count; IsHaveKeyItem goes by the count held
// now.
bool ItemMan::IsNew() const {
  return std::any_of(DataList_.begin(), DataList_.end(),
                     [](const ItemData& d) { return d.HadFlag && !d.IsNotNew; });
}

void ItemMan::ClearNewAllWine() {
  for (ItemData& d : DataList_)
    if (d.ItemType == PossesNum::Wine) d.IsNotNew = true;
}

}  // namespace virir
