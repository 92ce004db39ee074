#pragma once
// The current character's visits: the visit table, the state of each visit, the visit requested
// now, and the road of a visit from its request through its before-event, the visitation scene
// and its after-event to its completion. It also replays finished visits for the gallery, which
// changes no state, passes no time and gives the pending request back at its end.
//
// The states live in the MainMenu record, one counter a row by row position; the requested visit
// lives in memory only (the story makes its row occur again on continue).

#include "core/init_singleton.h"
#include "core/ordered_map.h"
#include "core/visit_table_kinds.h"
#include "flow/i_visit_table_man.h"

#include <string>
#include <string_view>
#include <vector>

namespace virir {

class VisitTableMan : public InitSingleton<VisitTableMan>, public IVisitTableMan {
 public:
  using Type = VisitTableType;
  using Trend = VisitTableTrend;
  enum class VisitState : int { Unreleased = 0, CanRequest = 1, Requested = 2, Completed = 3 };

  struct VisitTableData {
    std::string ID;
    VisitTableType Type = VisitTableType::Scenario;
    std::string MainID;    // name part of the visit's event file
    std::string BeforeID;  // adventure event played before the visit
    std::string AfterID;   // played after it; empty for none
    std::string ModelID;   // the room template; empty for the default room
    std::string Name;
    std::string Text;
    VisitTableTrend Trend = VisitTableTrend::Pure;
  };

  /// The folder of a visit's templates.
  static constexpr std::string_view TemplateFolder = "Prefabs/Visit/";
  /// The templates, by name in TemplateFolder, that a visit of a row builds for character 0 or 1:
  /// the character as that visit shows him, and the room.
  struct VisitFigures {
    std::string chara, room;
  };
  static VisitFigures FiguresOf(const VisitTableData& row, int charaNo);

  static constexpr size_t kRowCells = 9;
  static constexpr std::string_view kEndingAfterEvents[] = {"so1_2701", "so1_2703", "so1_2705",
                                                            "so2_2701", "so2_2703", "so2_2705"};

  /// "Data/05Visit/VisitTable1_menkai1" for character 0.
  static std::string GetPath(int charaNo);
  /// Throws ContentError (with file and line) for a row shorter than kRowCells.
  static VisitTableData ReadRow(const std::vector<std::string>& cells, const std::string& where);

  const std::vector<VisitTableData>& TableDataList() const { return TableDataList_; }
  const OrderedMap<std::string, int>& TableDataListIdx() const { return TableDataListIdx_; }
  const OrderedMap<std::string, VisitState>& VisitFlags() const { return VisitFlags_; }
  int NowLoadCharaNo() const { return NowLoadCharaNo_; }
  const std::string& NowRequestID() const { return NowRequestID_; }
  const std::string& NowRequestPreID() const { return NowRequestPreID_; }
  const std::string& NowRequestAfterID() const { return NowRequestAfterID_; }
  bool IsPlayGallery() const { return IsPlayGallery_; }
  const std::string& SavedRequestID() const { return SavedRequestID_; }

  /// Reloads the current character's table and states; a new or continued game starts with no
  /// request.
  void OnTriggerInitialize() override;
  /// Loads a character's table; does nothing when it is loaded already. Throws ContentError for a
  /// missing table, a short row or an id listed twice.
  void SetVisitTableData(int loadCharaNo);
  /// A copy of the row, or the empty record.
  VisitTableData GetTableData(std::string_view id) const;
  /// The first story visit that can be requested; empty when none.
  std::string IsCanReqestVisit() const;
  bool RequestVisit();
  bool RequestVisit(const std::string& id);
  /// The allowed moves: to CanRequest from all but Completed, to Requested from CanRequest, to
  /// Completed from Requested. Stores the state on success.
  bool ChangeVisitState(const std::string& id, VisitState state);
  VisitState GetVisitState(std::string_view id) const;
  void CancelVisit();
  bool IsNowRequestVisit() const override { return !NowRequestID_.empty(); }
  std::vector<std::string> RequestedVisitTemplates() const override;
  /// Opens the adventure scene for the before-event, or the visitation scene when there is none.
  /// False, and nothing starts, when no visit of the table is requested.
  bool StartRequestVisit();
  bool CheckPreVisitEndProc();
  void CheckVisitEndProc();
  bool CheckStartVisitAfter();
  bool IsAfterEndingEvent() const;
  bool CheckAfterVisitEndProc();
  void AllEndCommonProc();
  void TelephoneDoNotPlay() { AllEndCommonProc(); }
  void GalleryCancel() { AllEndCommonProc(); }
  void StartGalleryVisit(const std::string& id);
  void SaveToSaveData(const std::string& id, VisitState visitState);
  /// The reward of the requested visit, given at its after-event; outputs left as they are when
  /// none applies.
  void GetVisitTopicItem(std::string& topicID, std::string& itemID) const;

  // Developer hooks.
  void SetVisitDebug(const std::string& mainID);
  void ChangeVisitStateDebug(const std::string& id, VisitState state);
  void SetDebugEventID(const std::string&) {}

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void ClearRequest();

  std::vector<VisitTableData> TableDataList_;
  OrderedMap<std::string, int> TableDataListIdx_;
  OrderedMap<std::string, VisitState> VisitFlags_;
  int NowLoadCharaNo_ = -1;
  std::string NowRequestID_;
  std::string NowRequestPreID_;
  std::string NowRequestAfterID_;
  bool IsPlayGallery_ = false;
  std::string SavedRequestID_;
};

template <>
struct EnumNames<VisitTableMan::VisitState> {
  static constexpr std::string_view names[] = {"Unreleased", "CanRequest", "Requested",
                                               "Completed"};
};

}  // namespace virir
