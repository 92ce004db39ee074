#pragma once
// The player flags: named yes/no facts about the current character's story that the scripts set
// and test. The set of flags is one data table per character, one flag per row; the values are the
// bits of the PlayerFlag record, bit i belonging to row i as read. The map is rebuilt each time a
// game is started or continued.
//
// A flag set under an id that the table lacks takes the next bit after the last row; it lasts only
// until the next rebuild, which reads the table's rows alone.

#include "core/init_singleton.h"
#include "core/ordered_map.h"

#include <string>
#include <string_view>
#include <vector>

namespace virir {

class PlayerMan : public InitSingleton<PlayerMan> {
 public:
  /// One row of the flag table: cells 0, 1 and 5 (2 to 4 are not read).
  struct PlayerTableData {
    std::string ID;
    std::string Name;
    std::string Group;
  };

  static constexpr std::string_view kFlagTable1 = "Data/00Main/PlayerFlag1_flag";
  static constexpr std::string_view kFlagTable2 = "Data/00Main/PlayerFlag2_flag";

  const std::vector<PlayerTableData>& TableDataList() const { return TableDataList_; }
  /// Flag id to row index.
  const OrderedMap<std::string, int>& TableDataListIdx() const { return TableDataListIdx_; }
  /// Flag id to value: the table's rows first, then ids set since the last rebuild.
  const OrderedMap<std::string, bool>& PlayerFlags() const { return PlayerFlags_; }
  /// The value of a flag. Throws ContentError for an id that the map lacks; a reader that may meet
  /// such an id asks PlayerFlags().contains first.
  bool PlayerFlag(const std::string& id) const;

  /// Sets a flag and its bit in the PlayerFlag record, and stores the record.
  void OnPlayerFlag(const std::string& id, bool flag);

  /// Rebuilds the rows and the map from the current character's table and record. Throws
  /// ContentError for a missing table, a short row or a repeated id.
  void OnTriggerInitialize() override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  std::string_view GetPath() const;
  void SetPlayerTableData();

  std::vector<PlayerTableData> TableDataList_;
  OrderedMap<std::string, int> TableDataListIdx_;
  OrderedMap<std::string, bool> PlayerFlags_;
};

}  // namespace virir
