/*
 * Holds the messenger topics of the current character: their tables, their progress states and the
 * tabs from which the player picks one. Initialising reads the tables together with the saved
 * states, restores the tabs and then adds the always-topics of the current episode section.
 * AddStockTopic puts a topic into its home tab, DeleteUsedTopic takes it out, and UpdateSelectList
 * derives Pickup from the other tabs and the list of acquired topics. States move only forward,
 * and the step to Complete triggers the row's effects in other managers. Tab entries are shared
 * pointers, so one object may stand both in its home tab and in Pickup.
 */
#include "progress/topic_man.h"

#include "core/content_error.h"
#include "core/find_service.h"
#include "core/table_row.h"
#include "core/text_asset_utility.h"
#include "core/utility.h"
#include "flow/main_system.h"
#include "progress/i_story_adventure.h"
#include "progress/i_story_rewards.h"
#include "progress/monitor_quest_man.h"
#include "progress/scenario_man.h"
#include "progress/story_records.h"
#include "progress/visit_table_man.h"
#include "save/chara_records.h"

#include <algorithm>

namespace virir {

namespace {

TopicMan::Type ParseType(std::string_view cell) {
  if (cell == "個別") return TopicMan::Type::Unique;
  if (cell == "汎用") return TopicMan::Type::Generic;
  if (cell == "監視") return TopicMan::Type::Monitor;
  if (cell == "常設") return TopicMan::Type::Always;
  return TopicMan::Type::Key;  // "キー", and every other word
}

TopicMan::IncomeType ParseIncomeType(std::string_view cell) {
  if (cell == "シナリオ特殊") return TopicMan::IncomeType::ScenarioSP;
  if (cell == "監視") return TopicMan::IncomeType::Monitor;
  if (cell == "差し入れ") return TopicMan::IncomeType::Present;
  if (cell == "常設") return TopicMan::IncomeType::Always;
  return TopicMan::IncomeType::Scenario;  // "シナリオ", and every other word
}

bool IsBlank(const TableRow& row) { return row.size() == 1 && row.Cells()[0].empty(); }

// A stored counter as a state; a counter beyond the last state reads as the last.
ITopicStore::TopicState StateOf(int count) {
  return ITopicStore::TopicState(std::clamp(count, 0, int(ITopicStore::TopicState::Complete)));
}

}  // namespace

// --- tables ------------------------------------------------------------------------------------

std::string_view TopicMan::SheetName(SheetNameType sheet) {
  static constexpr std::string_view kNames[] = {"wo", "wu", "wh", "wj", "wk"};
  // An out-of-range sheet gives an empty name instead of reading past the array.
  const int s = int(sheet);
  return s >= 0 && s < kSheets ? kNames[s] : std::string_view();
}

std::string TopicMan::GetSheetPath(int charaNo, SheetNameType sheet) {
  // Characters count from 0 and files from 1, and the number appears twice: character 0 with sheet
  // wo gives "Data/03Message/TopicTable1_wo1".
  const std::string n = std::to_string(charaNo + 1);
  return "Data/03Message/TopicTable" + n + "_" + std::string(SheetName(sheet)) + n;
}

std::string TopicMan::GetIncomePath(int charaNo) {
  const std::string n = std::to_string(charaNo + 1);
  return "Data/03Message/IncomeTable" + n + "_bo" + n;
}

TopicMan::SelectTab TopicMan::TabOf(Type type) {
  switch (type) {
    case Type::Monitor:
      return SelectTab::Quest;
    case Type::Always:
      return SelectTab::Always;
    // Key, Unique and Generic topics share one tab. Pickup is not answered for any type, because
    // it is a derived list and no topic's home.
    default:
      return SelectTab::Normal;
  }
}

TopicMan::TopicTableData TopicMan::ReadTopicRow(const TableRow& cells) {
  if (cells.size() < kSheetCells)
    throw ContentError(cells.Where() + ": a topic row needs " + std::to_string(kSheetCells) +
                       " cells, this one has " + std::to_string(cells.size()));
  TopicTableData row;
  row.ID = cells[0];
  row.Name = cells[1];
  row.Type = ParseType(cells[3]);
  const AdventureArea area = ScenarioTable::ConvStrToArea(cells[4]);
  // ConvStrToArea answers Num for an empty or unknown name, and the row stores Park in its place,
  // so a reader cannot tell such a cell from a real Park.
  row.Area = area == AdventureArea::Num ? AdventureArea::Park : area;
  for (int e = 0; e < kEpisodeSections; ++e) row.CanSendEpisode[size_t(e)] = cells[5 + e] == "1";
  row.LostScenarioFlag = cells[14];
  row.SetMonitorEventID = cells[15];
  row.SetStillID = cells[16];
  row.SetSPVisitID = cells[17];
  row.SendCountID = cells[18];
  // An empty cell means a stock of one, while a written number is taken as it stands.
  row.StockMaxNum = cells[19].empty() ? 1 : Utility::ParseInt(cells[19]);
  row.TabGroup = TabOf(row.Type);
  return row;
}

TopicMan::IncomeTableData TopicMan::ReadIncomeRow(const TableRow& cells) {
  if (cells.size() < kIncomeCells)
    throw ContentError(cells.Where() + ": an incoming topic row needs " +
                       std::to_string(kIncomeCells) + " cells, this one has " +
                       std::to_string(cells.size()));
  IncomeTableData row;
  row.ID = cells[0];
  row.Name = cells[1];
  row.IncomeType = ParseIncomeType(cells[3]);
  row.PictureID = cells[4];
  row.SendScenarioID = cells[5];
  // -1 marks an empty cell and keeps it apart from a written 0.
  row.SendIntimacy = cells[6].empty() ? -1.0f : Utility::ParseFloat(cells[6]);
  row.SendPlayerFlag = cells[7];
  row.SendMonitorID = cells[8];
  row.SendPresentItemID = cells[9];
  row.SendSendCountID = cells[10];
  row.SendSendNum = Utility::ParseInt(cells[11]);
  row.OnMonitorID = cells[12];
  row.OnStillID = cells[13];
  row.OnVisitSPID = cells[14];
  row.OnArea = cells[15];
  return row;
}

// --- life --------------------------------------------------------------------------------------

void TopicMan::OnCreate() {
  if (Ins() != this) {
    GetNode().GetWorld().Destroy(&GetNode());
    return;
  }
  MemberReset();
}

void TopicMan::OnStart() {
  if (Ins() == this) InitSingleton<TopicMan>::OnStart();
}

void TopicMan::MemberReset() {
  // Every container must be emptied before a reload: an id left in an index would make the readers
  // below throw it as listed twice, and leftover counters would shift the places of the new ones.
  for (auto& rows : TableDataList_) rows.clear();
  for (auto& index : TableDataListIdx_) index.clear();
  for (auto& flags : TopicFlags_) flags.clear();
  for (Tab& tab : SelectList_) tab.clear();
  TopicGetList_.clear();
  SendCounts_.clear();
  IncomeDataList_.clear();
  IncomeDataListIdx_.clear();
  IncomeTopicFlags_.clear();
  IncomeWaitList_.clear();
  StartThanksTopic_ = false;
}

void TopicMan::OnTriggerInitialize() {
  // The order matters. The tables come before the saved tabs, because rebuilding Pickup looks up
  // each topic's type, and before the wait list, which is drawn from the incoming states. The
  // always-topics come last: adding one saves the tabs, which would overwrite the stored ones if
  // they had not been restored yet.
  MemberReset();
  const int chara = story::CharaNo();
  ReadSheets(chara);
  ReadIncomeTable(chara);
  LoadForSaveData();
  UpdateAlwaysTopic();
}

void TopicMan::ReadSheets(int chara) {
  SaveDataManager* store = SaveDataManager::I();
  auto record = store ? store->GetSaveData<Save::TopicData>() : nullptr;
  std::vector<SaveBitCount> saved = record ? *record->TopicFlags : std::vector<SaveBitCount>();
  // Gives each sheet a counter list even when the save has none or fewer, so the indexing below
  // stays in range.
  saved.resize(kSheets);
  const std::vector<int32_t> counts = record ? *record->SendCountList : std::vector<int32_t>{};
  for (int s = 0; s < kSheets; ++s) {
    const std::string path = GetSheetPath(chara, SheetNameType(s));
    const auto lines = TextAssetUtility::ReadRows(path);
    if (!lines) throw ContentError(path + ": no such table");
    for (const TableRow& line : *lines) {
      if (IsBlank(line)) continue;
      TopicTableData row = ReadTopicRow(line);
      // Only a repeat on the same sheet is refused. An id may stand on two sheets, and look-ups
      // then take the earlier sheet.
      if (TableDataListIdx_[size_t(s)].contains(row.ID))
        throw ContentError(line.Where() + ": the topic \"" + row.ID + "\" is listed twice");
      // A counter's place in the save is the order in which the sheets first name it.
      if (!row.SendCountID.empty() && !SendCounts_.contains(row.SendCountID)) {
        SendCounts_.Add(row.SendCountID, 0);
        // The size already includes the id just added, so the third distinct id takes counts[2].
        // An id beyond the end of the saved list keeps 0.
        if (counts.size() >= SendCounts_.size())
          SendCounts_.at(row.SendCountID) = counts[SendCounts_.size() - 1];
      }
      // This position links the row, its index entry and its saved counter, and ProgressTopicState
      // writes back to the same place.
      const int p = int(TableDataList_[size_t(s)].size());
      TableDataListIdx_[size_t(s)].Add(row.ID, p);
      TopicFlags_[size_t(s)].Add(row.ID, StateOf(saved[size_t(s)].GetCount(p)));
      TableDataList_[size_t(s)].push_back(std::move(row));
    }
  }
}

void TopicMan::ReadIncomeTable(int chara) {
  SaveDataManager* store = SaveDataManager::I();
  auto record = store ? store->GetSaveData<Save::TopicData>() : nullptr;
  SaveBitCount saved = record ? *record->IncomeTopicFlags : SaveBitCount();
  const std::string path = GetIncomePath(chara);
  const auto lines = TextAssetUtility::ReadRows(path);
  if (!lines) throw ContentError(path + ": no such table");
  for (const TableRow& line : *lines) {
    if (IsBlank(line)) continue;
    IncomeTableData row = ReadIncomeRow(line);
    // Checked against the incoming table alone, not against the topic sheets.
    if (IncomeDataListIdx_.contains(row.ID))
      throw ContentError(line.Where() + ": the incoming topic \"" + row.ID + "\" is listed twice");
    const int p = int(IncomeDataList_.size());
    IncomeDataListIdx_.Add(row.ID, p);
    IncomeTopicFlags_.Add(row.ID, StateOf(saved.GetCount(p)));
    IncomeDataList_.push_back(std::move(row));
  }
}

void TopicMan::LoadForSaveData() {
  SaveDataManager* store = SaveDataManager::I();
  auto record = store ? store->GetSaveData<Save::TopicData>() : nullptr;
  if (record) {
    TopicGetList_ = *record->TopicList;
    const auto& tabs = *record->SelectList;
    // Starts after Pickup, whose contents are derived, and stops at whichever ends first, the
    // known tabs or the saved ones. Each entry becomes a new object, so later changes reach the
    // record only through SaveSelectList.
    for (int t = int(SelectTab::Normal); t < kTabs && size_t(t) < tabs.size(); ++t)
      for (const SelectListData& data : tabs[size_t(t)].TopicInfoList)
        SelectList_[size_t(t)].push_back(std::make_shared<SelectListData>(data));
  }
  // Needs the restored tabs and TopicGetList_. It marks deadlines and fills Pickup, but removes
  // nothing that has expired.
  UpdateSelectList(false);
  // Queued and not yet started when the game was saved; one in conversation resumes by itself.
  for (const auto& [id, state] : IncomeTopicFlags_)
    if (state == TopicState::Get) IncomeWaitList_.push_back(id);
}

// --- look-ups ----------------------------------------------------------------------------------

const TopicMan::TopicTableData* TopicMan::FindTopic(const std::string& id) const {
  // The pointer refers into the table's vector and is valid only until the tables are read again.
  for (int s = 0; s < kSheets; ++s)
    if (const int* p = TableDataListIdx_[size_t(s)].Find(id)) return &TableDataList_[size_t(s)][*p];
  return nullptr;
}

TopicMan::TopicTableData TopicMan::GetTopicData(const std::string& id) const {
  const TopicTableData* row = FindTopic(id);
  return row ? *row : TopicTableData{};
}

TopicMan::IncomeTableData TopicMan::GetIncomeTableData(const std::string& id) const {
  const int* p = IncomeDataListIdx_.Find(id);
  return p ? IncomeDataList_[size_t(*p)] : IncomeTableData{};
}

bool TopicMan::IsExistsTopic(const std::string& id) const {
  return IsIncomeTopic(id) ? !GetIncomeTableData(id).ID.empty() : !GetTopicData(id).ID.empty();
}

ITopicStore::TopicState TopicMan::GetTopicState(const std::string& id) const {
  // Topic sheets are searched before the incoming table, and Num tells the caller that neither
  // knows the id.
  for (const auto& flags : TopicFlags_)
    if (const TopicState* state = flags.Find(id)) return *state;
  if (const TopicState* state = IncomeTopicFlags_.Find(id)) return *state;
  return TopicState::Num;
}

std::string TopicMan::GetSpriteName(const std::string& topicID) const {
  switch (GetTopicData(topicID).Type) {
    case Type::Key:
      return "Topic_Key";
    case Type::Unique:
      return "Topic_Kobetsu";
    case Type::Generic:
      return "Topic_Hanyou";
    case Type::Monitor:
      return "Topic_Quest";
    case Type::Always:
      return "Topic_Jousetsu";
  }
  return {};
}

bool TopicMan::TabHolds(SelectTab tab, const std::string& id) const {
  const Tab& entries = SelectList_[size_t(tab)];
  return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e->ID == id; });
}

bool TopicMan::IsCanGetTopic(const std::string& id) const {
  // An unknown id has no row of its own: it is looked for in Pickup, the tab of the empty row.
  const TopicTableData* row = FindTopic(id);
  if (row && row->ID.empty()) return false;
  // A listed topic cannot be acquired a second time. Once it has been used and removed from its
  // tab, it can be.
  return !TabHolds(row ? row->TabGroup : SelectTab::Pickup, id);
}

bool TopicMan::IsHaveKeyTopic() const {
  for (const Tab& tab : SelectList_)
    for (const Entry& e : tab)
      if (GetTopicData(e->ID).Type == Type::Key) return true;
  return false;
}

bool TopicMan::IsNewTopic(int tabNo) const {
  if (tabNo < 0 || tabNo >= kTabs) return false;
  const Tab& tab = SelectList_[size_t(tabNo)];
  return std::any_of(tab.begin(), tab.end(), [](const Entry& e) { return e->IsNew; });
}

// --- acquiring and using -----------------------------------------------------------------------

TopicMan::Entry TopicMan::MakeEntry(const TopicTableData& row, bool isNew) const {
  auto entry = std::make_shared<SelectListData>();
  entry->ID = row.ID;
  entry->Name = row.Name;
  entry->Icon = row.Type;
  entry->NoSendID = row.LostScenarioFlag;
  // New entries start without a deadline, and UpdateSelectList sets the mark once the story has
  // come close enough.
  entry->IsDeadline = false;
  entry->IsNew = isNew;
  return entry;
}

void TopicMan::AddStockTopic(const std::string& id) {
  const TopicTableData* row = FindTopic(id);
  // A topic that is unknown or already listed skips the lists but still reaches the state change
  // at the end.
  if (row && IsCanGetTopic(id)) {
    story::EditRecord<Save::TopicData>([&](Save::TopicData& r) {
      if (std::find(r.TopicList->begin(), r.TopicList->end(), id) == r.TopicList->end())
        r.TopicList->push_back(id);
    });
    // The newest id goes to the end here, and UpdateSelectList walks the list backwards to find
    // the latest topics. The tab below works the other way round, with the newest in front.
    TopicGetList_.push_back(id);
    Tab& tab = SelectList_[size_t(row->TabGroup)];
    tab.insert(tab.begin(), MakeEntry(*row, true));
    SaveSelectList();
    UpdateSelectList(false);
  }
  // Has no effect on a topic that is already at Get or beyond, so acquiring a completed topic
  // again leaves it Complete.
  ProgressTopicState(id, TopicState::Get);
}

void TopicMan::SaveSelectList() {
  story::EditRecord<Save::TopicData>([&](Save::TopicData& r) {
    auto& tabs = *r.SelectList;
    if (tabs.size() < size_t(kTabs)) tabs.resize(kTabs);
    tabs[size_t(SelectTab::Pickup)].TopicInfoList.clear();  // rebuilt at every load
    for (int t = int(SelectTab::Normal); t < kTabs; ++t) {
      // Each tab is written anew as copies of the entries, so removals and changed marks reach the
      // record as well as additions.
      auto& list = tabs[size_t(t)].TopicInfoList;
      list.clear();
      for (const Entry& e : SelectList_[size_t(t)]) list.push_back(*e);
    }
  });
}

void TopicMan::UpdateSelectList(bool isDeleteUpdate) {
  const ScenarioMan* scenario = ScenarioMan::Ins();
  // Negative once the row is behind the story, zero in the stretch that leads up to it.
  const auto distance = [&](const Entry& e) {
    // Without a scenario manager each entry counts as ahead of the story: nothing expires and no
    // deadline is set.
    return scenario ? scenario->GetDiffScenarioVisit(e->NoSendID) : 1;
  };
  constexpr SelectTab kLasting[] = {SelectTab::Normal, SelectTab::Quest, SelectTab::Always};
  if (isDeleteUpdate) {
    for (SelectTab t : kLasting) {
      Tab& tab = SelectList_[size_t(t)];
      for (size_t i = 0; i < tab.size();) {
        // Holding the pointer keeps the object alive after its removal, so the comparison below
        // cannot mistake a new object at the same address for it.
        const Entry e = tab[i];
        if (distance(e) < 0) DeleteUsedTopic(int(t), int(i));
        // A removed entry's place holds the next one; an always-topic stays and is passed over.
        if (i < tab.size() && tab[i] == e) ++i;
      }
    }
  }
  // Runs after the removal, so only surviving entries are marked. The mark is set on the shared
  // object and is not taken back here.
  for (SelectTab t : kLasting)
    for (const Entry& e : SelectList_[size_t(t)])
      if (distance(e) == 0) e->IsDeadline = true;

  Tab& pickup = SelectList_[size_t(SelectTab::Pickup)];
  // Pickup is rebuilt from nothing in three groups: key topics, then topics with a deadline, then
  // the latest acquired ones. The order of the groups is the order of the list.
  pickup.clear();
  const auto listed = [&](const std::string& id) {
    return std::any_of(pickup.begin(), pickup.end(), [&](const Entry& e) { return e->ID == id; });
  };
  for (const Entry& e : SelectList_[size_t(SelectTab::Normal)])
    if (GetTopicData(e->ID).Type == Type::Key) pickup.push_back(e);
  // A key topic with a deadline is listed once.
  for (SelectTab t : kLasting)
    for (const Entry& e : SelectList_[size_t(t)])
      if (e->IsDeadline && !listed(e->ID)) pickup.push_back(e);

  // Counts only the entries added by this loop, so key and deadline topics do not use up the
  // places of the latest ones.
  int latest = 0;
  for (auto it = TopicGetList_.rbegin(); it != TopicGetList_.rend() && latest < kLatestTopics;
       ++it) {
    const TopicTableData* row = FindTopic(*it);
    // Skipped ids do not count towards the limit, and the search goes on to older ones.
    if (!row || row->Type == Type::Always || listed(*it)) continue;
    const Tab& home = SelectList_[size_t(row->TabGroup)];
    const auto own =
        std::find_if(home.begin(), home.end(), [&](const Entry& e) { return e->ID == *it; });
    // This is a separate object, not the one in the home tab, so its new mark is copied over and
    // must later be cleared in both. Its deadline mark can stay false, as topics with a deadline
    // are already listed by now.
    pickup.push_back(MakeEntry(*row, own != home.end() && (*own)->IsNew));
    ++latest;
  }
}

void TopicMan::DeleteUsedTopic(int tabNo, int index) {
  if (tabNo < 0 || tabNo >= kTabs) return;
  Tab& tab = SelectList_[size_t(tabNo)];
  if (index < 0 || size_t(index) >= tab.size()) return;
  // Copied, because the removals below destroy the entry while the id is still needed.
  const std::string id = tab[size_t(index)]->ID;
  // Always-topics stay listed and can be sent again and again.
  if (GetTopicData(id).TabGroup == SelectTab::Always) return;

  if (auto it = std::find(TopicGetList_.begin(), TopicGetList_.end(), id);
      it != TopicGetList_.end())
    TopicGetList_.erase(it);
  SaveDataManager* store = SaveDataManager::I();
  if (auto record = store ? store->GetSaveData<Save::TopicData>() : nullptr) {
    auto& list = *record->TopicList;
    if (auto it = std::find(list.begin(), list.end(), id); it != list.end()) {
      list.erase(it);
      // The record is handed back only if it really held the id.
      store->SetSaveData(record);
    }
  }
  // Sent from Pickup or from its own tab, the topic leaves every tab: its Pickup entry may be a
  // copy of its home entry, or the very same object.
  for (Tab& t : SelectList_) std::erase_if(t, [&](const Entry& e) { return e->ID == id; });
  // Comes after the removal, so the saved tabs no longer hold the topic. Pickup is not topped up
  // with an older topic until the next UpdateSelectList.
  SaveSelectList();
}

void TopicMan::DeleteIsNew(int tabNo, int index) {
  if (tabNo < 0 || tabNo >= kTabs) return;
  const Tab& tab = SelectList_[size_t(tabNo)];
  if (index < 0 || size_t(index) >= tab.size()) return;
  const Entry& entry = tab[size_t(index)];
  entry->IsNew = false;
  // Entries are matched by id, since Pickup may hold a copy that does not share the mark changed
  // above.
  const auto clear = [&](SelectTab linked) {
    for (const Entry& e : SelectList_[size_t(linked)])
      if (e->ID == entry->ID) e->IsNew = false;
  };
  switch (SelectTab(tabNo)) {
    case SelectTab::Normal:
    case SelectTab::Quest:
      clear(SelectTab::Pickup);
      break;
    case SelectTab::Pickup:
      clear(SelectTab::Normal);
      clear(SelectTab::Quest);
      break;
    // An always-topic enters Pickup only through its deadline and then as the same object, so its
    // mark has already changed there too.
    default:
      break;
  }
}

void TopicMan::DeleateIsNew(int tabNo) {
  if (tabNo < 0 || tabNo >= kTabs) return;
  // DeleteIsNew changes marks but removes no entry, so the indices stay valid throughout the loop.
  for (size_t i = 0; i < SelectList_[size_t(tabNo)].size(); ++i) DeleteIsNew(tabNo, int(i));
}

void TopicMan::DeleateIsNew(const std::vector<int>& tabNoList) {
  for (int tabNo : tabNoList) DeleateIsNew(tabNo);
}

void TopicMan::UpdateAlwaysTopic() {
  const MainSystem* main = MainSystem::Ins();
  // Without a main system the first section is assumed.
  const int e = main ? main->EPNowNo() : 0;
  if (e < 0 || e >= kEpisodeSections) return;
  // Copied first: acquiring reads the sheets, and nothing here may change them meanwhile.
  const std::vector<TopicTableData> rows = TableDataList_[size_t(SheetNameType::wj)];
  for (const TopicTableData& row : rows) {
    const auto& on = row.CanSendEpisode;
    // A topic is added only in the section where its flag goes from off to on. With flags 0, 1, 1
    // it is added in section 1 but not in section 2. The first section has no predecessor, so its
    // own flag decides.
    const bool turnsOn = e == 0 ? on[0] : !on[size_t(e - 1)] && on[size_t(e)];
    if (turnsOn) AddStockTopic(row.ID);
  }
}

// --- states ------------------------------------------------------------------------------------

void TopicMan::ProgressTopicState(const std::string& id, TopicState state) {
  for (int s = 0; s < kSheets; ++s) {
    TopicState* stored = TopicFlags_[size_t(s)].Find(id);
    if (!stored) continue;
    // An equal state returns as well, so the effects of completion run once for each topic,
    // however often Complete is reported.
    if (int(*stored) >= int(state)) return;
    *stored = state;
    // The flags were added in row order, so this index serves both the saved counter and the table
    // row.
    const int p = TopicFlags_[size_t(s)].IndexOf(id);
    story::EditRecord<Save::TopicData>([&](Save::TopicData& r) {
      auto& flags = *r.TopicFlags;
      if (flags.size() < size_t(kSheets)) flags.resize(kSheets);
      flags[size_t(s)].SetCount(p, int(state));
    });
    if (state == TopicState::Complete) {
      // Copied, so that the ids passed on do not refer into the table while other managers run.
      // The state is already stored by now, and a nested call for the same topic returns at once.
      const TopicTableData row = TableDataList_[size_t(s)][size_t(p)];
      ApplyCompletion(row.SetMonitorEventID, row.SetStillID, row.SetSPVisitID);
    }
    return;
  }
}

void TopicMan::ProgressIncomeState(const std::string& id, TopicState state) {
  TopicState* stored = IncomeTopicFlags_.Find(id);
  // Follows the same forward-only rule as the topic sheets, and an unknown id is ignored.
  if (!stored || int(*stored) >= int(state)) return;
  *stored = state;
  const int p = IncomeTopicFlags_.IndexOf(id);
  story::EditRecord<Save::TopicData>(
      [&](Save::TopicData& r) { r.IncomeTopicFlags->SetCount(p, int(state)); });
  // The area visit and the shared completion effects belong to Complete alone, and earlier states
  // end here after being saved.
  if (state != TopicState::Complete) return;
  const IncomeTableData row = IncomeDataList_[size_t(p)];
  ApplyCompletion(row.OnMonitorID, row.OnStillID, row.OnVisitSPID);
  if (!row.OnArea.empty())
    if (IStoryAdventure* adventure = FindService<IStoryAdventure>())
      adventure->AddAreaVisitNum(ScenarioTable::ConvStrToArea(row.OnArea));
}

void TopicMan::ApplyCompletion(const std::string& monitorID, const std::string& stillID,
                               const std::string& visitID) {
  // An empty cell asks for nothing, and the three effects are independent: a missing manager or
  // service skips its own effect and leaves the others to run.
  if (!monitorID.empty())
    if (MonitorQuestMan* quests = MonitorQuestMan::Ins()) quests->ChangeProgress(monitorID);
  if (!stillID.empty())
    if (IStoryStills* stills = FindService<IStoryStills>()) stills->GetStill(stillID);
  if (!visitID.empty())
    if (VisitTableMan* visits = VisitTableMan::Ins())
      visits->ChangeVisitState(visitID, VisitTableMan::VisitState::CanRequest);
}

}  // namespace virir
