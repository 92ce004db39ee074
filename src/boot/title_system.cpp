/*
 * Runs the title from the first tap to the hand-over to the main menu. Scene-bound handlers check
 * the fade animator, the scroll and the open-page flag before they act, and New Game, Continue and
 * a restored backup all meet in HandOver. The selected character is shared state: OnUpdate copies
 * it from the scroll each frame, and the detail page, the back buttons and the save checks follow
 * it. The back key is polled in OnUpdate, where the flags on the three back buttons decide which
 * of them may answer.
 */
#include "boot/title_system.h"

#include "boot/title_chara_detail.h"
#include "boot/ui_title_episode_load_list.h"
#include "boot/ui_title_scroll.h"
#include "core/main_system_creater.h"
#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "flow/chara_resource_manager.h"
#include "flow/fade_manager.h"
#include "flow/main_system.h"
#include "flow/scene_controller.h"
#include "flow/scene_man.h"
#include "presentation/character/animator_extension.h"
#include "presentation/sound/sound_man.h"
#include "save/save_data_manager.h"
#include "save/system_records.h"
#include "ui/corner_button.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_system.h"
#include "ui/localization.h"
#include "ui/ui_man.h"

namespace virir {

namespace {

// The state of the fade panel in which input is accepted; IsFadeDefault compares against it.
constexpr const char* kFadeDefault = "FadeDefault";

Handle<TitleSystem>& InstanceHandle() {
  // A handle never resolves in a world booted later, so a restart starts without one.
  static Handle<TitleSystem> instance;
  return instance;
}

// A back press that a dialog has taken does not count, so one press cannot both close a dialog and
// act on the title.
bool IsBackKeyDown() {
  World* w = World::Current();
  return w && w->GetInput().Back() && !DialogSystem::IsBackKeyTaken();
}

}  // namespace

// --- the back buttons ---------------------------------------------------------------------------

void TitleSystem::TitleButton::Init(Node* root, std::string_view path) {
  // A missing root, node or button leaves an empty handle. The back key can still run the action
  // then, since it does not go through the button.
  Node* n = root ? GetDeepChildObject(root, path) : nullptr;
  Button_.Reset(n ? n->Get<Button>() : nullptr);
  IsUseAndroidBackBtn_ = false;
}

// Call this once for each button: a second call replaces the action but adds another click
// listener, so one tap would run the new action twice. The listener holds this object's address,
// so the object must not move; the three buttons are members of the controller for that reason.
void TitleSystem::TitleButton::AddTapAction(std::function<void()> action) {
  TapAction_ = std::move(action);
  if (Button* b = Button_.Get())
    b->on_click.Add([this] {
      if (IsUseAndroidBackBtn_ && TapAction_) TapAction_();
    });
}

// Unlike a tap, the key is not stopped by whatever covers the button on screen, so a scene change,
// a running fade and an active dialog are ruled out here.
void TitleSystem::TitleButton::CheckAndroidBackButton() {
  if (!IsUseAndroidBackBtn_ || !TapAction_) return;
  SceneMan* scenes = SceneMan::Ins();
  FadeManager* fade = FadeManager::Ins();
  if (scenes && scenes->IsSceneChange()) return;
  if (fade && fade->IsFadeActive()) return;
  if (!IsNoActiveDialog() || !IsBackKeyDown()) return;
  auto action = TapAction_;  // it may change the flags
  action();
}

// --- the controller -----------------------------------------------------------------------------

TitleSystem* TitleSystem::Instance() { return InstanceHandle().Get(); }

// Does nothing when no title is live, so it may be called from any scene.
void TitleSystem::Refresh() {
  if (TitleSystem* t = Instance())
    if (UITitleScroll* scroll = t->Scroll_.Get()) scroll->Refresh();
}

void TitleSystem::OnCreate() {
  InstanceHandle().Reset(this);
  Version_ = kVersion;
  Node* root = &GetNode();
  titleBtn_.Init(root, "RootPanel/CharaSelect/UI/Btn_Back");
  titleBtn_.AddTapAction([this] { BackTitleTop(); });
  // Both pages share one action, which closes the page of the selected character, whichever of the
  // two buttons was used.
  for (TitleButton* b : {&zududiBtn_, &duvBtn_}) {
    b->Init(root, b == &zududiBtn_ ? "RootPanel/CharaDetailZududi/Detail/Btn_Back"
                                   : "RootPanel/CharaDetailDuv/Detail/Btn_Back");
    b->AddTapAction([this] {
      closeCharacterDetail();
      SoundMan::RequestSE(SoundDefine::SEList::UI_MENUBEEP);
    });
  }
  titleStartAnim_.Reset(GetDeepChildComponent<Animator>("RootPanel/TitleStart"));
  fadeAnimator_.Reset(GetDeepChildComponent<Animator>("RootPanel/Fade"));
  newGameBtn_.Reset(GetDeepChildComponent<Button>("RootPanel/CharaSelect/UI/ButtonNewGame"));
  continueBtn_.Reset(GetDeepChildComponent<Button>("RootPanel/CharaSelect/UI/ButtonContinue"));
  headerText_.Reset(GetDeepChildComponent<Text>("RootPanel/CharaSelect/Header/HeaderText"));
  Scroll_.Reset(GetDeepChildComponent<UITitleScroll>("RootPanel/CharaSelect"));
  CharacterNum_ = 2;
  // Every visit to the title starts the game-wide state afresh.
  if (MainSystemCreater* creater = MainSystemCreater::Ins()) creater->CreateMainSystem();
}

void TitleSystem::OnStart() {
  SoundMan::RequestBGM(SoundDefine::BGMList::BGM_TITLE_STOP, nullptr);
  SoundMan::RequestBGM(SoundDefine::BGMList::BGM_TITLE_PLAY, nullptr);
  updateVersionText();
  SaveDataManager* store = SaveDataManager::I();
  auto system = store ? store->GetSaveData<Save::SystemData>() : nullptr;
  // Only a stored 1 selects Duv. A missing record or any other number falls back to Zududi, and
  // the game-wide character and the scroll are set to match.
  const int chara = system && system->CharacterNoNow == 1 ? 1 : 0;
  if (MainSystem* main = MainSystem::Ins()) main->SetCharacterNoNow(chara);
  SelectedCharacter_ = chara == 1 ? UIDef::Chara::Duv : UIDef::Chara::Zududi;
  if (UITitleScroll* scroll = Scroll_.Get()) scroll->SetChara(SelectedCharacter_);
  SceneStart();
  if (auto* d = GetSafeDeepChildComponent<TitleCharaDetail>("RootPanel/CharaDetailZududi"))
    d->Setup(UIDef::Chara::Zududi);
  if (auto* d = GetSafeDeepChildComponent<TitleCharaDetail>("RootPanel/CharaDetailDuv"))
    d->Setup(UIDef::Chara::Duv);
}

void TitleSystem::SceneStart() {
  if (CornerButton* corner = CornerButton::Ins()) corner->ClearAction();
  SaveDataManager* store = SaveDataManager::I();
  auto system = store ? store->GetSaveData<Save::SystemData>() : nullptr;
  // Without a system record there is nowhere to note that the notice was given, so it is not shown
  // either.
  if (!system || system->IsEndFirstTimeStartup) return;
  // The mark is saved whether or not the dialog follows, so a player for whom IsEndStartup is
  // still false here does not get the notice on a later visit.
  system->IsEndFirstTimeStartup = true;
  store->SetSaveData(system);
  store->Save<Save::SystemData>("");
  // Once, for a player who had accepted the policy in an earlier run.
  if (UIMan::Static().IsEndStartup) DialogSystem::CreateDialog(kFirstTimeNoticeDialog);
}

// Only the nearest scene controller above this node is told to delete its scene; without one
// nothing happens.
void TitleSystem::SceneEnd() {
  for (Node* n = GetNode().Parent(); n; n = n->Parent())
    if (SceneController* ctrl = n->Get<SceneController>()) {
      ctrl->SceneDelete();
      return;
    }
}

void TitleSystem::OnUpdate() {
  titleBtn_.CheckAndroidBackButton();
  zududiBtn_.CheckAndroidBackButton();
  duvBtn_.CheckAndroidBackButton();
  CheckBackTopAndroid();
  if (UITitleScroll* scroll = Scroll_.Get()) {
    // The scroll decides who is selected. A value set by an arrow handler lasts only until this
    // line reads the scroll again.
    SelectedCharacter_ = scroll->SelectChara();
    // Repeated each frame, so the strip takes taps again in the first update after a page closes,
    // without closeCharacterDetail having to say so.
    scroll->SetCanTap(!IsOpenDetail_);
  }
}

// The handle is cleared only if it still names this controller, so that a newer one that has
// registered itself stays reachable.
void TitleSystem::OnDestroy() {
  if (InstanceHandle().Get() == this) InstanceHandle().Reset();
}

void TitleSystem::updateVersionText() {
  Node* n = GetNode().GetWorld().FindPath("Title/Canvas/RootPanel/TitleStart/UI/Version");
  if (Text* t = n ? n->Get<Text>() : nullptr) t->SetText(Version_);
}

void TitleSystem::SetActiveFromPath(std::string_view path, bool value) {
  if (Node* n = GetNode().GetWorld().FindPath(path)) n->SetActive(value);
}

void TitleSystem::updateCharaSelect() {
  if (CharacterNum_ > 0) {
    SetActiveFromPath("Title/Canvas/RootPanel/CharaSelect/UI/ButtonR", true);
    SetActiveFromPath("Title/Canvas/RootPanel/CharaSelect/UI/ButtonL", true);
    SetActiveFromPath("Title/Canvas/RootPanel/CharaSelect/PageControl", true);
  }
  // Besides shutting a page left open, this gives the back key to the character select's back
  // button: closeCharacterDetail ends in SetTitleCornerButton(true). PushTitleTop relies on it, as
  // nothing else allows that button on entry.
  closeCharacterDetail();
}

// A missing fade animator answers false, and then the switches between title top and character
// select, New Game, Continue and Episode Load all stay without effect.
bool TitleSystem::IsFadeDefault() const {
  const Animator* fade = fadeAnimator_.Get();
  return fade && AnimatorExtension::IsName(*fade, kFadeDefault, 0);
}

void TitleSystem::PushTitleTop() {
  // Taps that come while the panel is still playing a switch are dropped, so the clips are not
  // started over.
  if (!IsFadeDefault()) return;
  if (Animator* fade = fadeAnimator_.Get()) fade->Play("FadeTitle2Charasel", 0);
  if (Animator* top = titleStartAnim_.Get()) top->Play("TitleStartOut", 0);
  if (Text* header = headerText_.Get())
    header->SetText(localization::GetInstance().getKey("yxk_cs_TitleSystem_header"));
  updateCharaSelect();
  SoundMan::RequestSE(SoundDefine::SEList::UI_OK);
}

void TitleSystem::BackTitleTop() {
  if (!IsFadeDefault()) return;
  // Withdrawn at once, so neither the button nor the back key answers during the way back. The
  // next PushTitleTop allows it again through updateCharaSelect.
  titleBtn_.SetUseAndroidBackButton(false);
  if (Animator* fade = fadeAnimator_.Get()) fade->Play("FadeCharasel2Title", 0);
  SoundMan::RequestSE(SoundDefine::SEList::UI_MENUBEEP);
}

void TitleSystem::setSelectedCharacterZududi() {
  // The selection must not change under an open page: DetailObject and SetTitleCornerButton follow
  // it, so closing would then act on the other man's page and button.
  if (IsOpenDetail_) return;
  SoundMan::RequestSE(SoundDefine::SEList::UI_MENUBEEP);
  SelectedCharacter_ = UIDef::Chara::Zududi;
  if (UITitleScroll* scroll = Scroll_.Get()) scroll->PushLeftArrow();
}

void TitleSystem::setSelectedCharacterDuv() {
  if (IsOpenDetail_) return;
  SoundMan::RequestSE(SoundDefine::SEList::UI_MENUBEEP);
  SelectedCharacter_ = UIDef::Chara::Duv;
  if (UITitleScroll* scroll = Scroll_.Get()) scroll->PushRightArrow();
}

// Follows the current selection and does not remember which page was opened, so opening and
// closing must see the same character.
Node* TitleSystem::DetailObject() const {
  switch (SelectedCharacter_) {
    case UIDef::Chara::Zududi:
      return GetDeepChildObject("RootPanel/CharaDetailZududi");
    case UIDef::Chara::Duv:
      return GetDeepChildObject("RootPanel/CharaDetailDuv");
    default:
      return nullptr;
  }
}

// A tap while the pages scroll opens nothing, and so it sets nothing: the flag means that a page
// is open, or the arrows, drags and Episode Load would stay dead with no page to close.
void TitleSystem::openCharacterDetail() {
  if (UITitleScroll* scroll = Scroll_.Get(); scroll && scroll->IsScroll()) return;
  IsOpenDetail_ = true;
  Node* detail = DetailObject();
  if (!detail) return;
  // Stops the strip in this same frame; OnUpdate would do so only at its next run.
  if (UITitleScroll* scroll = Scroll_.Get()) scroll->SetCanTap(false);
  detail->SetActive(true);
  Animator* anim = detail->Get<Animator>();
  // The page is already in, so the buttons are locked and the back key is handed over; going on
  // would only replay the clip and the sound.
  if (anim && AnimatorExtension::IsName(*anim, "CharaDetailIn", 0)) return;
  if (anim) anim->Play("CharaDetailIn", 0);
  // New Game and Continue are locked while the page is open, and closeCharacterDetail unlocks
  // them.
  if (Button* b = newGameBtn_.Get()) b->SetInteractable(false);
  if (Button* b = continueBtn_.Get()) b->SetInteractable(false);
  SoundMan::RequestSE(SoundDefine::SEList::UI_MENUBEEP);
  SetTitleCornerButton(false);
}

// Also runs from updateCharaSelect when no page is open, so it must work as a plain reset: the
// flag is cleared first, and the buttons are unlocked whatever their state was.
void TitleSystem::closeCharacterDetail() {
  IsOpenDetail_ = false;
  Node* detail = DetailObject();
  if (!detail) return;
  if (Animator* anim = detail->Get<Animator>()) anim->Play("CharaDetailOut", 0);
  if (Button* b = newGameBtn_.Get()) b->SetInteractable(true);
  if (Button* b = continueBtn_.Get()) b->SetInteractable(true);
  // A sample voice started on the page would otherwise go on over the character select.
  if (SoundMan* sound = SoundMan::Ins(); sound && sound->IsPlayVoice()) SoundMan::StopVoice();
  SetTitleCornerButton(true);
}

// Hands the back key either to the character select's button (true) or to the selected man's page
// (false). With Duv selected, false turns titleBtn_ off and duvBtn_ on and leaves zududiBtn_ as it
// was.
void TitleSystem::SetTitleCornerButton(bool flag) {
  titleBtn_.SetUseAndroidBackButton(flag);
  (SelectedCharacter_ == UIDef::Chara::Duv ? duvBtn_ : zududiBtn_).SetUseAndroidBackButton(!flag);
}

bool TitleSystem::MayStart() {
  UITitleScroll* scroll = Scroll_.Get();
  if (scroll && scroll->IsScroll()) return false;
  // Read afresh, since the copy from the last OnUpdate may be older than the press. The selection
  // is stored even if the next check refuses the press.
  if (scroll) SelectedCharacter_ = scroll->SelectChara();
  if (!IsFadeDefault() || IsPushedStartOrContinue_) return false;
  // The sound comes after the checks, so a refused press stays silent.
  SoundMan::RequestSE(SoundDefine::SEList::UI_MENUBEEP);
  return true;
}

void TitleSystem::OnNewGame() {
  if (!MayStart()) return;
  // Only the selected man's save matters: a save of the other one does not bring up the question.
  const bool hasSave = SelectedCharacter_ == UIDef::Chara::Duv ? UIMan::IsHaveSaveData_Duv()
                                                               : UIMan::IsHaveSaveData_Zududi();
  // Of the dialog's four callbacks only the first is set, and it starts the new game; the other
  // ways out leave the title as it is.
  if (hasSave)
    DialogSystem::CreateDialog(kNewGameOverSaveDialog,
                               {[this] { StartNewGame(); }, nullptr, nullptr, nullptr});
  else
    StartNewGame();
}

void TitleSystem::OnContinue() {
  if (MayStart()) StartGameContinue();
}

void TitleSystem::StartNewGame() { HandOver(SysDef::InGameStartState::NEW_GAME); }

void TitleSystem::StartGameContinue() { HandOver(SysDef::InGameStartState::CONTINUE); }

// The common end of all three starts. The chosen character is stored before the scene change is
// requested, so the main menu finds the right one in both MainSystem and the system record.
void TitleSystem::HandOver(SysDef::InGameStartState start) {
  CharaResourceManager::ResetResource();
  SoundMan::RequestBGM(SoundDefine::BGMList::BGM_TITLE_STOP, nullptr);
  SwitchChara(SelectedCharacter_);
  SceneMan::Change(SceneMan::Scene::MainMenu, false, start);
  // This class never clears the flag, so later presses of New Game, Continue and Episode Load are
  // refused until a new title controller starts with false.
  IsPushedStartOrContinue_ = true;
}

// The game-wide character is set every time: after a cloud receive it can differ from the system
// record, and the game would set up with the wrong man.
void TitleSystem::SwitchChara(UIDef::Chara chara) {
  // The enumerator's value is what gets saved, and OnStart reads 1 back as Duv, so Duv has to keep
  // the value 1.
  const int no = int(chara);
  if (MainSystem* main = MainSystem::Ins()) main->SetCharacterNoNow(no);
  SaveDataManager* store = SaveDataManager::I();
  auto system = store ? store->GetSaveData<Save::SystemData>() : nullptr;
  // The record is written only when the number differs, which spares a save when the same man is
  // played again.
  if (!system || system->CharacterNoNow == no) return;
  system->CharacterNoNow = no;
  store->SetSaveData(system);
  store->Save<Save::SystemData>("");
}

// Has the guards of MayStart and the open-page check on top, but leaves SelectedCharacter_ alone
// and uses a local copy for the backup check and the list.
void TitleSystem::OnEpisodeLoad() {
  if (IsOpenDetail_) return;
  UITitleScroll* scroll = Scroll_.Get();
  if (scroll && scroll->IsScroll()) return;
  if (!IsFadeDefault() || IsPushedStartOrContinue_) return;
  SoundMan::RequestSE(SoundDefine::SEList::UI_MENUBEEP);
  const UIDef::Chara chara = scroll ? scroll->SelectChara() : SelectedCharacter_;
  SaveDataManager* store = SaveDataManager::I();
  // No store, a store that is not open and a character without any backup all lead to the same
  // dialog, and the list is not opened.
  if (!store || !store->IsOpen() || !store->Backups().IsExistAnyBackUp(chara)) {
    DialogSystem::CreateDialog(kNoBackupDialog);
    return;
  }
  // The list gets the continue step as a callback, so a restored episode starts through HandOver
  // like Continue does, without passing MayStart again.
  if (auto* list = GetDeepChildComponent<UITitleEpisodeLoadList>("RootPanel/EpLoadList"))
    list->Open(chara, [this] { StartGameContinue(); });
}

void TitleSystem::CheckBackTopAndroid() {
  const Animator* top = titleStartAnim_.Get();
  // Only these two states of the title top let the back key quit. After PushTitleTop has played
  // "TitleStartOut" the check fails, and the back buttons answer the key instead.
  if (!top || !(AnimatorExtension::IsName(*top, "TitleStartIn", 0) ||
                AnimatorExtension::IsName(*top, "TitleStartDefault", 0)))
    return;
  if (!IsNoActiveDialog() || !IsBackKeyDown()) return;
  GetNode().GetWorld().RequestQuit();
}

// Looks at the latest dialog only; one that still exists but is no longer active does not block
// the back key.
bool TitleSystem::IsNoActiveDialog() {
  const DialogController* d = DialogSystem::GetLatestDialogController();
  return !d || !d->isActive;
}

}  // namespace virir
