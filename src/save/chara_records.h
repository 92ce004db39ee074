/*
 * Lays out what is saved for one character as structs whose fields start at their default values.
 * A record's Members function hands pairs of stored name and field pointer to a visitor supplied
 * by the caller, so a struct and its list must change together. Only the adventure record keeps
 * working data apart from its stored fields, and carries it over in its BeforeWrite and AfterRead
 * hooks. The topic and quest records have methods that grow their lists on demand, so an index
 * need not exist beforehand.
 */
#pragma once
// The nineteen records of one character, kept in <character>_<record>.dat, in the order of their
// record set (InGameSaveDictionary::ClassNames). Counters are SaveBitCount of width 4 and flag sets
// SaveBitFlag; every list, bit set and nested object is Shared, so a record's copy shares them.
// The owning subsystems give the indices their meaning.

#include "core/adventure_area.h"
#include "core/sys_def.h"
#include "core/time_zone.h"
#include "core/ui_def.h"
#include "save/main_system_saved.h"
#include "save/messaging_saved.h"
#include "save/monitoring_saved.h"
#include "save/other_saved.h"
#include "save/save_bit_count.h"
#include "save/save_bit_flag.h"
#include "save/save_data_base.h"

#include <string>
#include <vector>

namespace virir::Save {

// Builds both names from the macro's argument: VIRIR_RECORD(Dream) gives kName "Dream" and kKey
// "Save.Dream". Changing the argument therefore changes the key as well. The macro is undefined
// again at the end of the header.
#define VIRIR_RECORD(Name)                         \
  static constexpr std::string_view kName = #Name; \
  static constexpr std::string_view kKey = "Save." #Name

struct Scenario final : SaveRecord<Scenario> {
  VIRIR_RECORD(Scenario);
  std::string ScenarioID;  // empty: no game in progress
  // Visits per area, by AdventureMan::Area; -2 marks an area not open yet.
  Shared<std::vector<int32_t>> AreaVisitNumArray{std::vector<int32_t>(11, -2)};
  Shared<std::vector<AdventureArea>> NewAreaList;
  // The type is written with its namespace because the member takes the same name; inside this
  // struct a bare TimeZone means the field.
  virir::TimeZone TimeZone = virir::TimeZone::Night;
  float IntimacyPoint = 0;  // 0 to 15
  // Per sheet (Must 0, Option 1), each row's progress: NotRun 0, Running 1, Completed 2.
  Shared<std::vector<SaveBitCount>> ScenarioFlags{std::vector<SaveBitCount>(2)};
  std::string InProgressRange;
  bool IsCategoryEventPlay = false;
  bool IsNextNoticePlay = false;
  SysDef::ScenarioState ScenarioState = SysDef::ScenarioState::NORMAL;
  bool IsEndlessDialog = false;

  // Looks at the id alone: a record with areas, flags or points filled in still counts as no game
  // while ScenarioID is empty.
  bool IsSave() const { return !ScenarioID.empty(); }
  // Works with any visitor that can be called with a name and a member pointer. The string is
  // separate from the C++ name, so a field can be renamed in code while its stored name stays. A
  // field that is not listed here is never shown to the visitor.
  static void Members(auto& m) {
    m("ScenarioID", &Scenario::ScenarioID);
    m("AreaVisitNumArray", &Scenario::AreaVisitNumArray);
    m("NewAreaList", &Scenario::NewAreaList);
    m("TimeZone", &Scenario::TimeZone);
    m("IntimacyPoint", &Scenario::IntimacyPoint);
    m("ScenarioFlags", &Scenario::ScenarioFlags);
    m("InProgressRange", &Scenario::InProgressRange);
    m("IsCategoryEventPlay", &Scenario::IsCategoryEventPlay);
    m("IsNextNoticePlay", &Scenario::IsNextNoticePlay);
    m("ScenarioState", &Scenario::ScenarioState);
    m("IsEndlessDialog", &Scenario::IsEndlessDialog);
  }
};

struct Tutorial final : SaveRecord<Tutorial> {
  VIRIR_RECORD(Tutorial);
  int32_t TutorialIndex = 0;
  bool IsTutorialEnd = false;
  bool IsTutorialSaveEnd = false;  // from here on the held-back save points write
  // Begins with two counters, so indexes 0 and 1 exist in a new record before anything has been
  // set.
  Shared<std::vector<SaveBitCount>> TutorialFlags{std::vector<SaveBitCount>(2)};
  static void Members(auto& m) {
    m("TutorialIndex", &Tutorial::TutorialIndex);
    m("IsTutorialEnd", &Tutorial::IsTutorialEnd);
    m("IsTutorialSaveEnd", &Tutorial::IsTutorialSaveEnd);
    m("TutorialFlags", &Tutorial::TutorialFlags);
  }
};

struct PlayerTag final : SaveRecord<PlayerTag> {
  VIRIR_RECORD(PlayerTag);
  std::string LastName;
  std::string FirstName;
  std::string PlayerCommandString;
  std::string HisCommandString;
  static void Members(auto& m) {
    m("LastName", &PlayerTag::LastName);
    m("FirstName", &PlayerTag::FirstName);
    m("PlayerCommandString", &PlayerTag::PlayerCommandString);
    m("HisCommandString", &PlayerTag::HisCommandString);
  }
};

struct TopicData final : SaveRecord<TopicData> {
  VIRIR_RECORD(TopicData);
  Shared<std::vector<std::string>> TopicList;
  // Begins with four default entries, and TopicFlags below with five counters, so those positions
  // can be used at once. SendCountList begins empty and relies on AddSendCountList to make room.
  Shared<std::vector<saved::TopicMan::TabTopicListData>> SelectList{
      std::vector<saved::TopicMan::TabTopicListData>(4)};
  Shared<std::vector<SaveBitCount>> TopicFlags{std::vector<SaveBitCount>(5)};
  Shared<SaveBitCount> IncomeTopicFlags;
  // Setting index 3 to 2 in a new record leaves 0, 0, 0, 2; setting index 1 to 5 afterwards gives
  // 0, 5, 0, 2 without changing the length.
  Shared<std::vector<int32_t>> SendCountList;

  /// Appends zeros until `index` exists, then sets it to `value` (it replaces, it does not add).
  /// A negative index is ignored.
  void AddSendCountList(int index, int value);
  static void Members(auto& m) {
    m("TopicList", &TopicData::TopicList);
    m("SelectList", &TopicData::SelectList);
    m("TopicFlags", &TopicData::TopicFlags);
    m("IncomeTopicFlags", &TopicData::IncomeTopicFlags);
    m("SendCountList", &TopicData::SendCountList);
  }
};

struct TopicLog final : SaveRecord<TopicLog> {
  VIRIR_RECORD(TopicLog);
  Shared<saved::TopicLogMan::LogSaveData> LogList;
  static void Members(auto& m) { m("LogList", &TopicLog::LogList); }
};

struct TimeLineLog final : SaveRecord<TimeLineLog> {
  VIRIR_RECORD(TimeLineLog);
  // This element type is the one nested in TopicTextMan, not the TopicLog record declared above;
  // the qualification keeps the two apart.
  Shared<std::vector<saved::TopicTextMan::TopicLog>> PastLogDataList;
  Shared<saved::TopicTextMan::TopicLog> NowLogData;
  Shared<saved::TopicTextMan::TopicNowData> TopicNowData;
  static void Members(auto& m) {
    m("PastLogDataList", &TimeLineLog::PastLogDataList);
    m("NowLogData", &TimeLineLog::NowLogData);
    m("TopicNowData", &TimeLineLog::TopicNowData);
  }
};

struct Accumulation final : SaveRecord<Accumulation> {
  VIRIR_RECORD(Accumulation);
  Shared<saved::MainSystem::AccumInfo> Accum;
  static void Members(auto& m) { m("Accum", &Accumulation::Accum); }
};

struct BackLog final : SaveRecord<BackLog> {
  VIRIR_RECORD(BackLog);
  Shared<std::vector<saved::BackLogManager::BackLoginfo>> List;  // oldest first
  static void Members(auto& m) { m("List", &BackLog::List); }
};

struct MainMenu final : SaveRecord<MainMenu> {
  VIRIR_RECORD(MainMenu);
  // Holds the visit states of VisitTableMan, one counter for each table row by position: 0
  // Unreleased, 1 CanRequest, 2 Requested, 3 Completed. As the position is the only link to a row,
  // inserting or reordering rows in the table would attach saved states to other visits.
  Shared<SaveBitCount> VisttFlags;  // sic: the stored name
  static void Members(auto& m) { m("VisttFlags", &MainMenu::VisttFlags); }
};

struct PlayerFlag final : SaveRecord<PlayerFlag> {
  VIRIR_RECORD(PlayerFlag);
  Shared<SaveBitFlag> Flag;
  static void Members(auto& m) { m("Flag", &PlayerFlag::Flag); }
};

struct ItemData final : SaveRecord<ItemData> {
  VIRIR_RECORD(ItemData);
  Shared<SaveBitFlag> Flag;
  // The 4 is the counter width, not a number of counters as in the vectors of Scenario and
  // Tutorial.
  Shared<SaveBitCount> Count{SaveBitCount(4)};
  Shared<SaveBitFlag> NotNewFlag;
  static void Members(auto& m) {
    m("Flag", &ItemData::Flag);
    m("Count", &ItemData::Count);
    m("NotNewFlag", &ItemData::NotNewFlag);
  }
};

struct NewVisitData final : SaveRecord<NewVisitData> {
  VIRIR_RECORD(NewVisitData);
  Shared<SaveBitFlag> NewFlag;
  Shared<SaveBitFlag> HaveFlag;
  static void Members(auto& m) {
    m("NewFlag", &NewVisitData::NewFlag);
    m("HaveFlag", &NewVisitData::HaveFlag);
  }
};

// Has the same layout as NewVisitData but is a type of its own with the key "Save.NewTelData", so
// the two pairs of flag sets stay apart.
struct NewTelData final : SaveRecord<NewTelData> {
  VIRIR_RECORD(NewTelData);
  Shared<SaveBitFlag> NewFlag;
  Shared<SaveBitFlag> HaveFlag;
  static void Members(auto& m) {
    m("NewFlag", &NewTelData::NewFlag);
    m("HaveFlag", &NewTelData::HaveFlag);
  }
};

struct MonitorQuestData final : SaveRecord<MonitorQuestData> {
  VIRIR_RECORD(MonitorQuestData);
  // The outer list is indexed by quest and each quest's inner list by step. Looking a step up
  // through GetQuestData also creates it, so even a query can lengthen what the record holds.
  Shared<std::vector<saved::MonitorQuestMan::QuestSaveDataList>> QuestDataList;

  /// Step j of quest i, growing the lists with empty quests and new steps until it exists; null
  /// for a negative index.
  saved::MonitorQuestMan::QuestSaveData* GetQuestData(int i, int j);
  // Goes through GetQuestData and so makes room first: on an empty record, setting quest 2, step 1
  // leaves three quests, the first two without steps and the third with two. A negative index
  // changes nothing.
  void SetQuestData(int i, int j, saved::MonitorQuestMan::QuestProgress progress, int day_count);
  static void Members(auto& m) { m("QuestDataList", &MonitorQuestData::QuestDataList); }
};

struct MonitorGiftData final : SaveRecord<MonitorGiftData> {
  VIRIR_RECORD(MonitorGiftData);
  std::string RequestGiftID;
  bool IsBathPriority = false;
  std::string CurrentUnderwearItemID;
  Shared<SaveBitCount> Count;
  static void Members(auto& m) {
    m("RequestGiftID", &MonitorGiftData::RequestGiftID);
    m("IsBathPriority", &MonitorGiftData::IsBathPriority);
    m("CurrentUnderwearItemID", &MonitorGiftData::CurrentUnderwearItemID);
    m("Count", &MonitorGiftData::Count);
  }
};

// Game code works on the dictionaries, while Members lists only their text forms. A new dictionary
// therefore needs a text member, an entry in Members and a line in both hooks; without them its
// content would not reach the stored fields or come back from them.
struct AdventureData final : SaveRecord<AdventureData> {
  VIRIR_RECORD(AdventureData);
  using AreaDictionary = JsonDictionary<std::string, AdventureArea>;
  Shared<AreaDictionary> RunningScenarioEvents;  // event id to area
  Shared<AreaDictionary> RunningSubEvents;       // id to area
  Shared<JsonDictionary<std::string, int32_t>> SelectCafeList;
  Shared<std::vector<std::string>> SelectShopList;
  Shared<SaveBitCount> SubEventFlags;
  Shared<saved::AdventureMan::GeneralEventTaskDataSet> GeneralEventTask;

  static void Members(auto& m) {
    // The stored names of the three texts start with an underscore, unlike the members they point
    // to, which end with one. Members can reach those private fields because it belongs to the
    // struct.
    m("_RunningScenarioEventsJson", &AdventureData::RunningScenarioEventsJson_);
    m("_RunningSubEventsJson", &AdventureData::RunningSubEventsJson_);
    m("_SelectCafeListJson", &AdventureData::SelectCafeListJson_);
    m("SelectShopList", &AdventureData::SelectShopList);
    m("SubEventFlags", &AdventureData::SubEventFlags);
    m("GeneralEventTask", &AdventureData::GeneralEventTask);
  }
  // Has to run before the fields are visited for writing, or the texts would still show the
  // dictionaries as they were at the previous conversion.
  void BeforeWrite() override;
  // Has to run after the texts are filled in. It returns false if any of the three cannot be read,
  // though the other two are still attempted.
  bool AfterRead() override;

 private:
  // These are refreshed only in BeforeWrite, so between writes they can lag behind the
  // dictionaries and should not be read as the current state.
  std::string RunningScenarioEventsJson_;
  std::string RunningSubEventsJson_;
  std::string SelectCafeListJson_;
};

struct Dream final : SaveRecord<Dream> {
  VIRIR_RECORD(Dream);
  Shared<SaveBitCount> States;  // Lock 0, New 1, Played 2, Cleared 3
  bool IsEndFirstStartup = false;
  bool IsEndFirstAcce = false;
  static void Members(auto& m) {
    m("States", &Dream::States);
    m("IsEndFirstStartup", &Dream::IsEndFirstStartup);
    m("IsEndFirstAcce", &Dream::IsEndFirstAcce);
  }
};

struct Present final : SaveRecord<Present> {
  VIRIR_RECORD(Present);
  Shared<std::vector<std::string>> ReserveTableIDList;  // the first plays next
  Shared<SaveBitCount> PresentFlags;
  static void Members(auto& m) {
    m("ReserveTableIDList", &Present::ReserveTableIDList);
    m("PresentFlags", &Present::PresentFlags);
  }
};

// Has no fields, so its Members shows the visitor nothing, but it still has a name and key and
// keeps its place among the character's records.
struct Allowance final : SaveRecord<Allowance> {
  VIRIR_RECORD(Allowance);
  static void Members(auto&) {}
};

#undef VIRIR_RECORD

}  // namespace virir::Save
