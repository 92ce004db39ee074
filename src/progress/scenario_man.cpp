/*
 * Carries the story along the rows of a table: CheckRunningTerm picks the rows of the current
 * range whose terms hold, and ProcOccurScenarioEvent marks each as running and hands its event to
 * the queue, map, visit or monitor slot that will play it. The event's start sets ExecutionID_,
 * and its end leads through CheckEventEndProc, which pays the rewards, completes the row and calls
 * SetNextScenario once the range is done. SetInProgressID then moves the position and saves.
 * InProgressID_ and InProgressRange_ bound the range and are mirrored in the Scenario record, so a
 * change to either must reach both places.
 */
#include "progress/scenario_man.h"

#include "core/content_error.h"
#include "core/find_service.h"
#include "core/sys_def.h"
#include "core/ui_def.h"
#include "flow/main_system.h"
#include "flow/scene_man.h"
#include "progress/i_story_adventure.h"
#include "progress/i_story_rewards.h"
#include "progress/i_story_screens.h"
#include "progress/i_topic_store.h"
#include "progress/scenario_param_man.h"
#include "progress/story_records.h"
#include "progress/visit_table_man.h"
#include "save/chara_records.h"
#include "ui/ui_man.h"

#include <algorithm>

namespace virir {

namespace {

/// The current time of day as an index of TermTimeZone, or -1 outside the three zones.
int ZoneIndex() {
  MainSystem* main = MainSystem::Ins();
  const int zone = main ? int(main->TimeZoneNow()) : int(TimeZone::Night);
  return zone >= 0 && zone < 3 ? zone : -1;
}

// A zone of -1 is refused before the array is indexed, so a row bound to the time of day cannot
// occur outside the three zones.
bool AllowsZone(const ScenarioTableData& row, int zone) {
  return zone >= 0 && row.TermTimeZone[zone];
}

}  // namespace

// --- life --------------------------------------------------------------------------------------

void ScenarioMan::OnCreate() {
  if (Ins() != this) {
    GetNode().GetWorld().Destroy(&GetNode());
    return;
  }
  MemberReset();
}

void ScenarioMan::OnStart() {
  // A second copy is removed at the end of its first frame; it must not register meanwhile.
  if (Ins() == this) InitSingleton<ScenarioMan>::OnStart();
}

// Touches memory only and leaves the save record alone. LoadForSaveData relies on these cleared
// values when there is no record to read.
void ScenarioMan::MemberReset() {
  Table_.Clear();
  InProgressID_.clear();
  InProgressRange_.clear();
  ExecutionID_.clear();
  ShortIntimacyPoint_ = 0;
  LoadScenarioEventID_.clear();
  ReserveAutoEvents_.clear();
  MonitorEventID_.clear();
  IsRunMonitorEvent_ = false;
  IsReserveTrailer_ = false;
  OptionReserveList_.clear();
  IsNextNotice_ = false;
  EndingCommandID_.clear();
}

// The order matters: the reset would wipe a position loaded earlier, and the table takes its flags
// from the same record that then supplies the position.
void ScenarioMan::OnTriggerInitialize() {
  MemberReset();
  SetDatData();
  LoadForSaveData();
}

void ScenarioMan::SetDatData() {
  SaveDataManager* store = SaveDataManager::I();
  auto record = store ? store->GetSaveData<Save::Scenario>() : nullptr;
  // With no record the table starts from two default counters, so it can still be loaded.
  Table_.Load(story::CharaNo(), record ? *record->ScenarioFlags : std::vector<SaveBitCount>(2));
}

void ScenarioMan::LoadForSaveData() {
  SaveDataManager* store = SaveDataManager::I();
  auto record = store ? store->GetSaveData<Save::Scenario>() : nullptr;
  if (record && !record->ScenarioID.empty())
    InProgressID_ = record->ScenarioID;
  else
    InProgressID_ = std::string(story::CharaNo() == 1 ? SysDef::DefaultScenarioIDDuv
                                                      : SysDef::DefaultScenarioIDZududi);
  // Without a record the story stands at the character's default row, with the empty range and
  // zero intimacy left by MemberReset.
  if (!record) return;
  // A saved value outside 0 to MAX_INTIMACY is pulled back in: 20 loads as 15, and -1 as 0.
  ShortIntimacyPoint_ = std::clamp(record->IntimacyPoint, 0.0f, float(MAX_INTIMACY));
  InProgressRange_ = record->InProgressRange;
  IsNextNotice_ = record->IsNextNoticePlay;
  if (IsNextNotice_) UIMan::Static().IsNextEpisodeFromContinue = true;
}

void ScenarioMan::LogContent(const std::string& message) {
  GetNode().GetWorld().LogError("scenario: " + message);
}

// --- look-ups ----------------------------------------------------------------------------------

ScenarioTableData ScenarioMan::ReserveAutoEventData() const {
  return ReserveAutoEvents_.empty() ? ScenarioTableData{} : ReserveAutoEvents_.front();
}

int ScenarioMan::CalcIDRange() const {
  return std::max(0, GetDiffScenarioIdx(InProgressID_, InProgressRange_));
}

// Equal progress numbers count as reached, so the row in progress itself gives true. An empty id
// on either side gives false.
bool ScenarioMan::IsMoreProgressID(std::string_view id) const {
  if (InProgressID_.empty() || id.empty()) return false;
  return ScenarioTable::ProgressNumber(InProgressID_) >= ScenarioTable::ProgressNumber(id);
}

// An empty result means that no row plays the event, which differs from false, where a row exists
// but is not marked as a must.
std::optional<bool> ScenarioMan::IsMustIconOfEvent(std::string_view id) const {
  const ScenarioTableData* row = Table_.FindByEventID(id);
  if (!row) return std::nullopt;
  return row->IsMustIcon;
}

bool ScenarioMan::IsEndlessMode() const { return SysDef::IsEndlessMode(InProgressID_); }

// Returns copies, so callers may change flags, the range or the position while they loop over the
// result. A row in progress that is not in the Must sheet gives an empty list.
std::vector<ScenarioTableData> ScenarioMan::RangeRows() const {
  std::vector<ScenarioTableData> rows;
  const int start = Table_.IndexOf(InProgressID_, SheetName::Must);
  if (start < 0) return rows;
  const int n = CalcIDRange();
  // Both ends are included: a difference of 2 gives three rows, and 0 gives just the row in
  // progress.
  for (int i = 0; i <= n; ++i)
    if (const ScenarioTableData* row = Table_.MustAt(start + i)) rows.push_back(*row);
  return rows;
}

// --- occurrence --------------------------------------------------------------------------------

void ScenarioMan::CheckRunningTerm(bool isAfterAdv, bool isEndTopic) {
  const int zone = ZoneIndex();
  const ITopicStore* topics = FindService<ITopicStore>();
  for (const ScenarioTableData& row : RangeRows()) {
    // Only untouched rows pass, so repeated calls do not make a running or completed row occur
    // again.
    if (Table_.GetFlagState(row.ID) != FlagProgress::NotRun) continue;
    if (isEndTopic && row.Type != Type::Advent && row.Type != Type::Visit) continue;
    // The threshold itself is enough: a row asking for 5 is held back at 4.5 and passes at 5.
    if (ShortIntimacyPoint_ < row.TermIntimacy) continue;
    // Visit rows skip the time-of-day test here and become requestable in any zone.
    if (row.Type != Type::Visit && !AllowsZone(row, zone)) continue;
    // A row that names a topic also waits when no topic store is registered, since completion
    // cannot be confirmed then.
    if (!row.TermTopicID.empty() &&
        (!topics || topics->GetTopicState(row.TermTopicID) != ITopicStore::TopicState::Complete))
      continue;
    if (row.EventIsMyRoom && isAfterAdv && zone == int(TimeZone::Afternoon)) continue;
    ProcOccurScenarioEvent(row);
  }
}

// Only Must rows are flagged as running; an Option row can occur without a flag. ProgressScenario
// later finds the running rows by this flag and calls this method again for each, so every branch
// has to cope with a row that occurred before the restart.
void ScenarioMan::ProcOccurScenarioEvent(const ScenarioTableData& row) {
  if (Table_.IsMust(row.ID)) SetFlag(row.ID, FlagProgress::Running);
  SaveIsCategoryEventPlay(true);
  switch (row.Type) {
    case Type::Auto: {
      // Several automatic rows may wait at once; each starts at its own chance, and once only.
      const bool queued = std::any_of(ReserveAutoEvents_.begin(), ReserveAutoEvents_.end(),
                                      [&](const ScenarioTableData& r) { return r.ID == row.ID; });
      if (!queued) ReserveAutoEvents_.push_back(row);
      break;
    }
    case Type::Advent:
      if (IStoryAdventure* adventure = FindService<IStoryAdventure>())
        adventure->AddScenarioEvent(row.EventID, row.EventArea);
      break;
    case Type::Visit:
      if (VisitTableMan* visits = VisitTableMan::Ins())
        visits->ChangeVisitState(row.VisitID, VisitTableMan::VisitState::CanRequest);
      break;
    case Type::Monitor:
      // Kept apart, and executing once no other event is: an event that plays now must still end
      // its own row.
      MonitorEventID_ = row.ID;
      if (ExecutionID_.empty()) ExecutionID_ = row.ID;
      CheckMonitorEvent();
      break;
    case Type::NextNotice:
      // The trailer is reserved only if the loaded record had its next-notice mark set; otherwise
      // the row is just flagged as running.
      if (IsNextNotice_) IsReserveTrailer_ = true;
      break;
    case Type::NONE:
      break;
  }
}

// The meaning of `id` depends on the type: a row id for Auto and Monitor, an adventure event id
// for Advent and a visit id for Visit. The last two are translated to a row id here, because
// CheckEventEndProc looks ExecutionID_ up as a row. Other types leave the executing row unchanged.
void ScenarioMan::CheckEventStartProc(const std::string& id, Type type) {
  switch (type) {
    case Type::Auto:
    case Type::Monitor:
      ExecutionID_ = id;
      break;
    case Type::Advent:
      ExecutionID_ = GetIDFromAdvID(id);
      break;
    case Type::Visit:
      ExecutionID_ = GetIDFromVisitID(id, SheetName::Must);
      break;
    default:
      break;
  }
}

void ScenarioMan::SetLoadScenarioEventID(const std::string& id) {
  LoadScenarioEventID_ = id;
  if (IStoryAdventure* adventure = FindService<IStoryAdventure>()) adventure->SetLoadEventID(id);
}

bool ScenarioMan::CheckReserveAutoEvent() {
  if (ReserveAutoEvents_.empty()) return false;
  // Copied before the pop, which destroys the queue's own element. One call starts one event; with
  // three rows waiting, the other two stay queued for later calls.
  const ScenarioTableData row = ReserveAutoEvents_.front();
  ReserveAutoEvents_.pop_front();
  CheckEventStartProc(row.ID, Type::Auto);
  SetLoadScenarioEventID(row.EventID);
  SceneMan::Change(SceneMan::Scene::Adventure, false, SysDef::InGameStartState::NONE);
  return true;
}

// Evaluates the pending row against the present time of day, so the answer can go stale when the
// zone changes and has to be asked for again.
void ScenarioMan::CheckMonitorEvent() {
  if (MonitorEventID_.empty()) return;
  const ScenarioTableData row = GetTableData(MonitorEventID_, SheetName::Num);
  IsRunMonitorEvent_ = !row.IsEmpty() && AllowsZone(row, ZoneIndex());
}

// --- the end of an event -----------------------------------------------------------------------

void ScenarioMan::CheckEventEndProc(bool isFlag) {
  // A copy, because ExecutionID_ is overwritten below while the row's type is still needed for the
  // move on.
  const ScenarioTableData row = GetTableData(ExecutionID_, SheetName::Num);
  const bool must = !row.IsEmpty() && Table_.IsMust(row.ID);
  if (!row.IsEmpty()) {
    ProcScenarioEndGet(row);
    if (row.Type == Type::Visit) {
      // A finished visit uses up the short intimacy, so later rows with an intimacy term have to
      // be earned anew. The topic store is notified after this, when the new value is in place.
      ShortIntimacyPoint_ = 0;
      SaveIntimacyPoint();
    }
    // Has to come before the range check below, which would otherwise find this very row
    // unfinished and never move on.
    if (must) SetFlag(row.ID, FlagProgress::Completed);
    if (ITopicStore* topics = FindService<ITopicStore>()) topics->NoticeUpdateScenarioIntimacy();
  }
  // Another event may have played while a monitoring row waited: that row executes again.
  if (must && row.ID == MonitorEventID_) {
    MonitorEventID_.clear();
    IsRunMonitorEvent_ = false;
  }
  // The monitor slot is cleared first if its own row has just ended; otherwise that finished row
  // would become the executing one again.
  ExecutionID_ = MonitorEventID_;
  SetLoadScenarioEventID("");
  SaveIsCategoryEventPlay(false);
  // Option rows stop here: they give their rewards but do not move the story.
  if (!must) return;

  // With a range of three rows, the first two to end return here and the third moves the story on.
  // Without a range end, the single row moves it at once.
  if (!InProgressRange_.empty())
    for (const ScenarioTableData& r : RangeRows())
      if (Table_.GetFlagState(r.ID) != FlagProgress::Completed) return;
  SetNextScenario(row.Type, isFlag);
}

void ScenarioMan::ProcScenarioEndGet(const ScenarioTableData& row) {
  if (row.Type != Type::Advent && row.Type != Type::Visit) {
    if (!row.GetTopicID.empty())
      if (ITopicStore* topics = FindService<ITopicStore>()) topics->AddStockTopic(row.GetTopicID);
    if (!row.GetItemID.empty())
      if (IStoryItems* items = FindService<IStoryItems>()) items->GetItem(row.GetItemID, 1);
  }
  ProcScenarioEndGetArea(row);
  // The list ends at its first empty entry. The options are only collected here;
  // ProcScenarioAllEnd places them on the map when the range is left.
  for (const std::string& option : row.AppearOptionID) {
    if (option.empty()) break;
    OptionReserveList_.push_back(option);
  }
}

void ScenarioMan::ProcScenarioEndGetArea(const ScenarioTableData& row) {
  // The first entry alone decides whether the row opens areas.
  if (row.OpenArea[0] != AdventureArea::Num)
    if (IStoryAdventure* adventure = FindService<IStoryAdventure>())
      for (AdventureArea area : row.OpenArea) adventure->AddAreaVisitNum(area);
  if (!row.GetStillID.empty())
    if (IStoryStills* stills = FindService<IStoryStills>()) stills->GetStill(row.GetStillID);
}

// --- moving on ---------------------------------------------------------------------------------

void ScenarioMan::SetNextScenario(Type type, bool isFlag) {
  const ScenarioTableData current = GetTableData(InProgressID_, SheetName::Must);
  const bool ending = current.Command == Command::Ending && !current.IsEmpty();
  std::string next;
  if (ending) {
    next = std::string(story::CharaNo() == 1 ? SysDef::EndlessScenarioIDDuv
                                             : SysDef::EndlessScenarioIDZududi);
  } else {
    // The next row is the one after the range end, not after the row in progress: with a range
    // over indexes 4 to 7, the story goes on at 8.
    const std::string& end = InProgressRange_.empty() ? InProgressID_ : InProgressRange_;
    int at = Table_.IndexOf(end, SheetName::Must);
    if (at < 0) at = Table_.IndexOf(InProgressID_, SheetName::Must);  // a range end of no row
    const ScenarioTableData* after = at < 0 ? nullptr : Table_.MustAt(at + 1);
    // Returns before anything has been changed, so the position, the map's events and the reserved
    // options stay as they were.
    if (!after) {
      LogContent(Table_.Path(SheetName::Must) + ": no row follows \"" + end +
                 "\"; the story stays there");
      return;
    }
    next = after->ID;
  }

  // The old range's events are cleared before ProcScenarioAllEnd adds the reserved options; in the
  // opposite order the fresh option events would be cleared too.
  if (IStoryAdventure* adventure = FindService<IStoryAdventure>()) adventure->ResetScenarioEvent();
  ProcScenarioAllEnd();
  // The range is stored before the move saves, so that a restart pairs the new row with its own
  // range end.
  InProgressRange_ = current.AppearRangeID;
  SaveInProgressRange();
  if (ending) EndEndingScene();
  // After an ending the save waits for the ending visit's completion, which follows at once, so
  // that no save holds the endless row with the ending visit still open.
  SetInProgressID(next, ending);
  // Other types get no term check here. CheckNextScenarioInWaitMode, which passes NONE, runs its
  // own right after this call.
  if (type == Type::Auto || type == Type::Advent || (type == Type::Monitor && isFlag))
    CheckRunningTerm(false, false);
  ProcEPNowNoUpdate();
  if (ITopicStore* topics = FindService<ITopicStore>()) topics->UpdateSelectList(true);
}

void ScenarioMan::ProcScenarioAllEnd() {
  IStoryAdventure* adventure = FindService<IStoryAdventure>();
  for (const std::string& id : OptionReserveList_) {
    const ScenarioTableData* row = Table_.Find(id, SheetName::Option);
    if (!row) {
      LogContent(Table_.Path(SheetName::Option) + ": no Option row \"" + id + "\"");
      continue;
    }
    if (adventure) adventure->AddScenarioEvent(row->EventID, row->EventArea);
  }
  OptionReserveList_.clear();
}

void ScenarioMan::SetInProgressID(const std::string& id, bool isNotContinue) {
  const int chara = story::CharaNo();
  // Set before the steps below, since CheckTutorialEnd reads the member and not the parameter.
  InProgressID_ = id;
  EndingCommandID_.clear();
  story::EditRecord<Save::Scenario>([&](Save::Scenario& r) { r.ScenarioID = id; });
  const Command command = GetTableData(id, SheetName::Must).Command;
  if (id ==
      (chara == 1 ? SysDef::TutorialSaveEndScenarioIDDuv : SysDef::TutorialSaveEndScenarioIDZududi))
    SaveEndTutorial();
  SaveDataManager* store = SaveDataManager::I();
  if (store)
    if (auto system = store->GetSaveData<Save::SystemData>()) store->SetSaveData(system);
  CheckTutorialEnd();
  if (MainSystem* main = MainSystem::Ins())
    main->SetScenarioState(SysDef::IsWaitMode(id)      ? SysDef::ScenarioState::WAIT
                           : SysDef::IsEndlessMode(id) ? SysDef::ScenarioState::ENDLESS
                                                       : SysDef::ScenarioState::NORMAL);
  // Comes after the record edits above so that they are part of the save. Nothing is written here
  // for a row with the Ending command, nor when the caller asks to hold the save back.
  if (store && command != Command::Ending && !isNotContinue) store->SaveAll();
  if (store && id == (chara == 1 ? "ev2_0001" : "ev1_0001"))
    store->Backups().DeleteEpisodeBackupOrLater(
        UIDef::Episode::EP0, chara == 1 ? UIDef::Chara::Duv : UIDef::Chara::Zududi);
  if (ScenarioParamMan* params = ScenarioParamMan::Ins()) params->UpdateParameter();
}

void ScenarioMan::EndEndingScene() {
  if (IPhoneShellReturn* shell = FindService<IPhoneShellReturn>()) shell->RequestMainMenuState();
  // ProgressScenario reads this mark on the next continue, clears it and shows the endless dialog,
  // so the dialog appears once.
  story::EditRecord<Save::Scenario>([](Save::Scenario& r) { r.IsEndlessDialog = true; });
}

void ScenarioMan::ProcEPNowNoUpdate() {
  if (SysDef::IsWaitMode(InProgressID_)) IsReserveTrailer_ = true;
  MainSystem* main = MainSystem::Ins();
  if (!main) return;
  // A content fault in the episode lookup is logged and swallowed, so the caller's remaining steps
  // still run. Topics are refreshed only when the update reports true.
  try {
    if (main->UpdateEPNowNo(InProgressID_))
      if (ITopicStore* topics = FindService<ITopicStore>()) topics->UpdateAlwaysTopic();
  } catch (const ContentError& e) {
    LogContent(e.what());
  }
}

// --- intimacy and saving -----------------------------------------------------------------------

void ScenarioMan::AddShortIntimacy(float point) {
  // Held between 0 and MAX_INTIMACY: 14 plus 3 gives 15, and a negative point cannot take it below
  // 0.
  ShortIntimacyPoint_ = std::clamp(ShortIntimacyPoint_ + point, 0.0f, float(MAX_INTIMACY));
  if (ITopicStore* topics = FindService<ITopicStore>()) topics->NoticeUpdateScenarioIntimacy();
  SaveIntimacyPoint();
}

void ScenarioMan::ResetShortIntimacy() {
  ShortIntimacyPoint_ = 0;
  SaveIntimacyPoint();
}

void ScenarioMan::SetFlag(const std::string& id, FlagProgress state) {
  SaveDataManager* store = SaveDataManager::I();
  auto record = store ? store->GetSaveData<Save::Scenario>() : nullptr;
  // Stands in for the record's counters when there is no save data, so the table's state in memory
  // still changes.
  std::vector<SaveBitCount> scratch(2);
  Table_.SetFlagState(id, state, record ? *record->ScenarioFlags : scratch);
  if (record) store->SetSaveData(record);
}

void ScenarioMan::SaveIntimacyPoint() {
  story::EditRecord<Save::Scenario>(
      [&](Save::Scenario& r) { r.IntimacyPoint = ShortIntimacyPoint_; });
}

void ScenarioMan::SaveInProgressRange() {
  story::EditRecord<Save::Scenario>(
      [&](Save::Scenario& r) { r.InProgressRange = InProgressRange_; });
}

void ScenarioMan::SaveIsCategoryEventPlay(bool value) {
  story::EditRecord<Save::Scenario>([&](Save::Scenario& r) { r.IsCategoryEventPlay = value; });
}

void ScenarioMan::SaveEndTutorial() {
  story::EditRecord<Save::Tutorial>([](Save::Tutorial& r) { r.IsTutorialSaveEnd = true; });
}

// Works one way only: the mark is set at the first row outside EP0 and is not taken back by a
// later move.
void ScenarioMan::CheckTutorialEnd() {
  story::EditRecord<Save::Tutorial>([&](Save::Tutorial& r) {
    if (!r.IsTutorialEnd && UIDef::ToEpisode(InProgressID_) != UIDef::Episode::EP0)
      r.IsTutorialEnd = true;
  });
}

}  // namespace virir
