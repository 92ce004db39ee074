#pragma once
// The player's inventory: every item of the game with whether the player has ever had it, how many
// the player holds now and whether the player has seen it since getting it; and, per character,
// the items that the gallery's item page shows with their large pictures.
//
// The state lives in the character's item record, one bit (or count) an item by its row in the
// item table, so the table's rows keep their order between versions.

#include "collections/i_story_rewards.h"
#include "core/init_singleton.h"
#include "core/table_row.h"

#include <string>
#include <string_view>
#include <vector>

namespace virir {

class ItemMan : public InitSingleton<ItemMan>, public IStoryItems {
 public:
  enum class PossesNum : int { One = 0, Some = 1, Wine = 2 };
  enum class ItemGalleryType : int { None = 0, CutIn = 1, Still = 2 };

  /// One row of the item table and the player's state of it.
  struct ItemData {
    std::string ID;
    std::string Name;
    PossesNum ItemType = PossesNum::Some;
    bool IsKey = false;
    std::string Description;
    std::string IconID;
    std::string UseEventID;     // the event whose end spends one, for the first character
    std::string UseEventIDDuv;  // the same for the second
    bool HadFlag = false;
    int HaveCount = 0;
    bool IsNotNew = false;  // seen since it was first had
  };

  struct ItemGalleryData {
    std::string ID;
    std::string ImageID;  // the large picture; empty for none
    ItemGalleryType GalleryType = ItemGalleryType::None;
  };

  static constexpr int ITEM_TYPEMAX = 5;
  static constexpr std::string_view kItemTable = "Data/00Main/Item_Item1";

  /// "Data/00Main/Item_ItemList1" for character 0.
  static std::string GalleryListPath(int charaNo);
  static ItemData ReadItemRow(const TableRow& r);
  static ItemGalleryData ReadGalleryRow(const TableRow& r);

  const std::vector<ItemData>& DataList() const { return DataList_; }
  const std::vector<ItemGalleryData>& GalleryDataList() const { return GalleryDataList_; }

  /// Both tables and the saved state. Throws ContentError for a missing table, a short row or an
  /// id listed twice.
  void OnTriggerInitialize() override;

  /// Null for an id that no row has.
  const ItemData* GetItemData(std::string_view id) const;
  /// The first gallery row of the item; null when the current character's list has none.
  const ItemGalleryData* GetGalleryData(std::string_view id) const;
  /// The item whose icon is `iconID`; null when none.
  const ItemData* GetItemDataFromIcon(std::string_view iconID) const;

  // For an id of no row these log a content error and answer empty, false or 0.
  std::string GetName(std::string_view id) const;
  bool IsHad(const std::string& id) const override;
  int GetHaveCount(std::string_view id) const;
  bool IsHaveCountZero(std::string_view id) const;
  /// What the player is shown as the most: 5 for Some, else 1. The count itself goes to
  /// ITEM_TYPEMAX whatever the type.
  int MaxNum(std::string_view id) const;

  /// Gives `num` of the item (stored). An unknown id logs and changes nothing.
  void GetItem(const std::string& id, int num) override;
  /// Adds `num` (negative takes away) within 0 and ITEM_TYPEMAX; taking marks the item seen.
  void VaryItem(std::string_view id, int num);
  /// Spends one of every item whose use-event (of the current character) is `eventID`.
  void UseItem(std::string_view eventID);
  /// Marks the item seen (stored): the gallery's item page calls this when it shows the item.
  void SetNotNew(std::string_view id);

  bool IsHaveKeyItem() const;
  bool IsNew() const;
  /// Every wine seen, in memory only: the next load gives back what the record holds.
  void ClearNewAllWine();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  int IndexOf(std::string_view id) const;
  /// The row of a known id; else logs a content error naming the caller and answers null.
  ItemData* Require(std::string_view id, std::string_view caller);
  const ItemData* Require(std::string_view id, std::string_view caller) const;
  void Store(int index);

  std::vector<ItemData> DataList_;
  std::vector<ItemGalleryData> GalleryDataList_;
};

}  // namespace virir
