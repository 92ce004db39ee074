/*
 * Two state machines run here, one inside the other: the controller's Trailer state calls
 * PhaseTrailer each frame, and that updates the FinFlow machine until one of its last three states
 * sets the controller to Finish. TrailerInit must come before the switch to the Trailer state,
 * because it puts the inner machine in Start. Start picks the path by the reservation in
 * ScenarioMan, which TrailerRoutine clears only later. The routine reports to the FinFlow machine
 * through IsCreateTrailerEnd_ and isTrailerPlayEnd, and the dialogs through IsDialogEnd_. A
 * trailer that can't be loaded or a dialog that can't be opened counts as done.
 */
#include "story/visit_finish_flow.h"

#include "collections/shop_item_man.h"
#include "core/asset_bundle_manager.h"
#include "core/platform_log.h"
#include "core/ui_def.h"
#include "engine/anim/animator.h"
#include "engine/assets/template.h"
#include "engine/ui/button.h"
#include "flow/fade_manager.h"
#include "flow/main_system.h"
#include "flow/preload_budget.h"
#include "presentation/character/costume_change.h"
#include "presentation/character/player_controller.h"
#include "presentation/sound/sound_man.h"
#include "progress/scenario_man.h"
#include "save/chara_records.h"
#include "save/save_data_manager.h"
#include "save/system_records.h"
#include "story/visit_controller.h"
#include "ui/corner_button.h"
#include "ui/dialog_system.h"
#include "ui/text_replace.h"
#include "ui/ui_man.h"

namespace virir {

namespace {

constexpr std::string_view kNextEpisodeUIPath = "SNSandNextEP/RootPanel/NextEpisodeUI";
constexpr std::string_view kTrailerPath = "Prefabs/UI/EpNext/EpNext";
constexpr float kFadeOffSeconds = 0.5f;
constexpr int kMostFramesForPictures = 6;

UIDef::Episode CurrentEpisode() {
  // Without a MainSystem the episode is None, which is not EP6, so IsLastEpisode is then false.
  const MainSystem* main = MainSystem::Ins();
  return main ? main->GetCurrentEpisode() : UIDef::Episode::None;
}

// Each trailer button answers one press: it goes dead as it is pressed.
Button* HookTrailerButton(Node* trailer, std::string_view name, std::function<void()> action) {
  Node* node = trailer ? trailer->FindChild(name) : nullptr;
  Button* button = node ? node->Get<Button>() : nullptr;
  if (!button) {
    PlatformLogError("Visitation: the trailer has no button " + std::string(name));
    return nullptr;
  }
  // Handlers already on the button are dropped, so that a press runs only the action given here.
  button->on_click.RemoveAll();
  // The handler keeps a raw pointer to the button; it is held in that same button's on_click, so
  // it does not outlive what it points to.
  button->on_click.Add([button, action = std::move(action)] {
    if (!button->Interactable()) return;
    button->SetInteractable(false);
    action();
  });
  return button;
}

}  // namespace

VisitFinishFlow::VisitFinishFlow(VisitController& controller) : controller_(controller) {}

// --- states -----------------------------------------------------------------------------------

void VisitFinishFlow::SetupFinFlow() {
  SetupFinStateInit();
  SetupFinStateStart();
  SetupFinStateAllClearBonusDialog();
  SetupFinStateTrailer();
  SetupFinStateBonusDialog();
  SetupFinStateNextEpisode();
  SetupFinStateEndlessMode();
  SetupFinStateReturnMainMenu();
}

void VisitFinishFlow::SetupFinStateInit() {
  FinStateMachine_.Add(FinFlow::Init, StateMachine<FinFlow>::Actions{});
}

void VisitFinishFlow::SetupFinStateStart() {
  FinStateMachine_.Add(FinFlow::Start, {.update = [this] {
                         // A continued game may have no visit id yet. One is built here, before
                         // the Trailer state is reached, because GetEpNo reads the episode out of
                         // it; the flag is then spent, so this happens once per continue.
                         if (UIMan::Static().IsNextEpisodeFromContinue) {
                           const MainSystem* main = MainSystem::Ins();
                           SetCurrentMenkaiIdForNextNoticePlayIfNull(
                               int(UIMan::CurrentChara()),
                               main ? int(main->GetCurrentEpisode()) : 0);
                           UIMan::Static().IsNextEpisodeFromContinue = false;
                         }
                         // The order of the tests matters: a visit without a reservation goes to
                         // the menu even in EP6. With a reservation, EP6 leads to the all-clear
                         // and EP3, for example, to the trailer.
                         if (!IsEpisodeLastVisit())
                           FinStateMachine_.SetState(FinFlow::ReturnMainMenu);
                         else if (IsLastEpisode())
                           FinStateMachine_.SetState(FinFlow::DialogAllClear);
                         else
                           FinStateMachine_.SetState(FinFlow::Trailer);
                       }});
}

void VisitFinishFlow::SetupFinStateAllClearBonusDialog() {
  FinStateMachine_.Add(FinFlow::DialogAllClear,
                       {.enter =
                            [this] {
                              // A game continued into the all-clear comes from black too.
                              if (IsFromContinue_) FadeManager::setBlackIn(kFadeOffSeconds, true);
                              OpenFlowDialog("dia_1601", {});
                            },
                        .update =
                            [this] {
                              if (!IsDialogEnd_) return;
                              // The saved flag stays, so that a continued game shows the all-clear
                              // again; in memory the reservation is spent, or the next visit of
                              // this run would open into the finish flow and end unseen.
                              if (ScenarioMan* scenario = ScenarioMan::Ins())
                                scenario->SetReserveTrailer(false);
                              FinStateMachine_.SetState(FinFlow::EndlessMode);
                            }});
}

void VisitFinishFlow::SetupFinStateTrailer() {
  FinStateMachine_.Add(FinFlow::Trailer,
                       {.enter = [this] { CreateTrailer(); },
                        .update =
                            [this] {
                              // Both flags are needed. A trailer that failed to load sets
                              // isTrailerPlayEnd at once, while the fade is still running;
                              // IsCreateTrailerEnd_ then holds the flow until the screen is clear.
                              if (!IsCreateTrailerEnd_ || !isTrailerPlayEnd) return;
                              SoundMan::RequestStopBGM();
                              const std::optional<BonusCall> bonus = FindBonusCall();
                              // The trailer has been watched, so the saved next-notice flag is
                              // cleared on both paths, with and without a bonus call.
                              EndNextNoticeToSaveData();
                              if (!bonus) {
                                SoundMan::RequestSE(SoundDefine::SEList::UI_OK);
                                FinStateMachine_.SetState(FinFlow::NextEpisode);
                                return;
                              }
                              SoundMan::RequestSE(SoundDefine::SEList::UI_CLEARJINGLE);
                              if (SaveDataManager* store = SaveDataManager::I()) {
                                // The call is entered in the gallery of the current character
                                // under its EtcID, and the record must be handed back with
                                // SetSaveData before Save.
                                if (auto gallery = store->GetSaveData<Save::GalleryData>()) {
                                  gallery->GetCharacterInfo(MainSystem::CurrentChara())
                                      .TelephoneFlag->AddOrUpdate(bonus->EtcID, 1);
                                  store->SetSaveData(gallery);
                                  store->Save<Save::GalleryData>("");
                                }
                              }
                              FinStateMachine_.SetState(FinFlow::DialogBonus);
                            }});
}

void VisitFinishFlow::SetupFinStateBonusDialog() {
  FinStateMachine_.Add(FinFlow::DialogBonus,
                       {.enter =
                            [this] {
                              // The row is looked up afresh rather than kept from the Trailer
                              // state. With no row the dialog still opens, with an empty name.
                              const std::optional<BonusCall> bonus = FindBonusCall();
                              OpenFlowDialog("dia_1602",
                                             {TextReplace::DelecteNewLine(bonus ? bonus->ContentName
                                                                                : std::string())});
                            },
                        .update =
                            [this] {
                              if (IsDialogEnd_) FinStateMachine_.SetState(FinFlow::NextEpisode);
                            }});
}

void VisitFinishFlow::SetupFinStateNextEpisode() {
  FinStateMachine_.Add(FinFlow::NextEpisode, {.update = [this] { HandBack(); }});
}

void VisitFinishFlow::SetupFinStateEndlessMode() {
  FinStateMachine_.Add(FinFlow::EndlessMode, {.update = [this] { HandBack(); }});
}

void VisitFinishFlow::SetupFinStateReturnMainMenu() {
  FinStateMachine_.Add(FinFlow::ReturnMainMenu, {.update = [this] { HandBack(); }});
}

void VisitFinishFlow::HandBack() {
  // Only the controller changes state here. The inner machine stays where it is, so
  // CurrentFinState() still tells which of the three endings was reached.
  controller_.StateMachine_.SetState(VisitController::State::Finish);
}

void VisitFinishFlow::OpenFlowDialog(std::string_view id, std::vector<std::string> args) {
  // Lowered before the dialog is created, since the flag may still be true from an earlier dialog
  // and would end this state on its first update.
  IsDialogEnd_ = false;
  // Success is judged by the latest dialog controller: if it is null afterwards, or the same one
  // as before, no new dialog was opened.
  const DialogController* before = DialogSystem::GetLatestDialogController();
  DialogSystem::CreateDialog(id, {[this] { IsDialogEnd_ = true; }, nullptr, nullptr, nullptr}, {},
                             std::move(args));
  const DialogController* after = DialogSystem::GetLatestDialogController();
  if (!after || after == before) {
    PlatformLogError("Visitation: the finish flow could not open " + std::string(id) +
                     "; it goes on");
    IsDialogEnd_ = true;
  }
}

void VisitFinishFlow::SetupStateTrailer() {
  controller_.StateMachine_.Add(VisitController::State::Trailer,
                                {.enter =
                                     [this] {
                                       if (CornerButton* corner = CornerButton::Ins())
                                         corner->ClearAction();
                                       // From here on IsRunTrailer() answers false, even if the
                                       // reservation is still set, so the trailer is not started a
                                       // second time in this scene.
                                       controller_.IsEnterTrailer_ = true;
                                     },
                                 .update = [this] { PhaseTrailer(); }});
}

// --- operations -------------------------------------------------------------------------------

bool VisitFinishFlow::IsRunTrailer() const {
  if (controller_.IsEnterTrailer_) return false;
  const ScenarioMan* scenario = ScenarioMan::Ins();
  return scenario && scenario->IsReserveTrailer();
}

void VisitFinishFlow::TrailerInit(bool isFromContinue) {
  if (SaveDataManager* store = SaveDataManager::I()) {
    // The flag is saved before anything is shown and cleared by EndNextNoticeToSaveData after the
    // trailer. A game that is quit in between therefore keeps it set in the save.
    if (auto record = store->GetSaveData<Save::Scenario>()) {
      record->IsNextNoticePlay = true;
      store->SetSaveData(record);
      store->SaveNextNotice();
    }
    store->CreateEpisodeBackup();
  }
  if (PlayerController* player = controller_.PlayerController_.Get())
    if (CostumeChange* costume = player->Costume()) costume->SetVisible(false);
  // Start has no enter action and reads nothing of IsFromContinue_, so setting that member after
  // the switch is early enough for the states that do use it.
  FinStateMachine_.SetState(FinFlow::Start);
  IsFromContinue_ = isFromContinue;
}

void VisitFinishFlow::ContinueRunTrailer() {
  controller_.VisitSetup();
  // A set-up that found no character or room has already left for the main menu.
  if (controller_.CurrentState() == VisitController::State::None) return;
  // Comes after the check above, so that a failed set-up writes no next-notice flag and no episode
  // backup.
  TrailerInit(true);
  controller_.StateMachine_.SetState(VisitController::State::Trailer);
}

void VisitFinishFlow::PhaseTrailer() { FinStateMachine_.UpdateState(); }

void VisitFinishFlow::CreateTrailer() { controller_.StartRoutine(TrailerRoutine()); }

bool VisitFinishFlow::IsLastEpisode() const { return CurrentEpisode() == UIDef::Episode::EP6; }

bool VisitFinishFlow::IsEpisodeLastVisit() const {
  // The reservation marks the last visit, so this holds only until TrailerRoutine or the all-clear
  // state clears it. Start has to ask before that.
  const ScenarioMan* scenario = ScenarioMan::Ins();
  return scenario && scenario->IsReserveTrailer();
}

void VisitFinishFlow::TrailerFadeOff() {
  // A continued game comes out of black, a visit played to its end out of the fade text.
  // IsScreenBusy must make the same choice, or the routine would wait for the wrong fade.
  if (IsFromContinue_)
    FadeManager::setBlackIn(kFadeOffSeconds, true);
  else
    controller_.ClearFadeText(kFadeOffSeconds);
}

int VisitFinishFlow::GetEpNo() const {
  const std::string& id = controller_.CurrentMenkaiID;
  // No visit id falls back to the running episode. An id of one or two characters has no third
  // character from the end and gives -1.
  if (id.empty()) return int(CurrentEpisode());
  if (id.size() < 3) return -1;
  const char c = id[id.size() - 3];
  return c >= '0' && c <= '9' ? c - '0' : -1;
}

void VisitFinishFlow::EndNextNoticeToSaveData() {
  SaveDataManager* store = SaveDataManager::I();
  if (!store) return;
  if (auto record = store->GetSaveData<Save::Scenario>()) {
    record->IsNextNoticePlay = false;
    store->SetSaveData(record);
  }
  // Runs even when there was no scenario record to change.
  store->SaveNextNotice();
}

void VisitFinishFlow::SetCurrentMenkaiIdForNextNoticePlayIfNull(int chara, int episode) {
  std::string& id = controller_.CurrentMenkaiID;
  if (!id.empty()) return;
  // Chara 0 and episode 3 give "menkai1_ID_0304"; any other chara gives "menkai2". The episode has
  // to be a single digit, because GetEpNo reads back just one character, the third from the end.
  id = "menkai" + std::string(chara == 0 ? "1" : "2") + "_ID_0" + std::to_string(episode) + "04";
}

std::optional<VisitFinishFlow::BonusCall> VisitFinishFlow::FindBonusCall() {
  ShopItemMan* shop = ShopItemMan::Ins();
  if (!shop) return std::nullopt;
  const UIDef::Episode episode = CurrentEpisode();
  // A bonus call is a telephone event whose ProductID is the word "none" and whose scenario
  // belongs to the current episode. The first match wins, so the order of the catalogue counts.
  for (const ShopItemMan::Data& row : shop->CharaDataList())
    if (row.Content == UIDef::ContentType::TelephoneEvent && row.ProductID == "none" &&
        UIDef::ToEpisode(row.ScenarioID) == episode)
      return BonusCall{row.EtcID, row.ContentName};
  return std::nullopt;
}

// --- the trailer ------------------------------------------------------------------------------

bool VisitFinishFlow::IsScreenBusy() const {
  return IsFromContinue_ ? FadeManager::IsFade() : controller_.IsActiveFadeText();
}

Routine VisitFinishFlow::TrailerRoutine() {
  IsCreateTrailerEnd_ = false;
  // Spent now that Start has chosen its path; cleared any earlier, Start would take the visit for
  // an ordinary one and go to the main menu.
  if (ScenarioMan* scenario = ScenarioMan::Ins()) scenario->SetReserveTrailer(false);
  Node* parent = controller_.GetNode().Parent();
  Node* holder = parent ? NodeComponent::GetDeepChildObject(parent, kNextEpisodeUIPath) : nullptr;
  const int episode = GetEpNo();
  const MainSystem* main = MainSystem::Ins();
  // Character 0 and episode 3 give "Prefabs/UI/EpNext/EpNext03".
  const std::string path = std::string(kTrailerPath) +
                           std::to_string(main ? main->CharacterNoNow() : 0) +
                           std::to_string(episode);
  // The trailer's panel fills the screen: decoded on the store's worker while the visit's last
  // picture stays, for a few frames at the most, so that its first frame only puts it up.
  std::vector<std::shared_ptr<const Texture>> pictures;
  if (episode != -1)
    pictures = Preload::DecodeTemplatePicturesAhead(controller_.GetNode().GetWorld(), path);
  // Waits at most six frames; pictures that are not decoded by then no longer hold up the trailer.
  for (int i = 0; i < kMostFramesForPictures && !Preload::AllDecoded(pictures); ++i)
    co_await NextFrame();
  if (holder) holder->SetActive(true);

  if (episode == -1) {
    // No trailer to show: the flow goes on as if it had been watched.
    isTrailerPlayEnd = true;
    IsCreateTrailerEnd_ = true;
    co_return;
  }
  // Reset before the buttons are hooked, because the failure branches below set it to true again
  // and a later reset would undo that.
  isTrailerPlayEnd = false;
  Node* trailer = nullptr;
  if (auto source = AB::AssetBundleManager::LoadAsset<Template>(path))
    trailer = Instantiate(*source, holder, false);
  // The start button's action looks the trailer up through this handle at the time of the press,
  // and does nothing to the animator if the node is gone.
  EpNext.Reset(trailer);
  if (!trailer) {
    PlatformLogError("Visitation: the trailer " + path + " can't be loaded; it counts as watched");
    isTrailerPlayEnd = true;
  } else {
    // Only this button ends the trailer by a press; the start button just sets the animation
    // going.
    if (Button* dismiss =
            HookTrailerButton(trailer, "Button01", [this] { isTrailerPlayEnd = true; }))
      dismiss->SetInteractable(false);  // the trailer's animation enables it when it has played
    else
      isTrailerPlayEnd = true;  // with no way to dismiss it, it would hold the flow for ever
    if (Button* start = HookTrailerButton(trailer, "Button00", [this] {
          SoundMan::RequestSE(SoundDefine::SEList::UI_OK);
          if (Node* node = EpNext.Get())
            if (auto* animator = node->Get<Animator>()) animator->SetTrigger("Start");
        }))
      start->SetInteractable(true);
  }
  // Uncovers the screen only once the trailer is in place, so that the fade opens onto it.
  TrailerFadeOff();
  while (IsScreenBusy()) co_await NextFrame();
  // Raised last: until then the Trailer state ignores even a trailer that has already been
  // dismissed.
  IsCreateTrailerEnd_ = true;
}

}  // namespace virir
