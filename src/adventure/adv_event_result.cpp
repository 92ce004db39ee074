// The end of an adventure event: the rewards, each announced in a dialog, then a black-out and
// the way out of the scene that the kind of event asks for.

#include "adventure/adv_event_controller.h"
#include "adventure/adv_fade_wait.h"
#include "adventure/adventure_system.h"
#include "adventure/ui_adventure_text_area.h"
#include "collections/item_man.h"
#include "core/platform_log.h"
#include "flow/fade_manager.h"
#include "flow/main_system.h"
#include "flow/scene_man.h"
#include "phone/virir_os.h"
#include "presentation/sound/sound_man.h"
#include "progress/adventure_man.h"
#include "progress/monitor_present_man.h"
#include "progress/scenario_man.h"
#include "progress/topic_man.h"
#include "progress/visit_table_man.h"
#include "save/chara_records.h"
#include "save/save_data_manager.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_system.h"
#include "ui/ui_man.h"

#include <regex>
#include <utility>

namespace virir {

namespace {
constexpr float kNoRewardSeconds = 1;
}  // namespace

// Sets up CheckCommand_, the test that UpdateResult polls before it moves on to Finish. A visit
// asked for by telephone pays its rewards but skips the pause when there are none; a gallery visit
// or a special visit from a message pays nothing, because GetRewardItem is not called for it; the
// rest pay, or hold for kNoRewardSeconds. Both reward lists are emptied first, since GetRewardItem
// appends items and can return without touching either list.
void AdvEventController::InitResult() {
  SetActiveTextArea(false);
  CheckCommand_ = nullptr;
  GetTopicIDOnResult_.clear();
  GetItemIDListOnResult_.clear();
  if (UIMan::Static().IsRequestTelephoneFromVisit) {
    GetRewardItem();
    if (GetTopicIDOnResult_.empty() && GetItemIDListOnResult_.empty())
      CheckCommand_ = [] { return true; };
    else
      CreateGetDialog();
    return;
  }
  if (UIMan::IsGalleryVisit() || UIMan::IsSpVisitFromMessage()) {
    CheckCommand_ = [] { return true; };
    return;
  }
  GetRewardItem();
  if (GetTopicIDOnResult_.empty() && GetItemIDListOnResult_.empty())
    SetWait(kNoRewardSeconds);
  else
    CreateGetDialog();
}

// An empty CheckCommand_ counts as done, so a state that installs no test passes on at its next
// update instead of hanging.
void AdvEventController::UpdateResult() {
  if (!CheckCommand_ || CheckCommand_()) StateMachine_.SetState(State::Finish);
}

// Collects what the event pays without handing it over; CreateGetDialog does that later. The
// sources are tried in the order in which AdventureEventMan::EventLoad picks the event: scenario,
// visit, present and walk ids may be set side by side, and the reward has to belong to the event
// that was played. The one difference is that the present is asked before the visits here, which
// is harmless to the match because IsLoadingPresent is set just when no visit was chosen.
void AdvEventController::GetRewardItem() {
  const AdventureEventMan* events = AdventureEventMan::Ins();
  ScenarioMan* scenario = ScenarioMan::Ins();
  VisitTableMan* visit = VisitTableMan::Ins();
  if (events && events->IsLoadingScenario() && scenario) {
    const std::string& id = scenario->ExecutionID();
    ScenarioTableData row = scenario->GetTableData(id, ScenarioSheet::Must);
    // An empty ID in the returned row means that the Must sheet does not hold it, so the Option
    // sheet is asked next. When neither has it, the empty row adds no reward.
    if (row.ID.empty()) row = scenario->GetTableData(id, ScenarioSheet::Option);
    GetTopicIDOnResult_ = row.GetTopicID;
    if (!row.GetItemID.empty()) GetItemIDListOnResult_.push_back(row.GetItemID);
    if (ItemMan* items = ItemMan::Ins()) items->UseItem(row.ID);
    return;
  }
  if (events && events->IsLoadingPresent()) {
    const MonitorPresentMan* presents = MonitorPresentMan::Ins();
    const MonitorPresentMan::PresentTableData row =
        presents ? presents->GetTableData() : MonitorPresentMan::PresentTableData{};
    GetTopicIDOnResult_ = row.GetTopicID;
    if (!row.GetItemID.empty()) GetItemIDListOnResult_.push_back(row.GetItemID);
    return;
  }
  // A before-event returns with both lists empty, and the result then ends without a dialog.
  if (visit && !visit->NowRequestPreID().empty()) return;
  if (visit && !visit->NowRequestAfterID().empty()) {
    std::string item;
    visit->GetVisitTopicItem(GetTopicIDOnResult_, item);
    if (!item.empty()) GetItemIDListOnResult_.push_back(item);
    return;
  }
  AdventureMan* adventure = AdventureMan::Ins();
  if (!adventure || adventure->RoadAdvTableID().empty()) return;
  const std::string& id = adventure->RoadAdvTableID();
  // A search that may match at position 0 alone is a starts-with test. These rows live in a table
  // of their own and can list several items, unlike the single item of the sheet rows below.
  if (id.rfind("sub", 0) == 0) {
    const AdventureMan::AdventureTableSubData row = adventure->GetSubTableData(id);
    GetTopicIDOnResult_ = row.GetTopicID;
    for (const std::string& item : row.GetItemID)
      if (!item.empty()) GetItemIDListOnResult_.push_back(item);
    if (ItemMan* items = ItemMan::Ins()) items->UseItem(id);
    adventure->CheckNormalEndProc();
    return;
  }
  // A walk event's sheet is in its row id: "kouen2_UT_01" is a row of the kouen_UT sheet, the
  // digit of the character and the row's own number dropped.
  std::string sheet = id.size() > 3 ? id.substr(0, id.size() - 3) : std::string();
  // Static, so that the pattern is built once. The first group is greedy, so the digit dropped is
  // the last one that still has a word character after it: "kouen2_UT" splits into "kouen", "2"
  // and "_UT" and becomes "kouen_UT". A name without such a digit comes through unchanged.
  static const std::regex kCharaDigit(R"((\w+)\d(\w+))");
  sheet = std::regex_replace(sheet, kCharaDigit, "$1$2");
  for (int s = 0; s < AdventureMan::kSheetNum; ++s) {
    if (AdventureMan::SheetNames[s] != sheet) continue;
    const auto* row = adventure->FindRow(AdventureMan::SheetNameArea(s), id);
    if (!row) {
      PlatformLogError("adventure reward: the " + sheet + " sheet has no row \"" + id + "\"");
      return;
    }
    GetTopicIDOnResult_ = row->GetTopicID;
    if (!row->GetItemID.empty()) GetItemIDListOnResult_.push_back(row->GetItemID);
    return;
  }
  PlatformLogError("adventure reward: the row id \"" + id + "\" names no sheet");
}

// Hands over and announces one reward per call, and the dialog's buttons call it again for the
// next. With a topic and two items, three calls open three dialogs, and the fourth finds both
// lists empty and sets the test that lets UpdateResult finish. Each reward is taken off its list
// before its dialog opens; otherwise the same one would be given again on the next call.
void AdvEventController::CreateGetDialog() {
  if (GetTopicIDOnResult_.empty() && GetItemIDListOnResult_.empty()) {
    CheckCommand_ = [] { return true; };
    return;
  }
  CheckCommand_ = [] { return false; };  // only the dialog's button goes on
  // The first and the last of the four answers both go on, so the back key also leads to the next
  // reward rather than leaving CheckCommand_ false.
  const DialogSystem::ButtonEvents next([this] { CreateGetDialog(); }, nullptr, nullptr,
                                        [this] { CreateGetDialog(); });
  // Works on the latest dialog, so it has to be called after CreateDialog.
  const auto sounds = [](bool isKey) {
    if (DialogController* dialog = DialogSystem::GetLatestDialogController()) {
      dialog->SetButtonSE(SoundDefine::SEList::UI_OK, SoundDefine::SEList::UI_OK,
                          SoundDefine::SEList::UI_OK, SoundDefine::SEList::UI_MENUBEEP);
      dialog->SetKey(isKey);
    }
  };
  // The topic first, then the items in their order.
  if (!GetTopicIDOnResult_.empty()) {
    const std::string id = std::exchange(GetTopicIDOnResult_, std::string());
    TopicMan* topics = TopicMan::Ins();
    if (!topics) {
      PlatformLogError("adventure reward: no topic store to hand \"" + id + "\" to");
      // Calling on is what keeps the event moving: CheckCommand_ already returns false here and no
      // dialog will be there to change it. The topic is off the list by now, so the chain still
      // ends.
      CreateGetDialog();
      return;
    }
    topics->AddStockTopic(id);
    const TopicMan::TopicTableData row = topics->GetTopicData(id);
    SoundMan::RequestSE(SoundDefine::SEList::UI_GET);
    DialogSystem::CreateDialog("dia_0001", next, topics->GetSpriteName(id), {row.Name});
    sounds(false);
    return;
  }
  // A copy, not a reference, because the erase on the next line destroys the front element while
  // the id is still needed.
  const std::string id = GetItemIDListOnResult_.front();
  GetItemIDListOnResult_.erase(GetItemIDListOnResult_.begin());
  ItemMan* items = ItemMan::Ins();
  const ItemMan::ItemData* data = items ? items->GetItemData(id) : nullptr;
  if (!data) {
    PlatformLogError("adventure reward: the item \"" + id + "\" is in no item table");
    CreateGetDialog();
    return;
  }
  // The item is the player's as soon as its dialog opens, not when the button is pressed.
  items->GetItem(id, 1);
  SoundMan::RequestSE(SoundDefine::SEList::UI_GET);
  DialogSystem::CreateDialog("dia_0002", next, data->IconID, {data->Name});
  sounds(data->IsKey);
}

void AdvEventController::InitFinish() {
  CheckCommand_ = nullptr;
  const ScenarioMan* scenario = ScenarioMan::Ins();
  // The id counts characters from 1 while CharacterNoNow counts from 0, so character 0 gives
  // "so1_0001". Without a MainSystem the first character is assumed.
  const std::string first =
      "so" + std::to_string(MainSystem::Ins() ? MainSystem::Ins()->CharacterNoNow() + 1 : 1) +
      "_0001";
  if (scenario && scenario->LoadScenarioEventID() == first) {
    // The first event goes straight on to the phone's start-up, which opens on black itself.
    IsRequestVIRIRAnimation_ = true;
    // CheckCommand_ is still empty here, so ExecFinish goes ahead at once without waiting for a
    // fade.
    return;
  }
  // A before-event goes on to its visit, whose character is made while this scene fades out.
  // The story's end goes back to the title, whose men are made meanwhile. Any other goes home,
  // whose pictures are decoded meanwhile.
  if (const VisitTableMan* visit = VisitTableMan::Ins(); visit && !visit->NowRequestPreID().empty())
    SceneMan::Prepare(SceneMan::Scene::Visitation);
  else if (scenario && scenario->IsEndingScenario())
    SceneMan::Prepare(SceneMan::Scene::Title);
  else
    SceneMan::Prepare(SceneMan::Scene::MainMenu);
  FadeManager::TaskClear();
  FadeManager::setBlackOut(ScenarioEndTime, false);
  CheckCommand_ = IsAdvFadeOver;
}

// Polled until the black-out is over, then runs one way out and parks the machine in None, so the
// end procedures are not repeated. The order of the branches matters, because the visit manager's
// checks do work of their own besides answering.
void AdvEventController::ExecFinish() {
  if (CheckCommand_ && !CheckCommand_()) return;
  using Scene = SceneMan::Scene;
  ScenarioMan* scenario = ScenarioMan::Ins();
  VisitTableMan* visit = VisitTableMan::Ins();
  Scene next = Scene::MainMenu;
  if (IsRequestVIRIRAnimation_) {
    if (AdventureMan* adventure = AdventureMan::Ins()) adventure->CheckEventEndProc();
    VIRIR_OS::RequestStateChange(VIRIR_OS::State::MainMenu);
  } else if (UIMan::IsForceEndGalleryVisit()) {
    ReturnMessageReplay();
  } else if (visit && visit->CheckPreVisitEndProc()) {
    StateMachine_.SetState(State::None);  // the visit manager changes the scene itself
    return;
  } else if (scenario && scenario->IsEndingScenario()) {
    // The ending is tested before the ordinary after-visit so that FinishEndProc runs for it too.
    // The visit's own check is still called afterwards, but its answer does not choose the scene.
    FinishEndProc();
    if (visit) visit->CheckAfterVisitEndProc();
    SaveDataManager* store = SaveDataManager::I();
    auto record = store ? store->GetSaveData<Save::Scenario>() : nullptr;
    next = record && record->IsEndlessDialog ? Scene::Title : Scene::MainMenu;
  } else if (visit && visit->CheckAfterVisitEndProc()) {
    ReturnMessageReplay();
  } else {
    // The time of day has to move before SetMainMenuState reads it, or a morning walk would still
    // look like morning and the phone would not open on the map.
    FinishEndProc();
    SetMainMenuState();
  }
  SceneMan::Change(next, IsRequestVIRIRAnimation_, SysDef::InGameStartState::NONE);
  StateMachine_.SetState(State::None);
}

// Closes the event with the manager that owns it. A scenario, an ending played as an after-visit,
// and a present return early and so do not move the time of day here; what remains does, including
// the case where no event manager exists.
void AdvEventController::FinishEndProc() {
  const AdventureEventMan* events = AdventureEventMan::Ins();
  const ScenarioMan* scenario = ScenarioMan::Ins();
  const auto type =
      events ? events->CurrentLoadEventType() : AdventureEventMan::EventType::Adventure;
  using Type = AdventureEventMan::EventType;
  if (type == Type::Scenario ||
      (type == Type::AfterVisit && scenario && scenario->IsEndingScenario())) {
    if (AdventureMan* adventure = AdventureMan::Ins()) adventure->CheckEventEndProc();
    return;
  }
  if (type == Type::Present) {
    if (MonitorPresentMan* presents = MonitorPresentMan::Ins()) presents->CheckEventEndProc();
    return;
  }
  if (MainSystem* main = MainSystem::Ins()) main->ProgressTimeZone(true);
}

void AdvEventController::ReturnMessageReplay() {
  if (UIMan::IsSpVisitFromMessage()) VIRIR_OS::RequestStateChange(VIRIR_OS::State::Messenger);
}

// A walk in the morning leaves the afternoon's walk to take: the phone reopens on the map. After
// the room, or once the day is past its afternoon, it opens on the home screen.
void AdvEventController::SetMainMenuState() {
  // Without an AdventureSystem the place counts as not the room, and without a MainSystem the time
  // counts as not the afternoon, which leads to the home screen. Background "bg_02" in the
  // afternoon gives the map; one starting with "bg_00" gives the home screen at any hour.
  const AdventureSystem* system = AdventureSystem::Ins();
  const bool room = system && system->BgId().rfind("bg_00", 0) == 0;
  const MainSystem* main = MainSystem::Ins();
  const bool afternoon = main && main->TimeZoneNow() == TimeZone::Afternoon;
  VIRIR_OS::RequestStateChange(!room && afternoon ? VIRIR_OS::State::AdvMap
                                                  : VIRIR_OS::State::MainMenu);
}

}  // namespace virir
