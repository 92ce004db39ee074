#pragma once
// The current character's telephone calls: the telephone table (each call, the visit it may be
// tied to, its caller's name and picture) and, per call, whether the player has it and whether it
// is new. Calls earned at the end of an episode carry a "9" as their fifth character and become
// had once the gallery record holds them; every other call is had from the first refresh on.
//
// The flags live in the character's NewTelData record, one bit a call by its row in the table.

#include "collections/i_story_rewards.h"
#include "core/init_singleton.h"
#include "core/ordered_map.h"
#include "core/table_row.h"

#include <string>
#include <string_view>
#include <vector>

namespace virir {

class TelephoneTableMan : public InitSingleton<TelephoneTableMan>, public IVisitCalls {
 public:
  struct TelephoneTableData {
    std::string ID;
    int EP = 0;  // not filled by the table
    bool IsSetSale = false;
    std::string SetSaleVisitID;  // the visit the call is tied to; empty when none
    std::string CallName;        // empty for the character's own name
    std::string CallSpriteID;    // empty for the character's own picture
  };

  static constexpr size_t kRowCells = 4;
  /// Calls are told apart by their characters at these places.
  static constexpr size_t kEarnedMark = 4, kEpisodeDigit = 5, kIdLength = 6;

  /// "Data/08Telephone/TelephoneTable1_TE1" for character 0.
  static std::string GetPath(int charaNo);
  /// Throws ContentError for a short row or an id too short to carry its marks.
  static TelephoneTableData ReadRow(const TableRow& row);
  /// The call is earned at the end of an episode rather than had from the start.
  static bool IsEarnedCall(std::string_view id) {
    return id.size() > kEarnedMark && id[kEarnedMark] == '9';
  }

  const std::vector<TelephoneTableData>& TableDataList() const { return TableDataList_; }
  const OrderedMap<std::string, int>& TableDataListIdx() const { return TableDataListIdx_; }
  const OrderedMap<std::string, bool>& NewFlagList() const { return NewFlagList_; }
  const OrderedMap<std::string, bool>& HaveList() const { return HaveList_; }

  void OnTriggerInitialize() override;
  void Init();
  /// The table and the flags of the current character. Throws ContentError for a missing table,
  /// a short row or an id listed twice.
  void SetDatData();
  /// Refreshes had and new of every call (stored).
  void CheckAndSetHave();
  bool IsNew() const;
  /// False for a call the table does not have.
  bool IsNew(std::string_view id) const;
  void ClearNew(const std::string& id);
  void SaveToSaveData(const std::string& id);
  /// A copy of the call's row; the empty row for an unknown id.
  TelephoneTableData GetTableData(std::string_view id) const;
  /// The first call tied to the visit; an empty visit id has none.
  bool CheckSetVisit(const std::string& visitID, std::string& callID) const override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  std::vector<TelephoneTableData> TableDataList_;
  OrderedMap<std::string, int> TableDataListIdx_;
  OrderedMap<std::string, bool> NewFlagList_;
  OrderedMap<std::string, bool> HaveList_;
};

}  // namespace virir
