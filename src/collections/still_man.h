#pragma once
// The event illustrations that the player collects: the current character's still table and, per
// still, whether it is got and whether it is still unseen. Both flags live in the character's
// gallery record, one bit a still by its row in the table.

#include "collections/i_story_rewards.h"
#include "core/init_singleton.h"
#include "core/ordered_map.h"
#include "core/table_row.h"

#include <string>
#include <string_view>
#include <vector>

namespace virir {

class StillMan : public InitSingleton<StillMan>, public IStoryStills {
 public:
  struct StillTableData {
    std::string ID;
    std::string Path;  // the sprite of the picture, thumbnail and full view alike
  };

  static constexpr size_t kRowCells = 2;

  /// "Data/10Gallery/StillTable1_still1" for character 0.
  static std::string GetPath(int charaNo);
  static StillTableData ReadRow(const TableRow& row);

  const std::vector<StillTableData>& TableDataList() const { return TableDataList_; }
  const OrderedMap<std::string, int>& TableDataListIdx() const { return TableDataListIdx_; }
  const OrderedMap<std::string, bool>& StillFlags() const { return StillFlags_; }
  const OrderedMap<std::string, bool>& StillNewFlags() const { return StillNewFlags_; }

  void OnTriggerInitialize() override { SetDatData(); }
  /// The table and the flags of the current character. Throws ContentError for a missing table,
  /// a short row or an id listed twice.
  void SetDatData();
  /// The still becomes got and new (stored); an unknown or got still changes nothing.
  void GetStill(const std::string& id) override;
  /// Marks the still seen (stored), despite the name; an unknown id changes nothing.
  void SetNew(const std::string& id);
  bool IsNew() const;
  /// False for an id the table does not have.
  bool IsNew(std::string_view id) const;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  template <class F>
  void EditGallery(F&& edit);

  std::vector<StillTableData> TableDataList_;
  OrderedMap<std::string, int> TableDataListIdx_;
  OrderedMap<std::string, bool> StillFlags_;
  OrderedMap<std::string, bool> StillNewFlags_;
};

}  // namespace virir
