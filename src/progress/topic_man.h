#pragma once
// The topic store: the openers that the player collects and sends in the messenger, and the
// incoming topics that the character starts. It reads the current character's five topic sheets
// and its incoming table, keeps each topic's state (which only moves forward) and what completing
// one unlocks, fills the messenger's four tabs with their new and deadline marks, counts the
// sends, and queues incoming topics until the messenger is free to start them.
//
// Everything lasting is in the TopicData record: the listed ids, the tabs (Pickup is stored empty
// and rebuilt), one state counter a row by row position, and the send counters by position. The
// queue of incoming topics lives in memory; a continued game rebuilds it from the rows whose state
// is Get.

#include "core/adventure_area.h"
#include "core/init_singleton.h"
#include "core/ordered_map.h"
#include "progress/i_topic_store.h"
#include "save/messaging_saved.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

class TableRow;

class TopicMan : public InitSingleton<TopicMan>, public ITopicStore {
 public:
  /// The five topic sheets in their order; wj holds the always-topics.
  enum class SheetNameType : int { wo = 0, wu = 1, wh = 2, wj = 3, wk = 4, Num = 5 };
  using Type = saved::TopicMan::Type;
  enum class SelectTab : int { Pickup = 0, Normal = 1, Quest = 2, Always = 3, Num = 4 };
  enum class IncomeType : int {
    Scenario = 0,
    ScenarioSP = 1,
    Monitor = 2,
    Present = 3,
    Always = 4
  };
  using SelectListData = saved::TopicMan::SelectListData;
  /// Tab entries are shared: Pickup holds the very entries of the other tabs for its key and
  /// deadline topics.
  using Entry = std::shared_ptr<SelectListData>;
  using Tab = std::vector<Entry>;

  static constexpr int kSheets = 5;
  static constexpr int kTabs = 4;
  static constexpr int kEpisodeSections = 9;
  static constexpr size_t kSheetCells = 20;
  static constexpr size_t kIncomeCells = 16;
  static constexpr int kLatestTopics = 5;

  struct TopicTableData {
    std::string ID;
    std::string Name;
    TopicMan::Type Type = TopicMan::Type::Key;
    AdventureArea Area = AdventureArea::Park;
    std::array<bool, kEpisodeSections> CanSendEpisode{};
    std::string LostScenarioFlag;  // the scenario row after which the topic is lost
    std::string SetMonitorEventID;
    std::string SetStillID;
    std::string SetSPVisitID;
    std::string SendCountID;
    int StockMaxNum = 1;
    SelectTab TabGroup = SelectTab::Pickup;  // an unknown id's row belongs to no tab of its own
  };

  struct IncomeTableData {
    std::string ID;
    std::string Name;
    TopicMan::IncomeType IncomeType = TopicMan::IncomeType::Scenario;
    std::string PictureID;
    std::string SendScenarioID;
    float SendIntimacy = -1;  // -1: no intimacy condition
    std::string SendPlayerFlag;
    std::string SendMonitorID;
    std::string SendPresentItemID;
    std::string SendSendCountID;  // also makes the row fire again and again
    int SendSendNum = -1;
    std::string OnMonitorID;
    std::string OnStillID;
    std::string OnVisitSPID;
    std::string OnArea;
  };

  /// "Data/03Message/TopicTable1_wo1" for character 0 and sheet wo.
  static std::string GetSheetPath(int charaNo, SheetNameType sheet);
  /// "Data/03Message/IncomeTable1_bo1" for character 0.
  static std::string GetIncomePath(int charaNo);
  static std::string_view SheetName(SheetNameType sheet);
  /// Throws ContentError (with file and line) for a row of fewer than kSheetCells cells.
  static TopicTableData ReadTopicRow(const TableRow& row);
  /// Throws ContentError (with file and line) for a row of fewer than kIncomeCells cells.
  static IncomeTableData ReadIncomeRow(const TableRow& row);
  static SelectTab TabOf(Type type);

  // --- what the other managers read -----------------------------------------------------------
  const std::array<std::vector<TopicTableData>, kSheets>& TableDataList() const {
    return TableDataList_;
  }
  const std::array<OrderedMap<std::string, int>, kSheets>& TableDataListIdx() const {
    return TableDataListIdx_;
  }
  const std::array<OrderedMap<std::string, TopicState>, kSheets>& TopicFlags() const {
    return TopicFlags_;
  }
  const std::array<Tab, kTabs>& SelectList() const { return SelectList_; }
  const std::vector<std::string>& TopicGetList() const { return TopicGetList_; }
  /// The conversation engine's send-count branches read a counter and set it to -1.
  OrderedMap<std::string, int>& SendCounts() { return SendCounts_; }
  const OrderedMap<std::string, int>& SendCounts() const { return SendCounts_; }
  const std::vector<IncomeTableData>& IncomeDataList() const { return IncomeDataList_; }
  const OrderedMap<std::string, int>& IncomeDataListIdx() const { return IncomeDataListIdx_; }
  const OrderedMap<std::string, TopicState>& IncomeTopicFlags() const { return IncomeTopicFlags_; }
  const std::deque<std::string>& IncomeWaitList() const { return IncomeWaitList_; }
  bool StartThanksTopic() const { return StartThanksTopic_; }
  void SetStartThanksTopic(bool value) { StartThanksTopic_ = value; }

  // --- look-ups --------------------------------------------------------------------------------
  /// The row of the first sheet that lists id; an empty row for an unknown id.
  TopicTableData GetTopicData(const std::string& id) const;
  IncomeTableData GetIncomeTableData(const std::string& id) const;
  static bool IsIncomeTopic(std::string_view id) { return id.substr(0, 2) == "bo"; }
  bool IsExistsTopic(const std::string& id) const;
  TopicState GetTopicState(const std::string& id) const override;
  /// The list icon of the topic's type.
  std::string GetSpriteName(const std::string& topicID) const;
  /// False for a row whose id is empty; otherwise whether the topic's own tab (Pickup for an
  /// unknown id) does not list it yet.
  bool IsCanGetTopic(const std::string& id) const override;
  bool IsHaveKeyTopic() const;
  bool IsNewTopic(int tabNo) const;

  // --- changes ---------------------------------------------------------------------------------
  /// Resets every member, reads the current character's tables, then its TopicData record.
  /// Throws ContentError for a missing table, a short row or an id listed twice in one table.
  void OnTriggerInitialize() override;
  /// Lists the topic at the front of its tab with the new mark, then raises it to Get.
  void AddStockTopic(const std::string& id) override;
  void ProgressTopicState(const std::string& id, TopicState state);
  void ProgressIncomeState(const std::string& id, TopicState state);
  void UpdateSelectList(bool isDeleteUpdate) override;
  /// The player sent the topic at that tab and position: it leaves every tab, unless it is an
  /// always-topic.
  void DeleteUsedTopic(int tabNo, int index);
  void DeleteIsNew(int tabNo, int index);
  void DeleateIsNew(int tabNo);
  void DeleateIsNew(const std::vector<int>& tabNoList);
  void UpdateAlwaysTopic() override;
  void NoticeUpdateScenarioIntimacy() override;
  void NoticeCompleteMonitor(const std::string& id);
  void NoticeReceiveNotMonitor(const std::string& id);
  void AddTopicSendNum(const std::string& id);
  void CompleteIncomeScenarioDebug(const std::string& scenarioID);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void MemberReset();
  void ReadSheets(int chara);
  void ReadIncomeTable(int chara);
  void LoadForSaveData();
  const TopicTableData* FindTopic(const std::string& id) const;
  Entry MakeEntry(const TopicTableData& row, bool isNew) const;
  bool TabHolds(SelectTab tab, const std::string& id) const;
  void SaveSelectList();
  void ApplyCompletion(const std::string& monitorID, const std::string& stillID,
                       const std::string& visitID);
  /// The row is open to a trigger: never fired, or tied to a send counter.
  bool IsOpen(const IncomeTableData& row) const;
  void QueueIncome(const std::string& id);
  void StartIncomeTopic();

  std::array<std::vector<TopicTableData>, kSheets> TableDataList_;
  std::array<OrderedMap<std::string, int>, kSheets> TableDataListIdx_;
  std::array<OrderedMap<std::string, TopicState>, kSheets> TopicFlags_;
  std::array<Tab, kTabs> SelectList_;
  std::vector<std::string> TopicGetList_;
  OrderedMap<std::string, int> SendCounts_;
  std::vector<IncomeTableData> IncomeDataList_;
  OrderedMap<std::string, int> IncomeDataListIdx_;
  OrderedMap<std::string, TopicState> IncomeTopicFlags_;
  std::deque<std::string> IncomeWaitList_;
  bool StartThanksTopic_ = false;
};

}  // namespace virir
