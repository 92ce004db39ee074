#pragma once
// The story engine: the position in the current character's scenario table, the rows that occur
// as their terms come to hold, the start and end of their events, the rewards of finished rows and
// the move to the next range of rows. A range runs from the row in progress to the range end; the
// story moves on once every row of it is completed. It also carries out the command of the row in
// progress when the main menu is about to open, moves an episode's waiting row on to the next
// episode, and restores the story when a game is continued. The UI state asks it which row plays
// an event, for the map's marks.
//
// Everything lasting is in the Scenario record. Reserved automatic rows, the reserved Option rows
// and the executing row live in memory; a continued game rebuilds them from the rows that were
// running (or, for the Option rows, completed) in the saved range.

#include "core/init_singleton.h"
#include "flow/i_scenario_man.h"
#include "flow/i_story_engine.h"
#include "progress/scenario_table.h"
#include "ui/i_scenario_rows.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

class ScenarioMan : public InitSingleton<ScenarioMan>,
                    public IScenarioMan,
                    public IStoryEngine,
                    public IScenarioRows {
 public:
  using Type = ScenarioType;
  using Command = ScenarioCommand;
  using SheetName = ScenarioSheet;
  using ScenarioTableData = virir::ScenarioTableData;

  static constexpr int MAX_INTIMACY = 15;
  static constexpr std::string_view kEndlessDialog = "dia_1601";

  // --- state ------------------------------------------------------------------------------------
  std::string InProgressID() const override { return InProgressID_; }
  const std::string& InProgressRange() const { return InProgressRange_; }
  /// The row whose event plays; empty when none.
  const std::string& ExecutionID() const { return ExecutionID_; }
  float ShortIntimacyPoint() const { return ShortIntimacyPoint_; }
  const std::string& LoadScenarioEventID() const { return LoadScenarioEventID_; }
  /// The first reserved automatic row, or the empty record.
  ScenarioTableData ReserveAutoEventData() const;
  /// Every reserved automatic row, in the order they occurred; each at most once.
  const std::deque<ScenarioTableData>& ReservedAutoEvents() const { return ReserveAutoEvents_; }
  /// The pending monitoring row, kept apart from the executing row; empty when none.
  const std::string& MonitorEventID() const { return MonitorEventID_; }
  bool IsRunMonitorEvent() const { return IsRunMonitorEvent_; }
  bool IsReserveTrailer() const override { return IsReserveTrailer_; }
  void SetReserveTrailer(bool value) { IsReserveTrailer_ = value; }
  const std::vector<std::string>& OptionReserveList() const { return OptionReserveList_; }

  // --- the table
  // ----------------------------------------------------------------------------------
  const ScenarioTable& Table() const { return Table_; }
  ScenarioTableData GetTableData(std::string_view id, SheetName sheet) const {
    return Table_.GetTableData(id, sheet);
  }
  SheetName GetSheetName(std::string_view id) const { return Table_.GetSheetName(id); }
  bool IsMust(std::string_view id) const { return Table_.IsMust(id); }
  /// Of the row in progress. Throws ContentError when it is no Must row, as for any id.
  FlagProgress GetFlagState() const { return Table_.GetFlagState(InProgressID_); }
  FlagProgress GetFlagState(std::string_view id) const { return Table_.GetFlagState(id); }
  const OrderedMap<std::string, FlagProgress>& ScenarioFlags(SheetName sheet) const {
    return Table_.ScenarioFlags(sheet);
  }
  std::string GetIDFromAdvID(std::string_view advID) const { return Table_.GetIDFromAdvID(advID); }
  /// The map's event marks: the mark of the first row that plays the event.
  std::optional<bool> IsMustIconOfEvent(std::string_view id) const override;
  std::string GetIDFromVisitID(std::string_view visitID, SheetName sheet) const {
    return Table_.GetIDFromVisitID(visitID, sheet);
  }
  int GetDiffScenarioIdx(std::string_view baseID, std::string_view compID) const {
    return Table_.GetDiffScenarioIdx(baseID, compID);
  }
  int GetDiffScenarioIdx(std::string_view id) const {
    return GetDiffScenarioIdx(InProgressID_, id);
  }
  /// Rows from the row in progress to the range end; 0 without a range end or for one behind.
  int CalcIDRange() const;
  bool IsMoreProgressID(std::string_view id) const override;
  int GetDiffScenarioVisit(std::string_view id) const {
    return Table_.GetDiffScenarioVisit(id, InProgressID_);
  }

  // --- progress
  // -----------------------------------------------------------------------------------
  /// Resets every member, loads both sheets and the saved position. Throws ContentError for a
  /// broken table.
  void OnTriggerInitialize() override;
  /// Lets each row of the current range occur whose terms hold, in table order.
  void CheckRunningTerm(bool isAfterAdv, bool isEndTopic) override;
  /// Makes one row occur: it runs, and its event waits for its scene.
  void ProcOccurScenarioEvent(const ScenarioTableData& row);
  /// Records which row's event is starting.
  void CheckEventStartProc(const std::string& id, Type type);
  void SetLoadScenarioEventID(const std::string& id);
  /// Starts the first reserved automatic row's event in the adventure scene; true when it did.
  bool CheckReserveAutoEvent() override;
  void CheckMonitorEvent() override;
  /// Ends the executing row: rewards, completion, and the move on once the range is done.
  void CheckEventEndProc(bool isFlag);
  /// Moves to the next range. Past the table's last row the story stays and the fault is logged.
  void SetNextScenario(Type type, bool isFlag);
  /// Makes `id` the row in progress and sets what follows from it.
  void SetInProgressID(const std::string& id, bool isNotContinue);
  void ProcEPNowNoUpdate();
  void AddShortIntimacy(float point);
  void ResetShortIntimacy();
  /// Only a row's areas and still.
  void ProcScenarioEndGetArea(const ScenarioTableData& row);
  bool IsEndlessMode() const override;

  // --- the moments the other managers ask about --------------------------------------------------
  /// Carries out the command of the row in progress; true only when a scene change of the story's
  /// own was started.
  bool CheckCommandProc(bool isManual) override;
  /// From an episode's waiting row to the next episode; true only when that started a scene
  /// change.
  bool CheckNextScenarioInWaitMode() override;
  /// Restores the story at the start of a continued game.
  void ProgressScenario(const std::string& id) override;
  /// The row in progress carries the Ending command.
  bool IsEndingScenario() const;
  bool IsNowRequestVisit() const override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void MemberReset();
  void SetDatData();
  void LoadForSaveData();
  void SetFlag(const std::string& id, FlagProgress state);
  void ProcScenarioEndGet(const ScenarioTableData& row);
  void ProcScenarioAllEnd();
  void EndEndingScene();
  void SaveIntimacyPoint();
  void SaveInProgressRange();
  void SaveIsCategoryEventPlay(bool value);
  void SaveEndTutorial();
  void CheckTutorialEnd();
  /// Each Must row from the row in progress to the range end, in order.
  std::vector<ScenarioTableData> RangeRows() const;
  void LogContent(const std::string& message);

  ScenarioTable Table_;
  std::string InProgressID_;
  std::string InProgressRange_;
  std::string ExecutionID_;
  float ShortIntimacyPoint_ = 0;
  std::string LoadScenarioEventID_;
  std::deque<ScenarioTableData> ReserveAutoEvents_;
  std::string MonitorEventID_;
  bool IsRunMonitorEvent_ = false;
  bool IsReserveTrailer_ = false;
  std::vector<std::string> OptionReserveList_;
  bool IsNextNotice_ = false;
  // The ending command row while one of its endings stands in as the row in progress.
  std::string EndingCommandID_;
};

}  // namespace virir
