#pragma once
// The nineteen records of one character, kept in <character>_<record>.dat, in the order of their
// record set (InGameSaveDictionary::ClassNames). Counters are SaveBitCount of width 4 and flag sets
// SaveBitFlag; every list, bit set and nested object is Shared, so a record's copy shares them.
// The owning subsystems give the indices their meaning.

#include "save/main_system_saved.h"
#include "save/messaging_saved.h"
#include "save/monitoring_saved.h"
#include "save/other_saved.h"
#include "save/pending_core.h"
#include "save/save_bit_count.h"
#include "save/save_bit_flag.h"
#include "save/save_data_base.h"

#include <string>
#include <vector>

namespace virir::Save {

#define VIRIR_RECORD(Name)                         \
  static constexpr std::string_view kName = #Name; \
  static constexpr std::string_view kKey = "Save." #Name

struct Scenario final : SaveRecord<Scenario> {
  VIRIR_RECORD(Scenario);
  std::string ScenarioID;  // empty: no game in progress
  // Visits per area, by AdventureMan::Area; -2 marks an area not open yet.
  Shared<std::vector<int32_t>> AreaVisitNumArray{std::vector<int32_t>(11, -2)};
  Shared<std::vector<saved::AdventureMan::Area>> NewAreaList;
  saved::MainSystem::TimeZone TimeZone = saved::MainSystem::TimeZone::Night;
  float IntimacyPoint = 0;  // 0 to 15
  // Per sheet (Must 0, Option 1), each row's progress: NotRun 0, Running 1, Completed 2.
  Shared<std::vector<SaveBitCount>> ScenarioFlags{std::vector<SaveBitCount>(2)};
  std::string InProgressRange;
  bool IsCategoryEventPlay = false;
  bool IsNextNoticePlay = false;
  SysDef::ScenarioState ScenarioState = SysDef::ScenarioState::NORMAL;
  bool IsEndlessDialog = false;

  bool IsSave() const { return !ScenarioID.empty(); }
  void Visit(MemberVisitor& v) override;
};

struct Tutorial final : SaveRecord<Tutorial> {
  VIRIR_RECORD(Tutorial);
  int32_t TutorialIndex = 0;
  bool IsTutorialEnd = false;
  bool IsTutorialSaveEnd = false;  // from here on the held-back save points write
  Shared<std::vector<SaveBitCount>> TutorialFlags{std::vector<SaveBitCount>(2)};
  void Visit(MemberVisitor& v) override;
};

struct PlayerTag final : SaveRecord<PlayerTag> {
  VIRIR_RECORD(PlayerTag);
  std::string LastName;
  std::string FirstName;
  std::string PlayerCommandString;
  std::string HisCommandString;
  void Visit(MemberVisitor& v) override;
};

struct TopicData final : SaveRecord<TopicData> {
  VIRIR_RECORD(TopicData);
  Shared<std::vector<std::string>> TopicList;
  Shared<std::vector<saved::TopicMan::TabTopicListData>> SelectList{
      std::vector<saved::TopicMan::TabTopicListData>(4)};
  Shared<std::vector<SaveBitCount>> TopicFlags{std::vector<SaveBitCount>(5)};
  Shared<SaveBitCount> IncomeTopicFlags;
  Shared<std::vector<int32_t>> SendCountList;

  /// Appends zeros until `index` exists, then sets it to `value` (it replaces, it does not add).
  /// A negative index is ignored.
  void AddSendCountList(int index, int value);
  void Visit(MemberVisitor& v) override;
};

struct TopicLog final : SaveRecord<TopicLog> {
  VIRIR_RECORD(TopicLog);
  Shared<saved::TopicLogMan::LogSaveData> LogList;
  void Visit(MemberVisitor& v) override;
};

struct TimeLineLog final : SaveRecord<TimeLineLog> {
  VIRIR_RECORD(TimeLineLog);
  Shared<std::vector<saved::TopicTextMan::TopicLog>> PastLogDataList;
  Shared<saved::TopicTextMan::TopicLog> NowLogData;
  Shared<saved::TopicTextMan::TopicNowData> TopicNowData;
  void Visit(MemberVisitor& v) override;
};

struct Accumulation final : SaveRecord<Accumulation> {
  VIRIR_RECORD(Accumulation);
  Shared<saved::MainSystem::AccumInfo> Accum;
  void Visit(MemberVisitor& v) override;
};

struct BackLog final : SaveRecord<BackLog> {
  VIRIR_RECORD(BackLog);
  Shared<std::vector<saved::BackLogManager::BackLoginfo>> List;  // oldest first
  void Visit(MemberVisitor& v) override;
};

struct MainMenu final : SaveRecord<MainMenu> {
  VIRIR_RECORD(MainMenu);
  Shared<SaveBitCount> VisttFlags;  // sic: the stored name
  void Visit(MemberVisitor& v) override;
};

struct PlayerFlag final : SaveRecord<PlayerFlag> {
  VIRIR_RECORD(PlayerFlag);
  Shared<SaveBitFlag> Flag;
  void Visit(MemberVisitor& v) override;
};

struct ItemData final : SaveRecord<ItemData> {
  VIRIR_RECORD(ItemData);
  Shared<SaveBitFlag> Flag;
  Shared<SaveBitCount> Count{SaveBitCount(4)};
  Shared<SaveBitFlag> NotNewFlag;
  void Visit(MemberVisitor& v) override;
};

struct NewVisitData final : SaveRecord<NewVisitData> {
  VIRIR_RECORD(NewVisitData);
  Shared<SaveBitFlag> NewFlag;
  Shared<SaveBitFlag> HaveFlag;
  void Visit(MemberVisitor& v) override;
};

struct NewTelData final : SaveRecord<NewTelData> {
  VIRIR_RECORD(NewTelData);
  Shared<SaveBitFlag> NewFlag;
  Shared<SaveBitFlag> HaveFlag;
  void Visit(MemberVisitor& v) override;
};

struct MonitorQuestData final : SaveRecord<MonitorQuestData> {
  VIRIR_RECORD(MonitorQuestData);
  Shared<std::vector<saved::MonitorQuestMan::QuestSaveDataList>> QuestDataList;

  /// Step j of quest i, growing the lists with empty quests and new steps until it exists; null
  /// for a negative index.
  saved::MonitorQuestMan::QuestSaveData* GetQuestData(int i, int j);
  void SetQuestData(int i, int j, saved::MonitorQuestMan::QuestProgress progress, int day_count);
  void Visit(MemberVisitor& v) override;
};

struct MonitorGiftData final : SaveRecord<MonitorGiftData> {
  VIRIR_RECORD(MonitorGiftData);
  std::string RequestGiftID;
  bool IsBathPriority = false;
  std::string CurrentUnderwearItemID;
  Shared<SaveBitCount> Count;
  void Visit(MemberVisitor& v) override;
};

struct AdventureData final : SaveRecord<AdventureData> {
  VIRIR_RECORD(AdventureData);
  using AreaDictionary = JsonDictionary<std::string, saved::AdventureMan::Area>;
  Shared<AreaDictionary> RunningScenarioEvents;  // event id to area
  Shared<AreaDictionary> RunningSubEvents;       // id to area
  Shared<JsonDictionary<std::string, int32_t>> SelectCafeList;
  Shared<std::vector<std::string>> SelectShopList;
  Shared<SaveBitCount> SubEventFlags;
  Shared<saved::AdventureMan::GeneralEventTaskDataSet> GeneralEventTask;

  void Visit(MemberVisitor& v) override;
  void BeforeWrite() override;
  bool AfterRead() override;

 private:
  std::string RunningScenarioEventsJson_;
  std::string RunningSubEventsJson_;
  std::string SelectCafeListJson_;
};

struct Dream final : SaveRecord<Dream> {
  VIRIR_RECORD(Dream);
  Shared<SaveBitCount> States;  // Lock 0, New 1, Played 2, Cleared 3
  bool IsEndFirstStartup = false;
  bool IsEndFirstAcce = false;
  void Visit(MemberVisitor& v) override;
};

struct Present final : SaveRecord<Present> {
  VIRIR_RECORD(Present);
  Shared<std::vector<std::string>> ReserveTableIDList;  // the first plays next
  Shared<SaveBitCount> PresentFlags;
  void Visit(MemberVisitor& v) override;
};

struct Allowance final : SaveRecord<Allowance> {
  VIRIR_RECORD(Allowance);
  void Visit(MemberVisitor&) override {}
};

#undef VIRIR_RECORD

}  // namespace virir::Save
