#pragma once
// Walking around the island. Holds the current character's adventure tables (a unique and a
// general sheet per place, the general shop's goods, the cafeteria's dishes, the misses and the
// sub events), and when the player confirms a place on the map it chooses what the adventure scene
// plays there: a story event waiting at the place, a sub event whose terms hold, the shop or
// cafeteria talk, a unique or general event, or a miss, in which nothing is found. It also keeps
// which places are locked, open or new, how often each was visited, the day's goods and dishes,
// and the shuffled decks of general events.
//
// What lasts lives in the AdventureData and Scenario records; the choice itself and the count of
// misses in a row live in memory only. The choice is in adventure_event_choice.cpp.

#include "core/adventure_area.h"
#include "core/init_singleton.h"
#include "core/ordered_map.h"
#include "core/table_row.h"
#include "flow/i_adventure_man.h"
#include "progress/i_story_adventure.h"
#include "progress/scenario_table_data.h"
#include "save/chara_records.h"
#include "save/other_saved.h"
#include "ui/i_running_events.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

/// The kind of an adventure table row (AdventureMan::Type).
enum class AdventureRowType : int {
  Topic,
  Picture,
  Item,
  Jung,
  Generic,
  First,
  Monitor,
  Other,
  Pants,
  Num
};

class AdventureMan : public InitSingleton<AdventureMan>,
                     public IStoryAdventure,
                     public IRunningEvents,
                     public IAdventureMan {
 public:
  using Area = AdventureArea;
  using GeneralEventTask = saved::AdventureMan::GeneralEventTask;
  using GeneralEventTaskDataSet = saved::AdventureMan::GeneralEventTaskDataSet;
  using AreaDictionary = Save::AdventureData::AreaDictionary;
  using CafeDictionary = JsonDictionary<std::string, int32_t>;

  using Type = AdventureRowType;
  /// The sheets, in file and list order: "_UT" holds a place's unique events, "_HT" its general
  /// ones; doukutu is the cave reached from the beach.
  enum class SheetNameArea : int {
    kouen_UT,
    kouen_HT,
    kissa_UT,
    kissa_HT,
    nouen_UT,
    nouen_HT,
    tosho_UT,
    tosho_HT,
    hamabe_UT,
    hamabe_HT,
    doukutu_UT,
    doukutu_HT,
    zouki_UT,
    zouki_HT,
    haiki_UT,
    haiki_HT,
    zakka_T,
    shokudo_T,
    suka_T,
    Num
  };
  /// The visit counters below zero.
  enum class AreaVisitState : int { Lock = -2, UnVisited = -1 };

  static constexpr int kSheetNum = int(SheetNameArea::Num);
  static constexpr int kAreaNum = int(Area::Num);
  static constexpr int kSukaRowNum = 11;
  static constexpr int kSheetCells = 24;
  static constexpr int kSubCells = 25;
  /// The episode-section columns of a row, one flag each.
  static constexpr int kEpisodeCells = 9;
  static constexpr std::string_view SheetNames[kSheetNum] = {
      "kouen_UT", "kouen_HT",  "kissa_UT",  "kissa_HT",   "nouen_UT",   "nouen_HT", "tosho_UT",
      "tosho_HT", "hamabe_UT", "hamabe_HT", "doukutu_UT", "doukutu_HT", "zouki_UT", "zouki_HT",
      "haiki_UT", "haiki_HT",  "zakka_T",   "shokudo_T",  "suka_T"};
  /// The sheets that have a deck of general events, in the order the decks are refilled.
  static constexpr SheetNameArea kGeneralSheets[] = {
      SheetNameArea::kouen_HT, SheetNameArea::kissa_HT,  SheetNameArea::nouen_HT,
      SheetNameArea::tosho_HT, SheetNameArea::hamabe_HT, SheetNameArea::doukutu_HT,
      SheetNameArea::zouki_HT, SheetNameArea::haiki_HT};
  /// The one story event held back at one place and time: the second character's beach event
  /// waits while it is morning.
  static constexpr std::string_view kHeldBackEvent = "so2_1200";

  /// One row of a place, shop, cafeteria or miss sheet.
  struct AdventureTableData {
    std::string ID;
    std::string Name;  // for authors
    AdventureRowType Type = AdventureRowType::Num;
    std::string EventID;
    std::string GetTopicID;
    std::string GetItemID;  // on the shop and cafeteria sheets, the item on sale
    std::vector<bool> CanGetEpisode;
    std::string GetTermNote;  // for authors
    std::string GetTermDoneSubEvent;
    std::string GetTermDoneMonitorEvent;
    TimeZone GetTermTimeZone = TimeZone::Num;  // Num: morning or afternoon
    std::string GetTermPlayerFlag;
    std::string GetTermItemID;
    std::string GetTermTopicID;
    bool IsEndGetTermTopic = false;  // for authors
    int GetPriority = -1;            // on the cafeteria sheet, the dish group 1 to 5
  };

  /// One row of the sub-event table.
  struct AdventureTableSubData {
    std::string ID;
    std::string Name;
    Area Location = Area::Num;
    AdventureRowType Type = AdventureRowType::Num;
    std::string EventID;
    std::string GetTopicID;
    std::array<std::string, 2> GetItemID;
    std::vector<bool> CanGetEpisode;
    int GetTermVisitNum = -1;  // -1: any
    std::string GetTermScenarioID;
    std::string GetTermDoneMonitorEvent;
    std::array<std::string, 3> GetTermItemID;
  };

  /// "Data/02Adventure/AdventureTable1_01_kouen_UT" for character 0 and the first sheet.
  static std::string SheetPath(int charaNo, SheetNameArea sheet);
  /// "Data/02Adventure/AdventureTableSub1_01_Sub" for character 0.
  static std::string SubPath(int charaNo);
  /// Throw ContentError (with file and line) for a short row.
  static AdventureTableData ReadRow(const TableRow& row);
  static AdventureTableSubData ReadSubRow(const TableRow& row);
  /// The area of a place name of the tables; Num for any other text.
  static Area ConvStrToArea(std::string_view name);
  /// The sheet of a place: its unique or general one (the cave's for the beach with isCave), the
  /// shop's, the cafeteria's or the misses'; Num for a value past the places.
  static SheetNameArea ConvAreaSheetName(Area area, bool isUnique, bool isCave = false);
  /// "suka1_T_04" for character 0 and miss number 4.
  static std::string SukaRowID(int charaNo, int number);
  /// An event id that may become an asset path: the six characters at least that name its script
  /// file, and no path separator.
  static bool IsSafeEventID(std::string_view id);

  // --- the tables -------------------------------------------------------------------------------
  const std::array<std::vector<AdventureTableData>, kSheetNum>& TableDataList() const {
    return TableDataList_;
  }
  const std::vector<AdventureTableData>& Sheet(SheetNameArea sheet) const {
    return TableDataList_[size_t(sheet)];
  }
  /// The row of a sheet, or null.
  const AdventureTableData* FindRow(SheetNameArea sheet, std::string_view id) const;
  const std::vector<AdventureTableSubData>& TableSubDataList() const { return TableSubDataList_; }
  /// A copy of the sub event's row; the empty record for an unknown id.
  AdventureTableSubData GetSubTableData(std::string_view id) const;

  // --- state ------------------------------------------------------------------------------------
  const std::array<int, kAreaNum>& AreaVisitNum() const { return AreaVisitNum_; }
  /// -2 for Num.
  int AreaVisitNumOf(Area area) const;
  const std::vector<Area>& NewAreaList() const { return NewAreaList_; }
  int AdventureSukaNum() const { return AdventureSukaNum_; }
  const OrderedMap<std::string, FlagProgress>& SubEventFlags() const { return SubEventFlags_; }
  Events RunningScenarioEvents() const override { return RunningScenarioEvents_->Data(); }
  Events RunningSubEvents() const override { return RunningSubEvents_->Data(); }
  Area LoadAdvEventArea() const { return LoadAdvEventArea_; }
  const std::string& RoadAdvTableID() const { return RoadAdvTableID_; }
  const std::string& LoadAdvEventID() const { return LoadAdvEventID_; }
  const std::vector<std::string>& SelectShopList() const { return *SelectShopList_; }
  const CafeDictionary& SelectCafeList() const { return *SelectCafeList_; }
  const GeneralEventTaskDataSet& GeneralEventTaskData() const { return *GeneralEventTask_; }

  // --- set-up -----------------------------------------------------------------------------------
  /// Reads every table of the current character and takes the rest from the save records. Throws
  /// ContentError for a missing table, a short row or an id listed twice.
  void OnTriggerInitialize() override;

  // --- the map ----------------------------------------------------------------------------------
  /// Chooses what the adventure scene plays at the confirmed place (adventure_event_choice.cpp).
  void SelectEvent(Area area);
  /// Rebuilds the running sub events; whether any runs.
  bool CheckSubEvent();
  /// Today's goods of the general shop, from the shop sheet in row order (stored).
  void SelectShopItem();
  /// Draws today's dishes, one from each dish group; false when none could be drawn.
  bool SelectCafeItem() override;
  /// Marks the dishes the player cannot order now as sold out (stored).
  void CheckCafeSoldOut();
  /// The map has shown the openings (stored).
  void ResetNewAreaList();
  bool IsCantRunningGreenFlash(std::string_view id, Area area) const override;
  bool CheckGetTerm(const AdventureTableData& row) const;
  void RegenerateGeneralEventTaskOnEPChange() override;

  // --- the story and the scenes -----------------------------------------------------------------
  void AddScenarioEvent(const std::string& id, Area area) override;
  void ResetScenarioEvent() override;
  /// Counts a visit; a locked place opens and becomes new. Both in memory and in the record.
  void AddAreaVisitNum(Area area) override;
  /// Locks the place again, in the record too, so that a restart keeps it locked.
  void ResetAreaVisitNum(Area area) override;
  /// Refuses an id that may not become an asset path; empty clears the choice's event.
  void SetLoadEventID(const std::string& id) override;
  void SetLoadAdvEventArea(Area area) { LoadAdvEventArea_ = area; }
  /// The end of a story event played at a place.
  void CheckEventEndProc();
  /// The end of a sub event: it is completed.
  void CheckNormalEndProc();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void MemberReset();
  void LoadTables(int charaNo);
  void LoadForSaveData();
  void SaveInfo();
  void SaveGeneralEventData();
  void LogContent(const std::string& message);
  FlagProgress& FlagAt(size_t i) { return (SubEventFlags_.begin() + std::ptrdiff_t(i))->second; }

  // The event choice.
  void SelectEventID(Area area);
  void SelectSukaTable(Area area, bool isCave);
  void SetGeneralShopMiss();
  void SetCafeteriaMiss();
  /// False when the miss sheet lacks the row.
  bool SetMiss(std::string_view rowID);
  bool SelectUniqueEvent(Area area, bool isCave);
  bool IsMatchEpisodeAndTimeZone(const AdventureTableData& row) const;
  bool SelectGeneralEvent(Area area, bool isCave);
  /// The deck of a general sheet; null for any other sheet.
  GeneralEventTask* GetGeneralEventTask(SheetNameArea sheet);
  bool CanRunningGeneralEvent(const AdventureTableData& row) const;
  void ReplenishingGeneralEventTask(SheetNameArea sheet);
  void AllReplenishingGeneralEventTask();
  void Choose(const AdventureTableData& row);

  // Questions to the other managers; each answers no while its manager is missing.
  int HaveCount(const std::string& itemID) const;
  bool IsTopicComplete(const std::string& topicID) const;
  bool IsSubEventCompleted(const std::string& id) const;
  bool IsQuestComplete(const std::string& stepID) const;
  bool IsPlayerFlag(const std::string& id) const;

  std::array<std::vector<AdventureTableData>, kSheetNum> TableDataList_;
  std::array<OrderedMap<std::string, int>, kSheetNum> TableDataListIdx_;
  std::array<std::string, kSheetNum> SheetPaths_;
  Shared<GeneralEventTaskDataSet> GeneralEventTask_;
  std::vector<AdventureTableSubData> TableSubDataList_;
  OrderedMap<std::string, FlagProgress> SubEventFlags_;
  OrderedMap<std::string, int> SubEventFlagsIdx_;
  std::array<int, kAreaNum> AreaVisitNum_{};
  std::vector<Area> NewAreaList_;
  int AdventureSukaNum_ = 0;
  Shared<AreaDictionary> RunningScenarioEvents_;
  Shared<AreaDictionary> RunningSubEvents_;
  Area LoadAdvEventArea_ = Area::Num;
  std::string RoadAdvTableID_;
  std::string LoadAdvEventID_;
  Shared<std::vector<std::string>> SelectShopList_;
  Shared<CafeDictionary> SelectCafeList_;
  int CharaNo_ = 0;
};

template <>
struct EnumNames<AdventureRowType> {
  static constexpr std::string_view names[] = {"Topic", "Picture", "Item",  "Jung",  "Generic",
                                               "First", "Monitor", "Other", "Pants", "Num"};
};

}  // namespace virir
