/*
 * Holds the game-wide state, loads it from the save records and moves the day on.
 * OnTriggerInitialize reads the character first, then the section, points and zone;
 * ProgressTimeZone changes the zone, stores it and then tells the services and child handlers in a
 * fixed order. SectionOf turns the digits of a scenario id into the section number kept in
 * EPNowNo_, which the other section methods read. Services are looked up at each use and skipped
 * when absent, and a changed record is handed back through SetSaveData.
 */
#include "flow/main_system.h"

#include "core/content_error.h"
#include "core/execute_events_ex.h"
#include "core/find_service.h"
#include "core/i_time_change_handler.h"
#include "core/utility.h"
#include "flow/i_adventure_man.h"
#include "flow/i_monitor_present_man.h"
#include "flow/i_monitor_quest_man.h"
#include "flow/i_monitoring_gift_list.h"
#include "flow/i_scenario_man.h"
#include "flow/i_scene_man.h"
#include "flow/i_visit_table_man.h"
#include "save/chara_records.h"
#include "save/save_data_manager.h"
#include "save/system_records.h"

#include <stdexcept>

namespace virir {

namespace {

constexpr int kFramesPerSecond = 30;
// The story reaches the later home music at these rows.
constexpr std::string_view kHomeMenuFrom1 = "ev1_0561";
constexpr std::string_view kHomeMenuFrom2 = "ev2_0641";
// Episode 3 of the first character and episode 5 of the second are split after this step.
constexpr int kSplitStep = 40;

// Empty without a story engine; SectionOf then uses the character's default id instead.
std::string InProgressID() {
  IScenarioMan* scenario = FindService<IScenarioMan>();
  return scenario ? scenario->InProgressID() : std::string();
}

/// A section enumeration's value named by a text ("EP5_2", or digits).
template <class E>
int ParseSection(std::string_view text, std::string_view what) {
  // OnTriggerInitialize catches ContentError, so a failed parse has to leave here as that type,
  // with the text that caused it.
  try {
    return int(Utility::ParseEnum<E>(text));
  } catch (const std::invalid_argument&) {
    throw ContentError(std::string(what) + ": \"" + std::string(text) + "\" names no section");
  }
}

/// The episode section of a scenario id ("ev1_0341" is episode 03, step 41) for a character.
int SectionOf(int chara, std::string_view scenario_id) {
  const std::string id(!scenario_id.empty() ? scenario_id
                       : chara == 1         ? SysDef::DefaultScenarioIDDuv
                                            : SysDef::DefaultScenarioIDZududi);
  const std::string what = "scenario id \"" + id + "\"";
  if (id.size() < 6) throw ContentError(what + ": no episode digits");
  const std::string_view episode = std::string_view(id).substr(4, 2);
  // The step is read just for the split episode, so an id that ends after its episode digits, such
  // as "ev1_02", still works for the others.
  const auto step = [&] {
    if (id.size() < 8) throw ContentError(what + ": no step digits");
    return Utility::ParseInt(std::string_view(id).substr(6, 2));
  };
  if (chara == 1) {
    if (episode == "05")
      return step() <= kSplitStep ? int(MainSystem::EPSeparate2::EP5_1)
                                  : int(MainSystem::EPSeparate2::EP5_2);
    // Every section above the split is the episode number plus one.
    const int value = ParseSection<MainSystem::EPSeparate2>(episode, what);
    // The split takes up two values, 5 and 6, so later episodes move up by one: "06" parses as 6
    // and becomes 7, which is EP6.
    return value > 5 ? value + 1 : value;
  }
  if (episode == "03")
    return step() <= kSplitStep ? int(MainSystem::EPSeparate1::EP3_1)
                                : int(MainSystem::EPSeparate1::EP3_2);
  const int value = ParseSection<MainSystem::EPSeparate1>(episode, what);
  // Here the split takes 3 and 4, so "04" parses as 4 and becomes 5, which is EP4.
  return value > 3 ? value + 1 : value;
}

}  // namespace

UIDef::Chara MainSystem::CurrentChara() {
  MainSystem* m = Ins();
  return m && m->CharacterNoNow_ == 1 ? UIDef::Chara::Duv : UIDef::Chara::Zududi;
}

void MainSystem::OnCreate() {
  // A second copy gives up its whole node and returns before it touches the world's frame rate.
  if (Ins() != this) {
    GetNode().GetWorld().Destroy(&GetNode());
    return;
  }
  TimeZoneNow_ = TimeZone::Night;  // a new game starts at night
  Option_ = Shared<OptionConfig>();
  DreamGaugePoint_ = 0;
  IsDreamGaugeMax_ = false;
  GetNode().GetWorld().GetTime().target_fps = kFramesPerSecond;
}

void MainSystem::OnStart() {
  // A second copy is removed at the end of its first frame; it must not register meanwhile.
  if (Ins() != this) return;
  InitSingleton<MainSystem>::OnStart();
  // Only the options are read at this point; the character, section, points and time of day wait
  // for OnTriggerInitialize.
  LoadOption();
}

// Without a store or an option record the current options stay, and the sleep setting is applied
// from them all the same.
void MainSystem::LoadOption() {
  SaveDataManager* store = SaveDataManager::I();
  if (auto option = store ? store->GetSaveData<Save::Option>() : nullptr) Option_ = option->Config;
  ApplySleepMode();
}

void MainSystem::ApplySleepMode() {
  GetNode().GetWorld().GetTime().never_sleep = Option_->IsNoSleep;
}

void MainSystem::OnTriggerInitialize() {
  SaveDataManager* store = SaveDataManager::I();
  // The character first: the section of the row in progress depends on it.
  if (auto system = store ? store->GetSaveData<Save::SystemData>() : nullptr)
    CharacterNoNow_ = system->CharacterNoNow;
  const std::string id = InProgressID();
  try {
    // With the section already set here, the call below finds it unchanged, so loading a game does
    // not make the adventure manager refill its general tasks.
    EPNowNo_ = SectionOf(CharacterNoNow_, id);
    UpdateEPNowNo(id);
  } catch (const ContentError& e) {
    // A garbled id in the save must not keep the points and the time of day from loading: the
    // next change of the points would store stale ones over the saved.
    GetNode().GetWorld().LogError(std::string("game-wide state: ") + e.what());
  }
  // Without a store, or where a record is absent, the points and the time of day keep their
  // present values.
  if (!store) return;
  if (auto accumulation = store->GetSaveData<Save::Accumulation>()) Accum_ = accumulation->Accum;
  if (auto scenario = store->GetSaveData<Save::Scenario>()) TimeZoneNow_ = scenario->TimeZone;
}

// --- time of day --------------------------------------------------------------------------

void MainSystem::ProgressTimeZone(bool isAfterAdv) {
  // Afternoon becomes Night, while Night becomes Num, a passing value that the date change below
  // turns into Morning.
  TimeZoneNow_ = TimeZone(int(TimeZoneNow_) + 1);
  if (int(TimeZoneNow_) > int(TimeZone::Night)) {
    // The date changes. These two still read the zone as Num, as they always have.
    if (IAdventureMan* adventure = FindService<IAdventureMan>()) adventure->SelectCafeItem();
    if (IMonitorQuestMan* quests = FindService<IMonitorQuestMan>()) quests->AdvanceTime();
    TimeZoneNow_ = TimeZone::Morning;
  }
  // Everything below works from this copy, so all listeners are told the same zone even if one of
  // them changes the member.
  const TimeZone zone = TimeZoneNow_;
  SaveDataManager* store = SaveDataManager::I();
  // Stored ahead of the notifications, so a listener that reads the record finds the new zone.
  if (auto scenario = store ? store->GetSaveData<Save::Scenario>() : nullptr) {
    scenario->TimeZone = zone;
    store->SetSaveData(scenario);
  }
  if (ISceneMan* scenes = FindService<ISceneMan>()) scenes->TimeChange(zone);
  if (IScenarioMan* scenario = FindService<IScenarioMan>()) scenario->CheckMonitorEvent();
  if (IMonitoringGiftList* gifts = FindService<IMonitoringGiftList>())
    gifts->ExecuteTimeChange(zone);
  ExecuteEventsEx::ExecuteChildrens<ITimeChangeHandler>(
      &GetNode(), [zone](ITimeChangeHandler& handler) { handler.TimeChange(zone); });
  if (zone == TimeZone::Morning) {
    // A requested visit starts this morning; the terms are examined when it has been played.
    IVisitTableMan* visits = FindService<IVisitTableMan>();
    // Leaving here skips the presents' check at the end as well as the story's.
    if (visits && visits->IsNowRequestVisit()) return;
  }
  if (IScenarioMan* scenario = FindService<IScenarioMan>())
    scenario->CheckRunningTerm(isAfterAdv, false);
  if (zone == TimeZone::Morning)
    if (IMonitorPresentMan* presents = FindService<IMonitorPresentMan>())
      presents->CheckRunningTerm();
}

// Each step is a full advance with all its notifications, not a jump. Starting from Morning it
// takes three, through Afternoon and Night to the next day's Morning, and the date change runs
// once. A zone that is none of the three real ones causes no advance.
void MainSystem::ProgressTimeZoneToMorning() {
  int advances = 0;
  switch (TimeZoneNow_) {
    case TimeZone::Morning:
      advances = 3;
      break;
    case TimeZone::Afternoon:
      advances = 2;
      break;
    case TimeZone::Night:
      advances = 1;
      break;
    default:
      break;
  }
  for (int i = 0; i < advances; ++i) ProgressTimeZone(false);
}

bool MainSystem::CheckTimeZoneIn(TimeZone time) const {
  if (time == TimeZoneNow_) return true;
  // In the Afternoon, Both matches and Morning does not; at Night, only Night matches.
  const bool daytime = TimeZoneNow_ == TimeZone::Morning || TimeZoneNow_ == TimeZone::Afternoon;
  return (time == TimeZone::Num || time == TimeZone::Both) && daytime;
}

// --- episode sections ---------------------------------------------------------------------

bool MainSystem::UpdateEPNowNo(std::string_view scenarioID) {
  // SectionOf throws before anything is changed, so a bad id leaves the old section in place.
  const int section = SectionOf(CharacterNoNow_, scenarioID);
  if (section == EPNowNo_) return false;
  // Set before the call below, so that the adventure manager refills its tasks with the new
  // section already in force.
  EPNowNo_ = section;
  if (IAdventureMan* adventure = FindService<IAdventureMan>())
    adventure->RegenerateGeneralEventTaskOnEPChange();
  return true;
}

std::string MainSystem::GetDefaultScenarioID() const {
  return std::string(CharacterNoNow_ == 1 ? SysDef::DefaultScenarioIDDuv
                                          : SysDef::DefaultScenarioIDZududi);
}

int MainSystem::getEPSeparateNum(int charaNo) const {
  if (charaNo == -1) charaNo = CharacterNoNow_;
  // ED is 8 in both section enumerations, so the first one's count of 9 serves both characters.
  return charaNo == 0 || charaNo == 1 ? int(EPSeparate1::ED) + 1 : -1;
}

UIDef::Episode MainSystem::GetCurrentEpisode() const { return UIDef::ToEpisode(InProgressID()); }

bool MainSystem::CheckEPSeparateIn(const std::vector<bool>& epList) const {
  return EPNowNo_ >= 0 && size_t(EPNowNo_) < epList.size() && epList[size_t(EPNowNo_)];
}

int MainSystem::GetDiffEPSeparateIdx(int ep) const {
  // A number past the last section is treated as section 0. At section 5, an ep of 7 gives 2 and
  // an ep of 9 gives -5.
  return ep < getEPSeparateNum() ? ep - EPNowNo_ : -EPNowNo_;
}

std::string MainSystem::ConvEPSepToEPString() const {
  std::string_view name;
  if (CharacterNoNow_ == 0) name = EnumName(EPSeparate1(EPNowNo_));
  if (CharacterNoNow_ == 1) name = EnumName(EPSeparate2(EPNowNo_));
  // ED has no digit, nor has a number that no section names.
  return name.size() > 2 ? std::string(name.substr(2, 1)) : std::string();
}

int MainSystem::ConvStrEPSeparate(std::string_view text) const {
  if (text.empty()) return -1;
  const std::string what = "episode section";
  // Digits are taken as the section value itself, without the shift that SectionOf adds after a
  // split: for the first character "5" is EP4.
  if (CharacterNoNow_ == 0) return ParseSection<EPSeparate1>(text, what);
  if (CharacterNoNow_ == 1) return ParseSection<EPSeparate2>(text, what);
  return -1;
}

// --- options, history, Dream gauge, story state -----------------------------------------

void MainSystem::SetConfig(int bgm, bool mutebgm, int se, bool mutese, int voice, bool mutevoice,
                           bool autoPlay, bool noSleep) {
  OptionConfig& o = *Option_;
  o.VolumeBGM = bgm;
  o.IsMuteBGM = mutebgm;
  o.VolumeSE = se;
  o.IsMuteSE = mutese;
  o.VolumeVoice = voice;
  o.IsMuteVoice = mutevoice;
  o.IsAutoPlay = autoPlay;
  o.IsNoSleep = noSleep;
  // Takes effect at once, whether or not there is a store to keep the options.
  ApplySleepMode();
  SaveDataManager* store = SaveDataManager::I();
  if (auto option = store ? store->GetSaveData<Save::Option>() : nullptr) {
    // Makes the record hold this same object again, in case the record did not exist when
    // LoadOption ran.
    option->Config = Option_;
    store->SetSaveData(option);
  }
}

void MainSystem::AddSceneHistory(std::string value) {
  SceneHistory_.insert(SceneHistory_.begin(), std::move(value));
  while (SceneHistory_.size() > size_t(SceneHistoryLimit)) SceneHistory_.pop_back();
}

// The full flag latches. From 9.5, adding 1 gives 10.5, which is cut to 10 and sets the flag; a
// later negative add lowers the points, but the flag stays until ResetDreamPoint.
void MainSystem::AddDreamPoint(float add) {
  DreamGaugePoint_ += add;
  if (DreamGaugePoint_ >= DreamGaugePointMax) {
    IsDreamGaugeMax_ = true;
    DreamGaugePoint_ = DreamGaugePointMax;
  }
}

void MainSystem::ResetDreamPoint() {
  DreamGaugePoint_ = 0;
  IsDreamGaugeMax_ = false;
}

// Changes the record in memory, and does nothing when there is no store or no scenario record.
void MainSystem::SetScenarioState(SysDef::ScenarioState state) {
  SaveDataManager* store = SaveDataManager::I();
  if (auto scenario = store ? store->GetSaveData<Save::Scenario>() : nullptr) {
    scenario->ScenarioState = state;
    store->SetSaveData(scenario);
  }
}

SysDef::ScenarioState MainSystem::GetScenarioState() const {
  SaveDataManager* store = SaveDataManager::I();
  // NORMAL stands in while no save is open. Otherwise the answer comes from the stored file, so a
  // state just passed to SetScenarioState appears here only after it has been written.
  if (!store || !store->IsOpen()) return SysDef::ScenarioState::NORMAL;
  return store->ScenarioData()->ScenarioState;
}

BGMList MainSystem::GetMyRoomBGM(bool isStop) const {
  IScenarioMan* scenario = FindService<IScenarioMan>();
  // Without a story engine the row counts as not reached, which selects the earlier music.
  const bool reached = scenario && scenario->IsMoreProgressID(
                                       CharacterNoNow_ == 1 ? kHomeMenuFrom2 : kHomeMenuFrom1);
  const BGMList play = reached ? BGMList::BGM_HOMEMENU_PLAY : BGMList::BGM_MYROOM_PLAY;
  // Relies on BGMList placing each stop entry directly after its play entry; keep the two pairs
  // used here adjacent when adding music.
  return isStop ? BGMList(int(play) + 1) : play;
}

}  // namespace virir
