#pragma once
// The present events of the current character: scripted scenes, played in the adventure scene,
// that hand the player an item, a topic or both. Each morning the rows whose terms hold (a
// scenario row completed, a quest step completed, a player flag set) are reserved; after each time
// advance on the home screen the first reserved row plays, and its end completes it.
//
// The reserve list and one state counter a row by row position are in the Present record; the
// event being played lives in memory only, so one left before its end plays again later.

#include "core/init_singleton.h"
#include "core/ordered_map.h"
#include "flow/i_monitor_present_man.h"
#include "progress/scenario_table_data.h"

#include <string>
#include <vector>

namespace virir {

class TableRow;

class MonitorPresentMan : public InitSingleton<MonitorPresentMan>, public IMonitorPresentMan {
 public:
  static constexpr size_t kRowCells = 10;

  struct PresentTableData {
    std::string ID;
    std::string EventID;  // the adventure event played
    std::string GetTermScenarioID;
    std::string GetTermMonitorID;
    std::string GetTermPlayerFlag;
    std::string GetItemID;
    std::string GetTopicID;
  };

  /// "Data/04Monitoring/MonitoringPresentEventList1_List1" for character 0.
  static std::string GetPath(int charaNo);
  /// Throws ContentError (with file and line) for a row of fewer than kRowCells cells.
  static PresentTableData ReadRow(const TableRow& row);

  const std::vector<PresentTableData>& TableDataList() const { return TableDataList_; }
  const OrderedMap<std::string, int>& TableDataListIdx() const { return TableDataListIdx_; }
  const OrderedMap<std::string, FlagProgress>& PresentFlags() const { return PresentFlags_; }
  const std::vector<std::string>& ReserveTableIDList() const { return ReserveTableIDList_; }
  /// The event of the present being played; empty otherwise.
  const std::string& LoadPresentEventID() const { return LoadPresentEventID_; }

  /// Reads the table and the record; a reserved id that names no row is dropped. Throws
  /// ContentError for a missing table, a short row or an id listed twice.
  void OnTriggerInitialize() override;
  /// Reserves, in table order, the rows whose terms hold.
  void CheckRunningTerm() override;
  /// Starts the first reserved present in the adventure scene; true when one started.
  bool CheckReserveEvent();
  /// The row of the first reserved id; the empty record when none is reserved.
  PresentTableData GetTableData() const;
  /// The played present is done: its row completes and leaves the reserve list.
  void CheckEventEndProc();
  /// Of the first reserved row; NotRun when none is.
  FlagProgress GetFlagState() const;
  /// NotRun for an unknown id.
  FlagProgress GetFlagState(const std::string& id) const;
  /// Sets a known row's state unless it is completed.
  void ChangeFlagState(const std::string& id, FlagProgress prog);
  void SaveAllData();
  void SavePresentFlag();
  void SaveReserveList();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void MemberReset();
  bool TermsHold(const PresentTableData& row) const;

  std::vector<PresentTableData> TableDataList_;
  OrderedMap<std::string, int> TableDataListIdx_;
  OrderedMap<std::string, FlagProgress> PresentFlags_;
  std::vector<std::string> ReserveTableIDList_;
  std::string LoadPresentEventID_;
};

}  // namespace virir
