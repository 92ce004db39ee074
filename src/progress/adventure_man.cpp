/*
 * Holds the adventure scene's state for one character and moves it between the tables, memory and
 * the save. OnTriggerInitialize drives a load: reset, read the tables, lay the save over them,
 * then mark which dishes can be ordered. A sub event is known by its position in its table, which
 * TableSubDataList_, SubEventFlags_, SubEventFlagsIdx_ and the saved flags share. CheckSubEvent
 * and AddScenarioEvent fill the running lists that SelectEvent reads, and CheckNormalEndProc and
 * CheckEventEndProc take finished events out again. Writing goes through story::EditRecord:
 * SaveInfo stores the four event and goods lists together, while flags, counters and decks are
 * written on their own.
 */
#include "progress/adventure_man.h"

#include "collections/item_man.h"
#include "core/content_error.h"
#include "core/text_asset_utility.h"
#include "core/utility.h"
#include "flow/main_system.h"
#include "flow/player_man.h"
#include "progress/scenario_man.h"
#include "progress/story_records.h"

#include <algorithm>

namespace virir {

namespace {

// Columns of a sheet row; the nine episode-section flags start at kEpisodes.
enum SheetColumn : size_t {
  kID = 0,
  kName = 1,
  kType = 2,
  kEventID = 3,
  kGetTopicID = 4,
  kGetItemID = 5,
  kEpisodes = 6,
  // With nine flags from cell 6 the note is cell 15, and the columns below count on from there up
  // to the priority in cell 23.
  kTermNote = kEpisodes + AdventureMan::kEpisodeCells,
  kTermDoneSubEvent,
  kTermDoneMonitorEvent,
  kTermTimeZone,
  kTermPlayerFlag,
  kTermItemID,
  kTermTopicID,
  kIsEndGetTermTopic,
  kPriority,
};
// Ties the last column to the cell count that ReadRow demands, so a column added here without
// raising kSheetCells stops the build instead of reading past a row.
static_assert(kPriority + 1 == AdventureMan::kSheetCells);

// Columns of a sub-event row. Cells 7 and 9 are notes beside the two items.
enum SubColumn : size_t {
  kSubID = 0,
  kSubName = 1,
  kSubLocation = 2,
  kSubType = 3,
  kSubEventID = 4,
  kSubGetTopicID = 5,
  kSubGetItemID0 = 6,
  kSubGetItemID1 = 8,
  kSubEpisodes = 10,
  // The flags fill cells 10 to 18, so the visit number is cell 19 and the three term items are
  // cells 22 to 24.
  kSubTermVisitNum = kSubEpisodes + AdventureMan::kEpisodeCells,
  kSubTermScenarioID,
  kSubTermDoneMonitorEvent,
  kSubTermItemID0,
};
static_assert(kSubTermItemID0 + 3 == AdventureMan::kSubCells);

using Type = AdventureMan::Type;

Type ParseType(std::string_view cell) {
  static constexpr std::pair<std::string_view, Type> kTypes[] = {
      {"話題", Type::Topic},  {"写真", Type::Picture}, {"アイテム", Type::Item},
      {"ユング", Type::Jung}, {"汎用", Type::Generic}, {"その他", Type::Other},
      {"パンツ", Type::Pants}};
  for (const auto& [text, type] : kTypes)
    if (text == cell) return type;
  // The text must match exactly; an unknown or empty cell gives Num and the load goes on without
  // an error.
  return Type::Num;
}

// Sub events use their own words for the type, and only "その他" is common to both parsers.
Type ParseSubType(std::string_view cell) {
  if (cell == "初回訪問") return Type::First;
  if (cell == "監視クエスト") return Type::Monitor;
  if (cell == "その他") return Type::Other;
  return Type::Num;
}

TimeZone ParseTimeZone(std::string_view cell) {
  if (cell == "午前") return TimeZone::Morning;
  if (cell == "午後") return TimeZone::Afternoon;
  // Any other text, an empty cell included, becomes Num, which goes to CheckTimeZoneIn like a real
  // time zone.
  return TimeZone::Num;
}

// Must run before any cell is read by its column, since the readers index the row without further
// checks. A row with more cells than needed passes.
void Require(const TableRow& row, size_t cells, const char* what) {
  if (row.size() < cells)
    throw ContentError(row.Where() + ": " + what + " needs " + std::to_string(cells) +
                       " cells, this one has " + std::to_string(row.size()));
}

std::vector<bool> ReadEpisodes(const TableRow& row, size_t first) {
  std::vector<bool> flags(AdventureMan::kEpisodeCells);
  // Only the exact text "1" sets a flag; an empty cell or any other text leaves the section
  // closed.
  for (size_t i = 0; i < flags.size(); ++i) flags[i] = row[first + i] == "1";
  return flags;
}

// The range test to make before an area is used as an index into AreaVisitNum_; Area values may
// come from a save or from a name that is no place.
bool IsPlace(AdventureArea area) { return int(area) >= 0 && int(area) < AdventureMan::kAreaNum; }

}  // namespace

// --- tables ------------------------------------------------------------------------------------

std::string AdventureMan::SheetPath(int charaNo, SheetNameArea sheet) {
  // Tables count characters from 1 while charaNo counts from 0: charaNo 0 gives
  // "AdventureTable1_01_" followed by the sheet's name. The sheet must be a real one, not Num, as
  // it indexes SheetNames.
  const std::string n = std::to_string(charaNo + 1);
  return "Data/02Adventure/AdventureTable" + n + "_0" + n + "_" +
         std::string(SheetNames[size_t(sheet)]);
}

std::string AdventureMan::SubPath(int charaNo) {
  const std::string n = std::to_string(charaNo + 1);
  return "Data/02Adventure/AdventureTableSub" + n + "_0" + n + "_Sub";
}

AdventureMan::AdventureTableData AdventureMan::ReadRow(const TableRow& row) {
  Require(row, kSheetCells, "an adventure row");
  AdventureTableData d;
  d.ID = row[kID];
  d.Name = row[kName];
  d.Type = ParseType(row[kType]);
  d.EventID = row[kEventID];
  d.GetTopicID = row[kGetTopicID];
  d.GetItemID = row[kGetItemID];
  d.CanGetEpisode = ReadEpisodes(row, kEpisodes);
  d.GetTermNote = row[kTermNote];
  d.GetTermDoneSubEvent = row[kTermDoneSubEvent];
  d.GetTermDoneMonitorEvent = row[kTermDoneMonitorEvent];
  d.GetTermTimeZone = ParseTimeZone(row[kTermTimeZone]);
  d.GetTermPlayerFlag = row[kTermPlayerFlag];
  d.GetTermItemID = row[kTermItemID];
  d.GetTermTopicID = row[kTermTopicID];
  // True only for this exact text; every other cell counts as false.
  d.IsEndGetTermTopic = row[kIsEndGetTermTopic] == "送信済み";
  d.GetPriority = Utility::ParseInt(row[kPriority]);
  return d;
}

AdventureMan::AdventureTableSubData AdventureMan::ReadSubRow(const TableRow& row) {
  Require(row, kSubCells, "a sub-event row");
  AdventureTableSubData d;
  d.ID = row[kSubID];
  d.Name = row[kSubName];
  d.Location = ConvStrToArea(row[kSubLocation]);
  d.Type = ParseSubType(row[kSubType]);
  d.EventID = row[kSubEventID];
  d.GetTopicID = row[kSubGetTopicID];
  d.GetItemID = {row[kSubGetItemID0], row[kSubGetItemID1]};
  d.CanGetEpisode = ReadEpisodes(row, kSubEpisodes);
  d.GetTermVisitNum = Utility::ParseInt(row[kSubTermVisitNum]);
  d.GetTermScenarioID = row[kSubTermScenarioID];
  d.GetTermDoneMonitorEvent = row[kSubTermDoneMonitorEvent];
  // The three term items stand in neighbouring cells; CheckSubEvent skips the empty ones.
  for (size_t i = 0; i < 3; ++i) d.GetTermItemID[i] = row[kSubTermItemID0 + i];
  return d;
}

AdventureArea AdventureMan::ConvStrToArea(std::string_view name) {
  // One list of place names serves the story, the topics and the map.
  return ScenarioTable::ConvStrToArea(name);
}

AdventureMan::SheetNameArea AdventureMan::ConvAreaSheetName(Area area, bool isUnique, bool isCave) {
  using S = SheetNameArea;
  // Stays Num unless a case below sets it. Only the places with a unique and general pair of
  // sheets reach the end of the function; the others return from the switch, so isUnique changes
  // nothing for them.
  S general = S::Num;
  switch (area) {
    case Area::Park:
      general = S::kouen_HT;
      break;
    case Area::Cafe:
      general = S::kissa_HT;
      break;
    case Area::Farm:
      general = S::nouen_HT;
      break;
    case Area::Library:
      general = S::tosho_HT;
      break;
    case Area::Beach:
      // The cave is no place of its own: it is the beach with isCave set, and this is the only
      // case that looks at the flag.
      general = isCave ? S::doukutu_HT : S::hamabe_HT;
      break;
    case Area::WoodedArea:
      general = S::zouki_HT;
      break;
    case Area::Landfills:
      general = S::haiki_HT;
      break;
    case Area::LoadMaster:
    case Area::WindCape:
    case Area::Num:
      return S::suka_T;
    case Area::GeneralShop:
      return S::zakka_T;
    case Area::Cafeteria:
      return S::shokudo_T;
    default:
      return S::Num;
  }
  // Each place's unique sheet stands just before its general one.
  return isUnique ? S(int(general) - 1) : general;
}

std::string AdventureMan::SukaRowID(int charaNo, int number) {
  // Numbers below ten get a leading zero: charaNo 0 with number 9 gives "suka1_T_09", with number
  // 10 "suka1_T_10". The result must match the ID cells of the miss sheet letter for letter.
  return "suka" + std::to_string(charaNo + 1) + "_T_" + (number < 10 ? "0" : "") +
         std::to_string(number);
}

bool AdventureMan::IsSafeEventID(std::string_view id) {
  // The id goes on to name a script, so one with a slash, a backslash or ".." is refused, as is
  // one shorter than six characters. An empty id fails too, which is why SetLoadEventID lets it
  // through separately.
  return id.size() >= 6 && id.find_first_of("/\\") == std::string_view::npos &&
         id.find("..") == std::string_view::npos;
}

const AdventureMan::AdventureTableData* AdventureMan::FindRow(SheetNameArea sheet,
                                                              std::string_view id) const {
  // ConvAreaSheetName can answer Num, which is no index into the sheet arrays.
  if (sheet == SheetNameArea::Num) return nullptr;
  const int* at = TableDataListIdx_[size_t(sheet)].Find(std::string(id));
  // The pointer leads into the sheet's vector and holds until MemberReset clears it; keep the
  // row's ID rather than the pointer across a reload.
  return at ? &TableDataList_[size_t(sheet)][size_t(*at)] : nullptr;
}

AdventureMan::AdventureTableSubData AdventureMan::GetSubTableData(std::string_view id) const {
  const int* at = SubEventFlagsIdx_.Find(std::string(id));
  // An unknown id gives a default row, not an error, so a caller that must know the difference has
  // to look at the row's ID.
  return at ? TableSubDataList_[size_t(*at)] : AdventureTableSubData{};
}

int AdventureMan::AreaVisitNumOf(Area area) const {
  // Anything that is no place reads as locked, so SelectEventID turns it away without a range
  // error.
  return IsPlace(area) ? AreaVisitNum_[size_t(area)] : int(AreaVisitState::Lock);
}

// --- life --------------------------------------------------------------------------------------

void AdventureMan::OnCreate() {
  // A second instance removes its own node and returns before the reset; the one that Ins() names
  // stays in charge.
  if (Ins() != this) {
    GetNode().GetWorld().Destroy(&GetNode());
    return;
  }
  MemberReset();
}

void AdventureMan::OnStart() {
  // The base start is kept from an instance that is not the current one, as OnCreate has already
  // given up its node.
  if (Ins() == this) InitSingleton<AdventureMan>::OnStart();
}

void AdventureMan::MemberReset() {
  for (auto& sheet : TableDataList_) sheet.clear();
  for (auto& index : TableDataListIdx_) index.clear();
  SheetPaths_ = {};
  // The shared holders are replaced by new ones, not emptied in place. They are exchanged with the
  // save record by LoadForSaveData and the saving methods, so a reset must leave the objects
  // already handed over as they are.
  GeneralEventTask_ = Shared<GeneralEventTaskDataSet>();
  TableSubDataList_.clear();
  SubEventFlags_.clear();
  SubEventFlagsIdx_.clear();
  AreaVisitNum_.fill(int(AreaVisitState::Lock));
  NewAreaList_.clear();
  AdventureSukaNum_ = 0;
  RunningScenarioEvents_ = Shared<AreaDictionary>();
  RunningSubEvents_ = Shared<AreaDictionary>();
  LoadAdvEventArea_ = Area::Num;
  RoadAdvTableID_.clear();
  LoadAdvEventID_.clear();
  SelectShopList_ = Shared<std::vector<std::string>>();
  SelectCafeList_ = Shared<CafeDictionary>();
}

void AdventureMan::OnTriggerInitialize() {
  // The order matters. LoadTables appends, so without the reset a second load would stop at the
  // first row as listed twice. The save is checked against the rows and needs one flag for each
  // sub event, so the tables come before it. The dishes are judged last, once the day's list is
  // settled.
  MemberReset();
  CharaNo_ = story::CharaNo();
  LoadTables(CharaNo_);
  LoadForSaveData();
  CheckCafeSoldOut();
}

void AdventureMan::LogContent(const std::string& message) {
  GetNode().GetWorld().LogError("adventure: " + message);
}

void AdventureMan::LoadTables(int charaNo) {
  // SheetNameArea's values double as the indexes of the sheet arrays, so each sheet of the
  // character is read and must exist; a missing one ends the load with an exception.
  for (int s = 0; s < kSheetNum; ++s) {
    const std::string path = SheetPath(charaNo, SheetNameArea(s));
    const auto lines = TextAssetUtility::ReadRows(path);
    if (!lines) throw ContentError(path + ": no such table");
    SheetPaths_[size_t(s)] = path;
    for (const TableRow& line : *lines) {
      AdventureTableData row = ReadRow(line);
      if (TableDataListIdx_[size_t(s)].contains(row.ID))
        throw ContentError(line.Where() + ": the row \"" + row.ID + "\" is listed twice");
      // The index is taken before the row is appended, so the first row gets 0 and the next 1. The
      // row is moved away in the next step, so its ID has to be used here.
      TableDataListIdx_[size_t(s)].Add(row.ID, int(TableDataList_[size_t(s)].size()));
      TableDataList_[size_t(s)].push_back(std::move(row));
    }
  }
  // Every miss that the choice can name must be there, or a walk would find nothing to play.
  for (int n = 0; n < kSukaRowNum; ++n) {
    const std::string id = SukaRowID(charaNo, n);
    // Unlike a missing table, a missing miss row is only logged; SetMiss then returns false for it
    // when a walk asks.
    if (!FindRow(SheetNameArea::suka_T, id))
      LogContent(SheetPaths_[size_t(SheetNameArea::suka_T)] + ": no miss row \"" + id + "\"");
  }

  const std::string path = SubPath(charaNo);
  const auto lines = TextAssetUtility::ReadRows(path);
  if (!lines) throw ContentError(path + ": no such table");
  for (const TableRow& line : *lines) {
    AdventureTableSubData row = ReadSubRow(line);
    if (SubEventFlagsIdx_.contains(row.ID))
      throw ContentError(line.Where() + ": the sub event \"" + row.ID + "\" is listed twice");
    // These three additions belong together: they give index, flag and row the same position. The
    // save stores flags by that position, so inserting or reordering rows in this table shifts the
    // saved progress to other sub events.
    SubEventFlagsIdx_.Add(row.ID, int(TableSubDataList_.size()));
    SubEventFlags_.Add(row.ID, FlagProgress::NotRun);
    TableSubDataList_.push_back(std::move(row));
  }
}

void AdventureMan::LoadForSaveData() {
  SaveDataManager* store = SaveDataManager::I();
  auto adventure = store ? store->GetSaveData<Save::AdventureData>() : nullptr;
  auto scenario = store ? store->GetSaveData<Save::Scenario>() : nullptr;
  // Without both records nothing is restored: flags stay NotRun, places stay locked, and only the
  // goods are chosen anew.
  if (!adventure || !scenario) {
    SelectCafeItem();
    SelectShopItem();
    return;
  }

  // A save is outside input: what names no row, no place or no safe event is dropped, so that
  // nothing from it becomes an index out of range or an asset path.
  for (size_t i = 0; i < SubEventFlags_.size(); ++i) {
    const int saved = adventure->SubEventFlags->GetCount(int(i));
    // A number above Completed is no known state and starts the sub event afresh.
    FlagAt(i) = saved <= int(FlagProgress::Completed) ? FlagProgress(saved) : FlagProgress::NotRun;
  }
  const std::vector<int32_t>& counters = *scenario->AreaVisitNumArray;
  // Stops at the shorter of the two arrays, so places that the save does not list stay locked and
  // surplus counters are ignored. A counter below Lock is lifted to Lock, since AddAreaVisitNum
  // recognises a closed place by that exact value.
  for (size_t a = 0; a < AreaVisitNum_.size() && a < counters.size(); ++a)
    AreaVisitNum_[a] = std::max(counters[a], int32_t(AreaVisitState::Lock));
  for (Area area : *scenario->NewAreaList)
    if (IsPlace(area) &&
        std::find(NewAreaList_.begin(), NewAreaList_.end(), area) == NewAreaList_.end())
      NewAreaList_.push_back(area);

  RunningScenarioEvents_ = adventure->RunningScenarioEvents;
  // Names are gathered first and removed after both loops, because removing an entry during a walk
  // over Data() could pull the container from under the loop. For a story event the area kAreaNum
  // is let through here, though IsPlace would refuse it.
  std::vector<std::string> dropped;
  for (const auto& [id, area] : RunningScenarioEvents_->Data())
    if (!IsSafeEventID(id) || int(area) < 0 || int(area) > kAreaNum) dropped.push_back(id);
  RunningSubEvents_ = adventure->RunningSubEvents;
  for (const auto& [id, area] : RunningSubEvents_->Data())
    if (!SubEventFlagsIdx_.contains(id)) dropped.push_back(id);
  for (const std::string& id : dropped) {
    RunningScenarioEvents_->Remove(id);
    RunningSubEvents_->Remove(id);
  }

  SelectCafeList_ = adventure->SelectCafeList;
  // A dish is stale when no row of the cafeteria sheet gives it any more. If that leaves nothing,
  // or nothing was saved, a new choice is made below; otherwise the saved dishes stay as they
  // were.
  std::vector<std::string> stale;
  for (const auto& [id, value] : SelectCafeList_->Data())
    if (std::none_of(Sheet(SheetNameArea::shokudo_T).begin(), Sheet(SheetNameArea::shokudo_T).end(),
                     [&](const AdventureTableData& r) { return r.GetItemID == id; }))
      stale.push_back(id);
  for (const std::string& id : stale) SelectCafeList_->Remove(id);
  if (SelectCafeList_->Count() == 0) SelectCafeItem();

  SelectShopList_ = adventure->SelectShopList;
  std::erase_if(*SelectShopList_, [&](const std::string& id) {
    const auto& goods = Sheet(SheetNameArea::zakka_T);
    return std::none_of(goods.begin(), goods.end(),
                        [&](const AdventureTableData& r) { return r.GetItemID == id; });
  });
  // An empty shop is filled again on each load, whether it was saved empty or lost its last goods
  // to the check above.
  if (SelectShopList_->empty()) SelectShopItem();

  GeneralEventTask_ = adventure->GeneralEventTask;
  for (SheetNameArea sheet : kGeneralSheets) {
    const int rows = int(Sheet(sheet).size());
    // Drops positions beyond the present sheet and keeps the rest in their shuffled order; a deck
    // left empty is refilled by the next SelectGeneralEvent. The deck is used without a null test,
    // so a sheet added to kGeneralSheets also needs its case in GetGeneralEventTask.
    std::erase_if(GetGeneralEventTask(sheet)->TaskIndex,
                  [rows](int32_t i) { return i < 0 || i >= rows; });
  }
}

// --- saving ------------------------------------------------------------------------------------

void AdventureMan::SaveInfo() {
  // Sub-event flags are not part of this: whoever changes one must also write it with SetCount.
  story::EditRecord<Save::AdventureData>([&](Save::AdventureData& r) {
    r.RunningScenarioEvents = RunningScenarioEvents_;
    r.RunningSubEvents = RunningSubEvents_;
    r.SelectCafeList = SelectCafeList_;
    r.SelectShopList = SelectShopList_;
  });
}

void AdventureMan::SaveGeneralEventData() {
  story::EditRecord<Save::AdventureData>(
      [&](Save::AdventureData& r) { r.GeneralEventTask = GeneralEventTask_; });
}

// --- questions to the other managers ------------------------------------------------------------

int AdventureMan::HaveCount(const std::string& itemID) const {
  const ItemMan* items = ItemMan::Ins();
  // Without an item manager the count is 0, so conditions that need an item fail while those that
  // limit the number held pass.
  return items ? items->GetHaveCount(itemID) : 0;
}

bool AdventureMan::IsSubEventCompleted(const std::string& id) const {
  const FlagProgress* flag = SubEventFlags_.Find(id);
  // An id that the sub table does not list counts as not completed, so a misspelt condition keeps
  // its row out for good.
  return flag && *flag == FlagProgress::Completed;
}

bool AdventureMan::IsPlayerFlag(const std::string& id) const {
  const PlayerMan* flags = PlayerMan::Ins();
  const bool* value = flags ? flags->PlayerFlags().Find(id) : nullptr;
  // A flag that was never set counts as false, the same as one set to false.
  return value && *value;
}

// --- sub events --------------------------------------------------------------------------------

bool AdventureMan::CheckSubEvent() {
  // The list is built anew on each call, so a sub event whose conditions no longer hold drops out
  // of it, although its flag stays Running. Only Completed keeps one out for good.
  RunningSubEvents_->Clear();
  const MainSystem* main = MainSystem::Ins();
  const ScenarioMan* scenario = ScenarioMan::Ins();
  for (size_t i = 0; i < TableSubDataList_.size(); ++i) {
    const AdventureTableSubData& row = TableSubDataList_[i];
    if (FlagAt(i) == FlagProgress::Completed) continue;
    if (!main || !main->CheckEPSeparateIn(row.CanGetEpisode)) continue;
    // The counter must be equal, not just high enough: with 2 in the table the sub event runs
    // while the counter is 2 and is passed over once it reaches 3. A value of -1 switches the
    // condition off.
    if (row.GetTermVisitNum != -1 && row.GetTermVisitNum != AreaVisitNumOf(row.Location)) continue;
    // Both are needed: the named story event must be a must event and be completed. Without a
    // scenario manager the condition fails.
    if (!row.GetTermScenarioID.empty() &&
        !(scenario && scenario->IsMust(row.GetTermScenarioID) &&
          scenario->GetFlagState(row.GetTermScenarioID) == FlagProgress::Completed))
      continue;
    if (!row.GetTermDoneMonitorEvent.empty() && !IsQuestComplete(row.GetTermDoneMonitorEvent))
      continue;
    // All the items named must be held; one missing item is enough to pass the sub event over.
    if (std::any_of(row.GetTermItemID.begin(), row.GetTermItemID.end(),
                    [&](const std::string& item) { return !item.empty() && HaveCount(item) < 1; }))
      continue;
    RunningSubEvents_->AddOrUpdate(row.ID, row.Location);
    FlagAt(i) = FlagProgress::Running;
    story::EditRecord<Save::AdventureData>([&](Save::AdventureData& r) {
      r.SubEventFlags->SetCount(int(i), int(FlagProgress::Running));
    });
  }
  SaveInfo();
  return RunningSubEvents_->Count() > 0;
}

void AdventureMan::CheckNormalEndProc() {
  // RoadAdvTableID_ holds the row that was chosen last. Only a sub event's ID is found in this
  // index, so after other events the method leaves without a change.
  const int* at = SubEventFlagsIdx_.Find(RoadAdvTableID_);
  if (!at) return;
  FlagAt(size_t(*at)) = FlagProgress::Completed;
  // Taken out at once, or SelectEvent would choose the same sub event on the next visit to the
  // place.
  RunningSubEvents_->Remove(RoadAdvTableID_);
  story::EditRecord<Save::AdventureData>([&](Save::AdventureData& r) {
    r.SubEventFlags->SetCount(*at, int(FlagProgress::Completed));
  });
  SaveInfo();
}

// --- story events ------------------------------------------------------------------------------

void AdventureMan::AddScenarioEvent(const std::string& id, Area area) {
  if (!IsSafeEventID(id)) {
    LogContent("the story event \"" + id + "\" cannot name a script");
    return;
  }
  // An id that is already waiting is moved to the new place rather than added twice.
  RunningScenarioEvents_->AddOrUpdate(id, area);
  SaveInfo();
}

void AdventureMan::ResetScenarioEvent() {
  RunningScenarioEvents_->Clear();
  SaveInfo();
}

void AdventureMan::CheckEventEndProc() {
  ScenarioMan* scenario = ScenarioMan::Ins();
  if (!scenario) return;
  // The event is the one that SelectEvent handed to the scenario manager when it was chosen.
  const std::string eventID = scenario->LoadScenarioEventID();
  const ScenarioTableData row =
      scenario->GetTableData(scenario->GetIDFromAdvID(eventID), ScenarioSheet::Num);
  // Only an adventure event leaves the waiting list and moves the time of day on; other types, and
  // ids without a row, go straight to the scenario manager's own end step.
  if (!row.IsEmpty() && row.Type == ScenarioType::Advent) {
    // Removed and stored before the time moves on and the story reacts, so that an event added by
    // those steps is not lost to this removal.
    RunningScenarioEvents_->Remove(eventID);
    SaveInfo();
    if (MainSystem* main = MainSystem::Ins()) main->ProgressTimeZone(true);
  }
  scenario->CheckEventEndProc(true);
}

void AdventureMan::SetLoadEventID(const std::string& id) {
  // An empty id is accepted and clears the choice; a refused one leaves the former choice
  // standing.
  if (!id.empty() && !IsSafeEventID(id)) {
    LogContent("the event \"" + id + "\" cannot name a script");
    return;
  }
  LoadAdvEventID_ = id;
}

// --- places ------------------------------------------------------------------------------------

void AdventureMan::AddAreaVisitNum(Area area) {
  if (!IsPlace(area)) return;
  int& counter = AreaVisitNum_[size_t(area)];
  // Has to be read before the count goes up. The first call on a locked place moves it from Lock
  // to Lock + 1 and lists it as new; later calls only count.
  const bool opens = counter == int(AreaVisitState::Lock);
  ++counter;
  if (opens && std::find(NewAreaList_.begin(), NewAreaList_.end(), area) == NewAreaList_.end())
    NewAreaList_.push_back(area);
  story::EditRecord<Save::Scenario>([&](Save::Scenario& r) {
    // The stored array may be shorter than the number of places; this fills the gap with Lock and
    // keeps the counters already there, so the index below is in range.
    r.AreaVisitNumArray->resize(size_t(kAreaNum), int32_t(AreaVisitState::Lock));
    (*r.AreaVisitNumArray)[size_t(area)] = counter;
    // The stored list is tested for itself, as its contents need not match the list in memory.
    if (opens &&
        std::find(r.NewAreaList->begin(), r.NewAreaList->end(), area) == r.NewAreaList->end())
      r.NewAreaList->push_back(area);
  });
}

void AdventureMan::ResetAreaVisitNum(Area area) {
  if (!IsPlace(area)) return;
  // The place stays in the list of new areas if it is there; only the counter is put back, so the
  // next AddAreaVisitNum opens it again.
  AreaVisitNum_[size_t(area)] = int(AreaVisitState::Lock);
  // Stored too: a place locked in memory alone would open again at the next start.
  story::EditRecord<Save::Scenario>([&](Save::Scenario& r) {
    r.AreaVisitNumArray->resize(size_t(kAreaNum), int32_t(AreaVisitState::Lock));
    (*r.AreaVisitNumArray)[size_t(area)] = int32_t(AreaVisitState::Lock);
  });
}

void AdventureMan::ResetNewAreaList() {
  NewAreaList_.clear();
  story::EditRecord<Save::Scenario>([](Save::Scenario& r) { r.NewAreaList->clear(); });
}

// --- the shop and the cafeteria ----------------------------------------------------------------

void AdventureMan::SelectShopItem() {
  SelectShopList_->clear();
  const MainSystem* main = MainSystem::Ins();
  const ItemMan* items = ItemMan::Ins();
  for (const AdventureTableData& row : Sheet(SheetNameArea::zakka_T)) {
    // Goods that the player has ever had are not offered again, except those of type Pants, which
    // may return as long as the limit below allows.
    if (row.Type != Type::Pants && items && items->IsHad(row.GetItemID)) continue;
    if (!main || !main->CheckEPSeparateIn(row.CanGetEpisode)) continue;
    if (!row.GetTermDoneSubEvent.empty() && !IsSubEventCompleted(row.GetTermDoneSubEvent)) continue;
    if (!row.GetTermDoneMonitorEvent.empty() && !IsQuestComplete(row.GetTermDoneMonitorEvent))
      continue;
    if (!row.GetTermPlayerFlag.empty() && !IsPlayerFlag(row.GetTermPlayerFlag)) continue;
    if (!row.GetTermItemID.empty() && HaveCount(row.GetTermItemID) < 1) continue;
    // Needs a known item with room left: with a maximum of 5, goods held 4 times are offered and
    // goods held 5 times are not. Without an item manager the shop stays empty.
    if (!items || !items->GetItemData(row.GetItemID) ||
        items->GetHaveCount(row.GetItemID) >= items->MaxNum(row.GetItemID))
      continue;
    SelectShopList_->push_back(row.GetItemID);
  }
  SaveInfo();
}

bool AdventureMan::SelectCafeItem() {
  // Offers at most one dish for each priority from 1 to 5. With rows of priorities 1, 1, 3, 2,
  // group 1 draws from the first two, group 2 finds nothing, group 3 takes the third row, and the
  // walk then stands at the 2, so groups 4 and 5 stay empty.
  SelectCafeList_->Clear();
  const std::vector<AdventureTableData>& dishes = Sheet(SheetNameArea::shokudo_T);
  // One walk from the first row: group g holds the run of rows of priority g that starts where
  // group g - 1 ended. A row out of that order ends the walk for the groups after it.
  size_t at = 0;
  for (int group = 1; group <= 5; ++group) {
    std::vector<const AdventureTableData*> rows;
    // The position moves on past dishes that the player holds five or more of; they are left out
    // of the draw but do not end the group.
    for (; at < dishes.size() && dishes[at].GetPriority == group; ++at)
      if (HaveCount(dishes[at].GetItemID) <= 4) rows.push_back(&dishes[at]);
    if (rows.empty()) continue;
    // The upper bound is exclusive: three rows give a pick of 0, 1 or 2. The empty group has to be
    // skipped first, as it has nothing to pick.
    const int pick = GetNode().GetWorld().Rng().Range(0, int(rows.size()));
    SelectCafeList_->AddOrUpdate(rows[size_t(pick)]->GetItemID, 1);
  }
  // SaveInfo is not called when no dish was found; the caller learns of it by the false result.
  if (SelectCafeList_->Count() == 0) return false;
  SaveInfo();
  return true;
}

void AdventureMan::CheckCafeSoldOut() {
  // Works on a copy, since AddOrUpdate changes the list inside the loop.
  const std::vector<std::pair<std::string, int32_t>> today = SelectCafeList_->Data();
  const std::vector<AdventureTableData>& dishes = Sheet(SheetNameArea::shokudo_T);
  for (const auto& [id, value] : today) {
    // 1 means the dish can be ordered, 0 that it cannot: its row is gone or the item it calls for
    // is not held. Closed dishes stay in the list, so SelectEvent, which asks only for the count,
    // does not treat a cafeteria full of them as a miss.
    int open = 0;
    const auto row = std::find_if(dishes.begin(), dishes.end(),
                                  [&](const AdventureTableData& r) { return r.GetItemID == id; });
    if (row != dishes.end() && (row->GetTermItemID.empty() || HaveCount(row->GetTermItemID) >= 1))
      open = 1;
    SelectCafeList_->AddOrUpdate(id, open);
  }
  SaveInfo();
}

}  // namespace virir
