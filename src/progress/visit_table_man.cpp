/*
 * Reads a character's visit table, keeps one state for each row, and carries a requested visit
 * through its scenes. The states are loaded from the record by row position, and every accepted
 * change is written back at that position. A started visit passes through an optional
 * before-event, the visit itself and an optional after-event; the ids of the two events are held
 * in members, and clearing one marks that leg as done. All roads end in AllEndCommonProc, which
 * completes the visit, moves the time on and saves. A gallery replay uses the same road and the
 * same members, so it first sets the story's request aside and restores it at the end.
 */
#include "progress/visit_table_man.h"

#include "core/content_error.h"
#include "core/find_service.h"
#include "core/table_row.h"
#include "core/text_asset_utility.h"
#include "core/ui_def.h"
#include "flow/main_system.h"
#include "flow/scene_man.h"
#include "progress/i_story_adventure.h"
#include "progress/i_story_rewards.h"
#include "progress/scenario_man.h"
#include "progress/story_records.h"
#include "save/chara_records.h"
#include "save/system_records.h"
#include "ui/ui_man.h"

#include <algorithm>

namespace virir {

namespace {

VisitTableType ParseType(std::string_view cell) {
  if (cell == "シナリオ") return VisitTableType::Scenario;
  if (cell == "エンディング") return VisitTableType::Ending;
  if (cell == "監視クエ") return VisitTableType::Monitor;
  if (cell == "DL") return VisitTableType::DL;
  // An unknown word is no error: the row is listed, but IsCanReqestVisit passes over it because it
  // is not a Scenario.
  return VisitTableType::Num;
}

VisitTableTrend ParseTrend(std::string_view cell) {
  if (cell == "Pure") return VisitTableTrend::Pure;
  if (cell == "Funny") return VisitTableTrend::Funny;
  return VisitTableTrend::Num;
}

// The call's own id is dropped, as only its existence matters here. Without the calls service no
// visit has a call.
bool HasCall(const std::string& visitID) {
  const IVisitCalls* calls = FindService<IVisitCalls>();
  std::string callID;
  return calls && calls->CheckSetVisit(visitID, callID);
}

}  // namespace

// Character numbers count from 0 and the file names from 1: character 0 reads
// "Data/05Visit/VisitTable1_menkai1".
std::string VisitTableMan::GetPath(int charaNo) {
  const std::string n = std::to_string(charaNo + 1);
  return "Data/05Visit/VisitTable" + n + "_menkai" + n;
}

VisitTableMan::VisitTableData VisitTableMan::ReadRow(const std::vector<std::string>& cells,
                                                     const std::string& where) {
  // Checked before any cell is indexed; cells beyond kRowCells are ignored.
  if (cells.size() < kRowCells)
    throw ContentError(where + ": a visit row needs " + std::to_string(kRowCells) +
                       " cells, this one has " + std::to_string(cells.size()));
  // Filled by position, so the order of the struct's fields must match the order of the table's
  // columns.
  return {cells[0], ParseType(cells[1]), cells[2], cells[3], cells[4], cells[5], cells[6],
          cells[7], ParseTrend(cells[8])};
}

void VisitTableMan::OnCreate() {
  // A second instance removes its whole node and leaves before it touches any state.
  if (Ins() != this) {
    GetNode().GetWorld().Destroy(&GetNode());
    return;
  }
  ClearRequest();
}

void VisitTableMan::OnStart() {
  if (Ins() == this) InitSingleton<VisitTableMan>::OnStart();
}

void VisitTableMan::ClearRequest() {
  NowRequestID_.clear();
  NowRequestPreID_.clear();
  NowRequestAfterID_.clear();
  IsPlayGallery_ = false;
  SavedRequestID_.clear();
}

void VisitTableMan::OnTriggerInitialize() {
  // Every started game reads its own states afresh, even for the character loaded already: the
  // states in memory may be those of another save.
  NowLoadCharaNo_ = -1;
  ClearRequest();
  SetVisitTableData(story::CharaNo());
}

// Does nothing if this character's table is already loaded; OnTriggerInitialize resets the number
// to get past that.
void VisitTableMan::SetVisitTableData(int loadCharaNo) {
  if (loadCharaNo == NowLoadCharaNo_) return;
  TableDataList_.clear();
  TableDataListIdx_.clear();
  VisitFlags_.clear();
  const std::string path = GetPath(loadCharaNo);
  const auto lines = TextAssetUtility::ReadRows(path);
  if (!lines) throw ContentError(path + ": no such table");

  SaveDataManager* store = SaveDataManager::I();
  auto menu = store ? store->GetSaveData<Save::MainMenu>() : nullptr;
  auto fresh = store ? store->GetSaveData<Save::NewVisitData>() : nullptr;
  IGalleryVisits* gallery = FindService<IGalleryVisits>();
  for (const TableRow& line : *lines) {
    if (line.size() == 1 && line.Cells()[0].empty()) continue;  // a blank line
    VisitTableData row = ReadRow(line.Cells(), line.Where());
    if (TableDataListIdx_.contains(row.ID))
      throw ContentError(line.Where() + ": the visit \"" + row.ID + "\" is listed twice");
    // The position counts accepted rows only, so a blank line shifts nothing. It is also the index
    // into the saved states and gallery flags: inserting or reordering rows in the table would
    // hand old saves' states to other visits.
    const int p = int(TableDataList_.size());
    TableDataListIdx_.Add(row.ID, p);
    // With no save store each visit starts from state number 0.
    VisitFlags_.Add(row.ID, VisitState(menu ? menu->VisttFlags->GetCount(p) : 0));
    if (gallery)
      gallery->SetVisitEntry(row.ID, fresh && fresh->NewFlag->GetFlag(p),
                             fresh && fresh->HaveFlag->GetFlag(p));
    TableDataList_.push_back(std::move(row));
  }
  // Recorded last, so that a load begun at -1 which throws halfway is done again by the next call.
  NowLoadCharaNo_ = loadCharaNo;
}

// An unknown id gives a default row; GetVisitTopicItem recognises it by the empty ID.
VisitTableMan::VisitTableData VisitTableMan::GetTableData(std::string_view id) const {
  const int* p = TableDataListIdx_.Find(std::string(id));
  return p ? TableDataList_[*p] : VisitTableData{};
}

// For charaNo 1 an ending gives V_hm012 and any other visit V_hm002; a row without a model takes
// room r000.
VisitTableMan::VisitFigures VisitTableMan::FiguresOf(const VisitTableData& row, int charaNo) {
  // hm00N for the character in the story, hm01N as an ending shows him.
  return {
      std::string("V_hm0") + (row.Type == Type::Ending ? "1" : "0") + std::to_string(charaNo + 1),
      row.ModelID.empty() ? "r000" : row.ModelID};
}

std::vector<std::string> VisitTableMan::RequestedVisitTemplates() const {
  const MainSystem* ms = MainSystem::Ins();
  const VisitFigures figures =
      FiguresOf(GetTableData(NowRequestID_), ms ? ms->CharacterNoNow() : 0);
  const std::string folder(TemplateFolder);
  return {folder + figures.chara, folder + figures.room};
}

VisitTableMan::VisitState VisitTableMan::GetVisitState(std::string_view id) const {
  const VisitState* state = VisitFlags_.Find(std::string(id));
  return state ? *state : VisitState::Unreleased;
}

// The first match in table order wins. Endings and the other types are never offered here; they
// have to be requested by id.
std::string VisitTableMan::IsCanReqestVisit() const {
  for (const VisitTableData& row : TableDataList_)
    if (row.Type == Type::Scenario && GetVisitState(row.ID) == VisitState::CanRequest)
      return row.ID;
  return {};
}

bool VisitTableMan::RequestVisit() {
  if (IsNowRequestVisit()) return false;
  const std::string id = IsCanReqestVisit();
  return !id.empty() && RequestVisit(id);
}

bool VisitTableMan::RequestVisit(const std::string& id) {
  // The state change comes second because it also writes the record: a request refused for a visit
  // already under way must leave both untouched.
  if (IsNowRequestVisit() || !ChangeVisitState(id, VisitState::Requested)) return false;
  NowRequestID_ = id;
  return true;
}

bool VisitTableMan::ChangeVisitState(const std::string& id, VisitState state) {
  VisitState* now = VisitFlags_.Find(id);
  if (!now) return false;
  bool allowed = false;
  switch (state) {
    case VisitState::CanRequest:
      // Also accepts a Requested visit, which is how CancelVisit takes a request back.
      allowed = *now != VisitState::Completed;
      break;
    case VisitState::Requested:
      allowed = *now == VisitState::CanRequest;
      break;
    case VisitState::Completed:
      // A visit cannot skip the request: going from CanRequest straight to Completed returns false
      // and stores nothing.
      allowed = *now == VisitState::Requested;
      break;
    case VisitState::Unreleased:
      // No visit is ever put back to Unreleased by this method.
      break;
  }
  if (!allowed) return false;
  *now = state;
  SaveToSaveData(id, state);
  return true;
}

void VisitTableMan::CancelVisit() {
  if (IsNowRequestVisit() && ChangeVisitState(NowRequestID_, VisitState::CanRequest))
    NowRequestID_.clear();
}

void VisitTableMan::SaveToSaveData(const std::string& id, VisitState visitState) {
  const int p = VisitFlags_.IndexOf(id);
  if (p < 0) return;
  story::EditRecord<Save::MainMenu>(
      [&](Save::MainMenu& r) { r.VisttFlags->SetCount(p, int(visitState)); });
  // Completion alone goes on to the gallery record, which is keyed by visit id and not by row
  // position.
  if (visitState != VisitState::Completed) return;
  const bool stored = story::EditRecord<Save::GalleryData>([&](Save::GalleryData& r) {
    r.GetCharacterInfo(story::CharaNo() == 1 ? UIDef::Chara::Duv : UIDef::Chara::Zududi)
        .VisitFlag->AddOrUpdate(id, 1);
  });
  // The gallery record is saved at once, but only if the edit above took effect.
  if (SaveDataManager* store = SaveDataManager::I(); store && stored)
    store->Save<Save::GalleryData>("");
}

// --- the road ----------------------------------------------------------------------------------

bool VisitTableMan::StartRequestVisit() {
  if (!TableDataListIdx_.contains(NowRequestID_)) {
    // An empty scene would strand the player: nothing is started.
    GetNode().GetWorld().LogError("visit table: no visit \"" + NowRequestID_ + "\" to start in " +
                                  GetPath(NowLoadCharaNo_));
    return false;
  }
  const VisitTableData row = GetTableData(NowRequestID_);
  // A replay must not report a scenario start, since the story has not moved.
  if (row.Type == Type::Scenario && !IsPlayGallery_)
    if (ScenarioMan* scenario = ScenarioMan::Ins())
      scenario->CheckEventStartProc(NowRequestID_, ScenarioType::Visit);
  // Copied into members because each is cleared when its leg ends, while the table row stays as it
  // is.
  NowRequestPreID_ = row.BeforeID;
  NowRequestAfterID_ = row.AfterID;
  if (IsPlayGallery_) {
    // A replay normally stops after the visit. Endings keep their after-event, and the next line
    // gives it back to a visit with a call, so a Scenario row with an AfterID but no call ends
    // without it.
    if (row.Type != Type::Ending) NowRequestAfterID_.clear();
    if (!row.AfterID.empty() && HasCall(row.ID)) NowRequestAfterID_ = row.AfterID;
  }
  if (NowRequestPreID_.empty()) {
    // No before-event: the visit itself begins.
    SceneMan::Change(SceneMan::Scene::Visitation, false, SysDef::InGameStartState::NONE);
    return true;
  }
  if (IStoryAdventure* adventure = FindService<IStoryAdventure>())
    adventure->SetLoadEventID(NowRequestPreID_);
  SceneMan::Change(SceneMan::Scene::Adventure, false, SysDef::InGameStartState::NONE);
  return true;
}

// True means that a before-event has just ended and the visit follows. Clearing the id makes a
// second call return false.
bool VisitTableMan::CheckPreVisitEndProc() {
  if (NowRequestPreID_.empty()) return false;
  NowRequestPreID_.clear();
  SceneMan::Change(SceneMan::Scene::Visitation, false, SysDef::InGameStartState::NONE);
  return true;
}

// Closes the visit only when nothing follows it; otherwise the closing waits for
// CheckAfterVisitEndProc. CheckStartVisitAfter tests the same condition the other way round, so
// the two must be changed together.
void VisitTableMan::CheckVisitEndProc() {
  if (UIMan::IsForceEndGalleryVisit() || NowRequestAfterID_.empty()) AllEndCommonProc();
}

bool VisitTableMan::CheckStartVisitAfter() {
  if (UIMan::IsForceEndGalleryVisit() || NowRequestAfterID_.empty()) return false;
  // A visit with a call goes on to its after-event only if the player asked for the call; one
  // without a call skips this test.
  if (HasCall(NowRequestID_) && !UIMan::Static().IsRequestTelephoneFromVisit) {
    NowRequestAfterID_.clear();  // the visit was completed when the call was declined
    return false;
  }
  if (IsAfterEndingEvent()) SceneMan::SetEndingAfter();
  SceneMan::Change(SceneMan::Scene::Adventure, false, SysDef::InGameStartState::NONE);
  return true;
}

bool VisitTableMan::IsAfterEndingEvent() const {
  return std::find(std::begin(kEndingAfterEvents), std::end(kEndingAfterEvents),
                   NowRequestAfterID_) != std::end(kEndingAfterEvents);
}

bool VisitTableMan::CheckAfterVisitEndProc() {
  if (NowRequestAfterID_.empty()) return false;
  NowRequestAfterID_.clear();
  AllEndCommonProc();
  return true;
}

void VisitTableMan::AllEndCommonProc() {
  // A replay changes no state, moves no time and saves nothing. It only puts back the request set
  // aside by StartGalleryVisit, or an empty id if there was none.
  if (IsPlayGallery_) {
    NowRequestID_ = SavedRequestID_;
    NowRequestPreID_.clear();
    NowRequestAfterID_.clear();
    IsPlayGallery_ = false;
    SavedRequestID_.clear();
    return;
  }
  // Only a Requested visit is closed, so a repeated call cannot move the time zone twice.
  if (!IsNowRequestVisit() || GetVisitState(NowRequestID_) != VisitState::Requested) return;
  // Read now, because the type is still needed for the save after the request id is cleared.
  const Type type = GetTableData(NowRequestID_).Type;
  const bool story = type == Type::Scenario;
  // Marked first, so that the save of the story's move holds the completed visit too.
  ChangeVisitState(NowRequestID_, VisitState::Completed);
  if (story)
    if (ScenarioMan* scenario = ScenarioMan::Ins()) scenario->CheckEventEndProc(true);
  if (MainSystem* main = MainSystem::Ins()) main->ProgressTimeZone(false);
  NowRequestID_.clear();
  NowRequestPreID_.clear();
  NowRequestAfterID_.clear();
  // An ending's visit saves too: its end has moved the story to the endless row unsaved.
  if (story || type == Type::Ending)
    if (SaveDataManager* store = SaveDataManager::I()) store->SaveScenarioChange();
}

void VisitTableMan::StartGalleryVisit(const std::string& id) {
  if (!TableDataListIdx_.contains(id)) return;
  // Set before StartRequestVisit, which reads it to leave the story alone and to choose the
  // after-event.
  IsPlayGallery_ = true;
  if (IsNowRequestVisit()) SavedRequestID_ = NowRequestID_;
  NowRequestID_ = id;
  StartRequestVisit();
}

// Writes only what the visit gives and leaves the other argument as the caller passed it, so both
// should come in empty.
void VisitTableMan::GetVisitTopicItem(std::string& topicID, std::string& itemID) const {
  const ScenarioMan* scenario = ScenarioMan::Ins();
  if (!scenario) return;
  const VisitTableData row = GetTableData(NowRequestID_);
  if (row.ID.empty()) return;
  if (row.Type == Type::Scenario) {
    const ScenarioTableData* must = scenario->Table().Find(
        scenario->GetIDFromVisitID(row.ID, ScenarioSheet::Must), ScenarioSheet::Must);
    if (!must) return;
    topicID = must->GetTopicID;
    itemID = must->GetItemID;
  } else if (row.Type == Type::DL && UIMan::Static().IsRequestTelephoneFromVisit) {
    const ScenarioTableData* option = scenario->Table().Find(
        scenario->GetIDFromVisitID(row.ID, ScenarioSheet::Option), ScenarioSheet::Option);
    const IStoryItems* items = FindService<IStoryItems>();
    // The item is offered only while the player lacks it; without the items service it counts as
    // not owned.
    if (option && !option->GetItemID.empty() && !(items && items->IsHad(option->GetItemID)))
      itemID = option->GetItemID;
  }
}

// --- developer hooks ---------------------------------------------------------------------------

void VisitTableMan::SetVisitDebug(const std::string& mainID) {
  SetVisitTableData(story::CharaNo());
  // Searched from the end, so the last of several rows with the same MainID is taken.
  for (auto it = TableDataList_.rbegin(); it != TableDataList_.rend(); ++it)
    if (it->MainID == mainID) {
      // Only the id is set. The state stays as it was, and AllEndCommonProc will complete the
      // visit only if that state is Requested.
      NowRequestID_ = it->ID;
      return;
    }
}

// Bypasses the transition rules of ChangeVisitState but still stores the result, so forcing
// Completed also enters the visit in the gallery record.
void VisitTableMan::ChangeVisitStateDebug(const std::string& id, VisitState state) {
  if (VisitState* now = VisitFlags_.Find(id)) {
    *now = state;
    SaveToSaveData(id, state);
  }
}

}  // namespace virir
