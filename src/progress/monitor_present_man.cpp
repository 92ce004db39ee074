/*
 * Loads a character's present table with its saved states, reserves the rows whose terms hold and
 * plays them one at a time. A row turns from NotRun to Running when CheckRunningTerm puts it at
 * the back of the reserve list, and to Completed when CheckEventEndProc takes it off the front.
 * CheckReserveEvent only starts the front row and leaves it there, so the end of the scene has to
 * be reported before the next row can play. CheckRunningTerm and CheckEventEndProc both write the
 * list and the states back to the record.
 */
#include "progress/monitor_present_man.h"

#include "core/content_error.h"
#include "core/find_service.h"
#include "core/sys_def.h"
#include "core/table_row.h"
#include "core/text_asset_utility.h"
#include "flow/player_man.h"
#include "flow/scene_man.h"
#include "progress/i_story_adventure.h"
#include "progress/monitor_quest_man.h"
#include "progress/scenario_man.h"
#include "progress/story_records.h"
#include "save/chara_records.h"

#include <algorithm>

namespace virir {

std::string MonitorPresentMan::GetPath(int charaNo) {
  const std::string n = std::to_string(charaNo + 1);
  return "Data/04Monitoring/MonitoringPresentEventList" + n + "_List" + n;
}

MonitorPresentMan::PresentTableData MonitorPresentMan::ReadRow(const TableRow& cells) {
  if (cells.size() < kRowCells)
    throw ContentError(cells.Where() + ": a present row needs " + std::to_string(kRowCells) +
                       " cells, this one has " + std::to_string(cells.size()));
  // The values fill PresentTableData in the order of its fields, so the two must change together.
  // Cells 1, 2 and 8 are not used; cell 9 is the highest one read, hence the minimum of ten.
  return {cells[0], cells[3], cells[4], cells[5], cells[6], cells[7], cells[9]};
}

// --- life --------------------------------------------------------------------------------------

void MonitorPresentMan::OnCreate() {
  // A second instance removes itself and leaves the state of the first alone.
  if (Ins() != this) {
    GetNode().GetWorld().Destroy(&GetNode());
    return;
  }
  MemberReset();
}

void MonitorPresentMan::OnStart() {
  // An instance that lost in OnCreate does nothing here, should it still be started.
  if (Ins() == this) InitSingleton<MonitorPresentMan>::OnStart();
}

void MonitorPresentMan::MemberReset() {
  TableDataList_.clear();
  TableDataListIdx_.clear();
  PresentFlags_.clear();
  ReserveTableIDList_.clear();
  LoadPresentEventID_.clear();
}

void MonitorPresentMan::OnTriggerInitialize() {
  MemberReset();
  SaveDataManager* store = SaveDataManager::I();
  auto record = store ? store->GetSaveData<Save::Present>() : nullptr;
  // Without a record the states come from an empty counter set.
  SaveBitCount saved = record ? *record->PresentFlags : SaveBitCount();
  const std::string path = GetPath(story::CharaNo());
  const auto lines = TextAssetUtility::ReadRows(path);
  if (!lines) throw ContentError(path + ": no such table");
  const ScenarioMan* scenario = ScenarioMan::Ins();
  const PlayerMan* player = PlayerMan::Ins();
  for (const TableRow& line : *lines) {
    if (line.size() == 1 && line.Cells()[0].empty()) continue;  // a blank line
    PresentTableData row = ReadRow(line);
    if (TableDataListIdx_.contains(row.ID))
      throw ContentError(line.Where() + ": the present \"" + row.ID + "\" is listed twice");
    // A term that names nothing never holds; said once here rather than every morning.
    if (scenario && !row.GetTermScenarioID.empty() && !scenario->IsMust(row.GetTermScenarioID))
      GetNode().GetWorld().LogError(line.Where() + ": the present's scenario term \"" +
                                    row.GetTermScenarioID + "\" names no row");
    // These checks only log: the row is still loaded, and TermsHold then keeps it from being
    // reserved. While a manager is missing its check is skipped.
    if (player && !row.GetTermPlayerFlag.empty() &&
        !player->PlayerFlags().contains(row.GetTermPlayerFlag))
      GetNode().GetWorld().LogError(line.Where() + ": the present's flag term \"" +
                                    row.GetTermPlayerFlag + "\" names no flag");
    // Blank lines do not count towards the position. Saved states are found by it alone, so
    // inserting or moving a row in the table gives the rows after it each other's states.
    const int p = int(TableDataList_.size());
    TableDataListIdx_.Add(row.ID, p);
    // The clamp keeps a stored count within 0 to 2 before it is cast to a state.
    PresentFlags_.Add(row.ID, FlagProgress(std::clamp(saved.GetCount(p), 0, 2)));
    TableDataList_.push_back(std::move(row));
  }
  if (!record) return;
  // A reserved id that no row has would fail at every time advance: it is dropped.
  for (const std::string& id : *record->ReserveTableIDList)
    if (TableDataListIdx_.contains(id)) ReserveTableIDList_.push_back(id);
}

// --- terms and play ----------------------------------------------------------------------------

bool MonitorPresentMan::TermsHold(const PresentTableData& row) const {
  // An empty term asks for nothing, and the terms that are filled in must all hold. A row with
  // three empty terms is thus reserved at the first check. A term whose manager is missing counts
  // as not met.
  if (!row.GetTermScenarioID.empty()) {
    const ScenarioMan* scenario = ScenarioMan::Ins();
    if (!scenario || !scenario->IsMust(row.GetTermScenarioID) ||
        scenario->GetFlagState(row.GetTermScenarioID) != FlagProgress::Completed)
      return false;
  }
  if (!row.GetTermMonitorID.empty()) {
    const MonitorQuestMan* quests = MonitorQuestMan::Ins();
    if (!quests || !quests->IsComplete(row.GetTermMonitorID)) return false;
  }
  if (!row.GetTermPlayerFlag.empty()) {
    const PlayerMan* player = PlayerMan::Ins();
    const bool* flag = player ? player->PlayerFlags().Find(row.GetTermPlayerFlag) : nullptr;
    if (!flag || !*flag) return false;
  }
  return true;
}

void MonitorPresentMan::CheckRunningTerm() {
  bool reserved = false;
  for (const PresentTableData& row : TableDataList_) {
    // Only NotRun rows are looked at, so a row already waiting in the list or already played is
    // not reserved again.
    if (GetFlagState(row.ID) != FlagProgress::NotRun || !TermsHold(row)) continue;
    ChangeFlagState(row.ID, FlagProgress::Running);
    ReserveTableIDList_.push_back(row.ID);
    reserved = true;
  }
  // One save covers the whole pass, and a pass that reserves nothing leaves the record alone.
  if (reserved) SaveAllData();
}

bool MonitorPresentMan::CheckReserveEvent() {
  if (ReserveTableIDList_.empty()) return false;
  LoadPresentEventID_ = GetTableData().EventID;
  // The event must be handed over before the scene changes, because the adventure scene plays
  // whatever id was set last.
  if (IStoryAdventure* adventure = FindService<IStoryAdventure>())
    adventure->SetLoadEventID(LoadPresentEventID_);
  SceneMan::Change(SceneMan::Scene::Adventure, false, SysDef::InGameStartState::NONE);
  return true;
}

MonitorPresentMan::PresentTableData MonitorPresentMan::GetTableData() const {
  if (ReserveTableIDList_.empty()) return {};
  const int* p = TableDataListIdx_.Find(ReserveTableIDList_.front());
  // A reserved id without a row gives the empty record, whose EventID is empty as well.
  return p ? TableDataList_[size_t(*p)] : PresentTableData{};
}

void MonitorPresentMan::CheckEventEndProc() {
  if (!ReserveTableIDList_.empty()) {
    // The state is set while the id is still at the front. With A and B reserved, A completes and
    // B moves up, to be started by the next CheckReserveEvent. With nothing reserved, only the
    // event id is cleared and the record stored.
    ChangeFlagState(ReserveTableIDList_.front(), FlagProgress::Completed);
    ReserveTableIDList_.erase(ReserveTableIDList_.begin());
  }
  LoadPresentEventID_.clear();
  SaveAllData();
}

// --- states ------------------------------------------------------------------------------------

FlagProgress MonitorPresentMan::GetFlagState() const {
  return ReserveTableIDList_.empty() ? FlagProgress::NotRun
                                     : GetFlagState(ReserveTableIDList_.front());
}

FlagProgress MonitorPresentMan::GetFlagState(const std::string& id) const {
  const FlagProgress* state = PresentFlags_.Find(id);
  return state ? *state : FlagProgress::NotRun;
}

void MonitorPresentMan::ChangeFlagState(const std::string& id, FlagProgress prog) {
  FlagProgress* state = PresentFlags_.Find(id);
  // Completed is final: a later call cannot set a played present back to Running. An id without a
  // row is ignored.
  if (state && *state != FlagProgress::Completed) *state = prog;
}

void MonitorPresentMan::SaveAllData() {
  SaveReserveList();
  SavePresentFlag();
}

void MonitorPresentMan::SavePresentFlag() {
  story::EditRecord<Save::Present>([&](Save::Present& r) {
    int p = 0;
    // The counters are numbered in the map's order, which has to be the order in which
    // OnTriggerInitialize added the rows, since it reads them back by row position.
    for (const auto& [id, state] : PresentFlags_) r.PresentFlags->SetCount(p++, int(state));
  });
}

void MonitorPresentMan::SaveReserveList() {
  story::EditRecord<Save::Present>(
      [&](Save::Present& r) { *r.ReserveTableIDList = ReserveTableIDList_; });
}

}  // namespace virir
