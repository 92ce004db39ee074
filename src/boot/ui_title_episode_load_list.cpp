/*
 * Runs the backup list through one state machine: Open clones an entry per stored backup, a tap
 * keeps its backup in TemporaryBackUpData_, and three dialog states lead on to Continue or back to
 * State::Open. The dialogs read TemporaryBackUpData_ without checking it, so a tap must have set
 * it before they are entered. ContinueAction_ is set by Open and runs only after a successful
 * restore. OnCreate has to register the states and find the template entry before Open can fill
 * the list.
 */
#include "boot/ui_title_episode_load_list.h"

#include "boot/ui_title_episode_load_item.h"
#include "core/node_extensions.h"
#include "presentation/sound/sound_man.h"
#include "save/save_data_manager.h"
#include "ui/corner_button.h"
#include "ui/dialog_system.h"
#include "ui/localization.h"
#include "ui/ui_button.h"
#include "ui/ui_virir_os_header.h"
#include "ui/ui_virir_status_bar.h"

namespace virir {

namespace {

// The value that has dialogs of its own: the backup of the last episode before the ending.
constexpr UIDef::Episode kLastEpisodeBeforeEnding = UIDef::Episode::EP5;

}  // namespace

std::string UITitleEpisodeLoadList::ToEpisodeNumver(int value) {
  return value >= 0 && value <= 6 ? UITitleEpisodeLoadItem::TwoDoubleByteCharacter(value) : "";
}

std::string UITitleEpisodeLoadList::ToCharaName(UIDef::Chara chara) {
  switch (chara) {
    case UIDef::Chara::Zududi:
      return localization::GetInstance().getKey("yxk_cs_UIGalleryTelephone_Name1");
    case UIDef::Chara::Duv:
      return localization::GetInstance().getKey("yxk_cs_UIGalleryTelephone_Name2");
    default:
      return "";
  }
}

void UITitleEpisodeLoadList::OnCreate() {
  ListTransform_.Reset(GetDeepChildObject("ListPanel"));
  OriginItem_.Reset(GetDeepChildComponent<UITitleEpisodeLoadItem>("ListPanel/List_01"));
  // The entry found in the scene is only a template, so it stays hidden; CreateItem activates each
  // copy itself.
  if (UITitleEpisodeLoadItem* origin = OriginItem_.Get()) origin->GetNode().SetActive(false);
  SetupStates();
  StateMachine_.SetState(State::Init);
}

void UITitleEpisodeLoadList::SetupStates() {
  using Events = DialogSystem::ButtonEvents;
  // Builds a callback that only switches the state. It captures s by value because a dialog calls
  // it after SetupStates has returned.
  auto to = [this](State s) { return [this, s] { StateMachine_.SetState(s); }; };
  StateMachine_.Add(State::Init, StateMachine<State>::Actions{});
  StateMachine_.Add(State::Open, StateMachine<State>::Actions{});
  StateMachine_.Add(State::Dialog1, {.enter = [this, to](State) {
                      // The stored value is one below the number shown: 2 gives "３" and "４", the
                      // backup's own episode and the next. With 5 the second text is empty, since
                      // ToEpisodeNumver stops at 6.
                      const int ep = int(TemporaryBackUpData_->EpisodeInfo());
                      DialogSystem::CreateDialog(
                          TemporaryBackUpData_->EpisodeInfo() == kLastEpisodeBeforeEnding
                              ? "dia_5004"
                              : "dia_5001",
                          Events(to(State::Dialog2), to(State::Open), nullptr, nullptr), {},
                          {ToCharaName(TemporaryBackUpData_->CharacterInfo()),
                           ToEpisodeNumver(ep + 1), ToEpisodeNumver(ep + 2)});
                    }});
  StateMachine_.Add(
      State::Dialog2, {.enter = [this, to](State) {
        const int ep = int(TemporaryBackUpData_->EpisodeInfo());
        DialogSystem::CreateDialog(
            TemporaryBackUpData_->EpisodeInfo() == kLastEpisodeBeforeEnding ? "dia_5005"
                                                                            : "dia_5002",
            Events(to(State::Dialog3), to(State::Open), nullptr, nullptr), {},
            {ToCharaName(TemporaryBackUpData_->CharacterInfo()), ToEpisodeNumver(ep + 2)});
      }});
  StateMachine_.Add(State::Dialog3, {.enter = [to](State) {
                      DialogSystem::CreateDialog(
                          "dia_5003",
                          Events(to(State::FadeInContinuing), to(State::Open), nullptr, nullptr));
                    }});
  // Continue picks the next state itself: Open after a failed restore, Init through Close after a
  // good one.
  StateMachine_.Add(State::FadeInContinuing, {.enter = [this](State) { Continue(); }});
}

void UITitleEpisodeLoadList::Open(UIDef::Chara chara, std::function<void()> action) {
  GetNode().SetActive(true);
  // Kept so that Continue can rebuild the same character's list after a failed restore.
  Chara_ = chara;
  localization& texts = localization::GetInstance();
  UIVirirStatusBar::Open();
  if (UIVirirOsHeader* header = UIVirirStatusBar::Header())
    header->OpenCategoryNameAndOneTab(
        texts.getKey("yxk_cs_UiTitleEpisodeLoadList_backfile"),
        texts.getKey(chara == UIDef::Chara::Zududi ? "yxk_cs_UiTitleEpisodeLoadList_charaname_01"
                                                   : "yxk_cs_UiTitleEpisodeLoadList_charaname_02"));
  if (CornerButton* corner = CornerButton::Ins())
    corner->SetAction([this] { Close(); }, nullptr, nullptr, nullptr);
  CreateList(chara);
  // Calling an empty std::function throws, so a function that does nothing takes its place and
  // Continue needs no check.
  ContinueAction_ = action ? std::move(action) : [] {};
  StateMachine_.SetState(State::Open);
}

void UITitleEpisodeLoadList::Close() {
  UIVirirStatusBar::Close();
  if (CornerButton* corner = CornerButton::Ins()) corner->ClearAction();
  GetNode().SetActive(false);
  // In Init, OnItemTap ignores taps. The entries themselves stay in ItemList_ until the next
  // CreateList destroys them.
  StateMachine_.SetState(State::Init);
}

void UITitleEpisodeLoadList::CreateList(UIDef::Chara chara) {
  // The old entries go first, so reopening does not double the list, and a missing or closed store
  // leaves it empty instead of stale.
  DestroyItem();
  SaveDataManager* store = SaveDataManager::I();
  if (!store || !store->IsOpen()) return;
  for (const BackUpData& backup : store->Backups().GetBackUpList(chara))
    CreateItem(chara, int(backup.EpisodeInfo()) + 1, backup);
}

void UITitleEpisodeLoadList::CreateItem(UIDef::Chara chara, int episodeNumber,
                                        const BackUpData& backup) {
  UITitleEpisodeLoadItem* origin = OriginItem_.Get();
  if (!origin) return;
  Node* copy =
      NodeExtensions::Clone(origin->GetNode(), "item_episode_" + std::to_string(episodeNumber));
  if (!copy) return;
  copy->SetActive(true);
  if (Node* list = ListTransform_.Get()) copy->SetParent(list, false);
  auto* item = copy->Get<UITitleEpisodeLoadItem>();
  if (!item) return;
  item->Setup(chara, episodeNumber);
  ItemList_.emplace_back(item);
  UIButton* button = copy->Get<UIButton>();
  if (!button) button = copy->Add<UIButton>();
  // The backup is captured by value, so the button does not depend on the list that CreateList
  // walks.
  button->SetupAction([this, backup] { OnItemTap(backup); });
}

void UITitleEpisodeLoadList::DestroyItem() {
  for (const Handle<UITitleEpisodeLoadItem>& h : ItemList_)
    if (UITitleEpisodeLoadItem* item = h.Get()) GetNode().GetWorld().DestroyNow(&item->GetNode());
  ItemList_.clear();
}

void UITitleEpisodeLoadList::OnItemTap(const BackUpData& backup) {
  // The first tap leaves State::Open, so further taps are dropped while the dialogs are up.
  if (StateMachine_.CurrentState() != State::Open) return;
  SoundMan::RequestSE(SoundDefine::SEList::UI_MENUBEEP);
  TemporaryBackUpData_ = backup;
  StateMachine_.SetState(State::Dialog1);
}

// A restore that fails has copied nothing: the later backups stay, the game does not continue,
// and the list comes back without the backup that failed its check.
void UITitleEpisodeLoadList::Continue() {
  SaveDataManager* store = SaveDataManager::I();
  // The tests run from left to right, so a restore is tried only with an open store and a chosen
  // backup.
  if (!store || !store->IsOpen() || !TemporaryBackUpData_ ||
      !store->Backups().RestoreFromBackup(&*TemporaryBackUpData_)) {
    CreateList(Chara_);
    StateMachine_.SetState(State::Open);
    return;
  }
  store->Backups().DeleteEpisodeBackupLaterThan(&*TemporaryBackUpData_);
  // A copy is called, so the running function stays alive even if the action replaces
  // ContinueAction_, for instance by calling Open.
  auto action = ContinueAction_;
  action();
  Close();
}

}  // namespace virir
