/*
 * Carries out the Adventure scene's screen changes: it swaps and cross-fades backgrounds and hands
 * portraits, pictures, choices and shop lists to child widgets. OnStart looks those widgets up,
 * and later calls test each handle first, so an absent widget makes the call do nothing or return
 * a default. Background ids go through MapBGId before they are compared or stored, so bgId_ holds
 * the mapped form. The tone in bgDirection_ outlives any one background and is shared with the
 * portrait. The menu pauses the scene, and its back log and settings resume it only when the
 * corner button closes them.
 */
#include "adventure/adventure_system.h"

#include "adventure/adv_event_controller.h"
#include "adventure/ui_adventure_mini_window.h"
#include "adventure/ui_adventure_name_input.h"
#include "adventure/ui_adventure_text_area.h"
#include "core/asset_bundle_manager.h"
#include "engine/assets/assets.h"
#include "engine/render/presenter.h"
#include "engine/ui/group.h"
#include "engine/ui/ui_image.h"
#include "flow/group_fade.h"
#include "flow/non_pause_object.h"
#include "flow/pause_manager.h"
#include "flow/resource_manager.h"
#include "presentation/sound/sound_man.h"
#include "progress/visit_table_man.h"
#include "ui/back_log_manager.h"
#include "ui/corner_button.h"
#include "ui/dialog_system.h"
#include "ui/set_native_resolution.h"
#include "ui/ui_man.h"
#include "ui/ui_root_canvas_initializer.h"

namespace virir {

namespace {
constexpr std::string_view kSettingsTemplate = "Prefabs/UI/SettingsUI_Multi";
// A background faded out by a cross-fade stays this long after its fade before it goes.
constexpr float kCrossFadeLinger = 1;

// substr cuts at the end of s, so an id shorter than the prefix compares unequal instead of
// reading past its end.
bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
}  // namespace

// Makes testid and testtime settable by name and crosstest callable by name, so a cross-fade can
// be tried without a script row.
void AdventureSystem::Describe(Fields<AdventureSystem>& f) {
  f.Field("testid", &AdventureSystem::testid).Field("testtime", &AdventureSystem::testtime);
  f.Handler("crosstest", &AdventureSystem::crosstest);
}

void AdventureSystem::OnStart() {
  bgId_.clear();
  miniWindow_.Reset(GetSafeDeepChildComponent<UIAdventureMiniWindow>("RootPanel/2DMiniWindow"));
  textArea_.Reset(GetSafeDeepChildComponent<UIAdventureTextArea>("RootPanel/TextAreaPanel"));
  selectItem_.Reset(GetSafeDeepChildComponent<UIAdventureSelectItem>("RootPanel/SelectAnswers"));
  shopDialog_.Reset(GetSafeDeepChildComponent<UIAdventureShopDialog>("RootPanel/Dialog_Shop0"));
  // Both lists stay hidden until asked for: CreateChoicesUI shows the first, DispShopUI the
  // second.
  if (selectItem_) selectItem_->GetNode().SetActive(false);
  if (shopDialog_) shopDialog_->GetNode().SetActive(false);
}

void AdventureSystem::AddController(AdvEventController* controller) {
  AdvEventController_.Reset(controller);
}

void AdventureSystem::OnDestroy() {
  World& world = GetNode().GetWorld();
  if (Node* panel = settingInstance_.Get()) world.Destroy(panel);
  // The scene's backgrounds, portraits and pictures go with it.
  if (Assets* store = Assets::Of(world)) store->ReleaseUnused();
}

// A gallery visit with a requested id gets the morning room whatever the time of day, and so does
// a run without a MainSystem. At Night bg_00 becomes bg_00_2. A time zone outside the three gives
// an empty id, which SetBGTexture takes as no background and SetBGCrossFade ignores.
std::string AdventureSystem::MapBGId(const std::string& id) {
  if (id != "bg_00") return id;
  const VisitTableMan* visit = VisitTableMan::Ins();
  if (UIMan::IsGalleryVisit() && visit && !visit->NowRequestPreID().empty()) return "bg_00_0";
  const MainSystem* main = MainSystem::Ins();
  switch (main ? main->TimeZoneNow() : TimeZone::Morning) {
    case TimeZone::Morning:
      return "bg_00_0";
    case TimeZone::Afternoon:
      return "bg_00_1";
    case TimeZone::Night:
      return "bg_00_2";
    default:
      return "";
  }
}

// An empty id removes the background. Because the mapped ids are compared, bg_00 asked for twice
// in the afternoon keeps its node, while asking again at night replaces bg_00_1 with bg_00_2.
void AdventureSystem::SetBGTexture(const std::string& rawId) {
  const std::string id = MapBGId(rawId);
  if (id == bgId_) return;
  if (Node* old = bgObj_.Get()) GetNode().GetWorld().Destroy(old);
  bgObj_.Reset(nullptr);
  bgId_ = id;
  if (id.empty()) return;
  bgObj_.Reset(MakeBackground(id));
}

std::string AdventureSystem::BackgroundSprite(const std::string& id) {
  // These ids have a prefab of their own. MakeBackground makes the same test, so a new kind of
  // template id has to be added in both places.
  if (StartsWith(id, "ID_") || id == "WhiteOutFrame" || id == "blackOutFrame") return "";
  if (StartsWith(id, "bg_")) return "Textures/Images/BG/" + id;
  if (StartsWith(id, "ses")) return "Textures/Images/Photo/" + id;
  return "";
}

void AdventureSystem::DecodeBGAhead(const std::string& rawId) {
  const std::string id = MapBGId(rawId);
  // The id is remembered even when nothing gets decoded below, so repeated requests for the same
  // background end here.
  if (id == aheadBgId_) return;
  // Passed by without being shown: its pixels would wait in memory for nothing.
  if (aheadBg_ && aheadBgId_ != bgId_) aheadBg_->DropPixels();
  // If bg_01 was decoded ahead and is now showing, only this reference goes and its pixels are
  // left alone. Had another background been showing, they would have been dropped above.
  aheadBg_.reset();
  aheadBgId_ = id;
  World& world = GetNode().GetWorld();
  Assets* store = Assets::Of(world);
  const Presenter* presenter = Presenter::Of(world);
  const std::string path = BackgroundSprite(id);
  if (!store || !presenter || !presenter->Wanted() || path.empty()) return;
  const std::shared_ptr<const Sprite> sprite = AB::AssetBundleManager::LoadAsset<Sprite>(path);
  if (!sprite || !sprite->texture || presenter->IsUp(*sprite->texture)) return;
  store->DecodeAhead(*sprite->texture);
  // Kept so that the next request for a different id can drop these pixels if the picture was
  // never shown.
  aheadBg_ = sprite->texture;
}

// Builds the node for a mapped id and returns null when its prefab gives none. It leaves bgObj_
// and bgId_ to the callers, since a cross-fade has two backgrounds alive at once.
Node* AdventureSystem::MakeBackground(const std::string& id) {
  Node* parent = &GetNode();
  if (auto* root = GetNode().Get<GUIUtil::UIRootCanvasInitializer>(); root && root->RootPanel())
    parent = &root->RootPanel()->GetNode();
  else if (Node* panel = GetDeepChildObject("RootPanel"))
    parent = panel;
  Node* bg = nullptr;
  if (StartsWith(id, "ID_") || id == "WhiteOutFrame" || id == "blackOutFrame") {
    bg = CreateFromResources("Prefabs/Images/BG/" + id, parent, false);
  } else {
    // An id with no known prefix still gets this node, with the image left as the prefab has it.
    bg = CreateFromResources("Prefabs/Images/BG/BGTexture", parent, false);
    const std::string sprite = BackgroundSprite(id);
    if (auto* image = bg ? bg->Get<UiImage>() : nullptr; image && !sprite.empty())
      image->SetSprite(AB::AssetBundleManager::LoadAsset<Sprite>(sprite));
  }
  if (!bg) return nullptr;
  bg->SetName(id);
  // During a cross-fade the old background is still there, so the new one lands behind it and
  // appears as the old one fades.
  bg->SetAsFirstSibling();  // behind everything else
  auto* fill = bg->Get<app::SetNativeResolution>();
  if (!fill) fill = bg->Add<app::SetNativeResolution>();
  fill->SetAffectsToChildren(true);
  fill->SetForceFill(true);
  fill->Fill();
  return bg;
}

void AdventureSystem::SetBGDirection(AdventureEventMan::BGDirection direction) {
  if (direction == AdventureEventMan::BGDirection::Num) return;
  // Stored before the background is looked up, so the tone is kept for the portrait even when no
  // background is showing.
  bgDirection_ = direction;
  Node* bg = bgObj_.Get();
  if (!bg) return;
  std::vector<UiImage*> images;
  bg->GetAllInChildren(images, true);
  for (UiImage* i : images) i->SetSepia(direction == AdventureEventMan::BGDirection::Sepia);
}

void AdventureSystem::SetBGCrossFade(const std::string& rawId, float seconds) {
  // Compared once mapped, so that a fade to the room while the room shows keeps it.
  const std::string id = MapBGId(rawId);
  // An empty id leaves the current background up, where SetBGTexture would remove it.
  if (id.empty() || id == bgId_) return;
  World& world = GetNode().GetWorld();
  if (Node* old = bgObj_.Get()) {
    // GroupFade is paired with a Group on the same node, so one is added where the prefab has
    // none; the new background below gets the same treatment.
    if (!old->Get<Group>()) old->Add<Group>();
    auto* fade = old->Add<GroupFade>();
    fade->SetType(GroupFade::FadeType::Out);
    fade->SetLifeTime(seconds);
    fade->Run();
    // With a fade of 2 seconds the old node is destroyed after 3. bgObj_ lets go of it below, so a
    // later change of background cannot reach it and cut the fade short.
    world.Destroy(old, seconds + kCrossFadeLinger);
  }
  // The old background fades on its own; only the new one is made here.
  bgObj_.Reset(nullptr);
  bgId_ = id;
  Node* bg = MakeBackground(id);
  bgObj_.Reset(bg);
  if (!bg) return;
  if (!bg->Get<Group>()) bg->Add<Group>();
  auto* fade = bg->Add<GroupFade>();
  fade->SetType(GroupFade::FadeType::In);
  fade->SetLifeTime(seconds);
  fade->Run();
}

void AdventureSystem::SetNPCTexture(const std::string& id,
                                    AdventureEventMan::NPCDirection direction) {
  if (!textArea_) return;
  textArea_->SetNpcTexture(id, direction);
  // The tone follows the picture, so a portrait that enters during a sepia scene is given sepia as
  // well.
  textArea_->SetNpcBGDirection(bgDirection_);
}

// SetBGDirection changes only the background's images; this passes the stored tone on to the
// portrait without changing its picture.
void AdventureSystem::SetBGDirectionNPCTexture() {
  if (textArea_) textArea_->SetNpcBGDirection(bgDirection_);
}

void AdventureSystem::Set2DMiniWindow(const std::string& id,
                                      AdventureEventMan::WindowDirection direction) {
  if (miniWindow_) miniWindow_->SetWindow(id, direction);
}

bool AdventureSystem::IsInMiniWindow() const { return miniWindow_ && miniWindow_->IsInWindow(); }

void AdventureSystem::CreateChoicesUI(const std::string& title,
                                      std::span<const ChoicesPair> choices) {
  if (!selectItem_) return;
  selectItem_->GetNode().SetActive(true);
  selectItem_->CreateChoicesUI(title, choices);
}

std::string AdventureSystem::LastChoice() const {
  return selectItem_ ? selectItem_->LastChoice() : std::string();
}

void AdventureSystem::SetLastChoice(std::string id) {
  if (selectItem_) selectItem_->SetLastChoice(std::move(id));
}

bool AdventureSystem::IsChoiceComplete() const { return selectItem_ && selectItem_->IsChoice(); }

void AdventureSystem::CreateCafeteriaShopUI() {
  DispShopUI(true);
  if (shopDialog_) shopDialog_->CreateCafeteriaShopUI();
}

void AdventureSystem::CreateGeneralShopUI() {
  DispShopUI(true);
  if (shopDialog_) shopDialog_->CreateGeneralShopUI();
}

void AdventureSystem::DispShopUI(bool flag) {
  if (shopDialog_) shopDialog_->GetNode().SetActive(flag);
}

void AdventureSystem::ShopUIReset() {
  if (shopDialog_) shopDialog_->SetButtonEnabled(true);
}

std::optional<UIAdventureShopDialog::Item> AdventureSystem::SelectedItem() const {
  return shopDialog_ ? shopDialog_->SelectItem() : std::nullopt;
}

// A scene without the dialog also counts as closed, so code waiting for the player to leave the
// list does not wait forever.
bool AdventureSystem::IsBackButton() const {
  return !shopDialog_ || !shopDialog_->GetNode().ActiveSelf();
}

// Replaces any dialog still open and hides the corner button, which stays hidden until
// CloseNameDialog shows it again.
void AdventureSystem::SetNameDialog() {
  if (Node* old = nameUIObject_.Get()) GetNode().GetWorld().Destroy(old);
  nameUIObject_.Reset(CreateFromResources("Prefabs/UI/NameDialogUI", &GetNode(), false));
  if (Node* dialog = nameUIObject_.Get())
    if (auto* input = dialog->Get<UIAdventureNameInput>()) input->Run();
  if (CornerButton* corner = CornerButton::Ins()) corner->setVisible(false);
}

void AdventureSystem::CloseNameDialog() {
  if (Node* dialog = nameUIObject_.Get()) GetNode().GetWorld().Destroy(dialog);
  nameUIObject_.Reset(nullptr);
  if (CornerButton* corner = CornerButton::Ins()) corner->setVisible(true);
}

// Opens the menu and pauses the scene. The settings panel is made on the first tap, kept inactive
// and reused on later ones.
void AdventureSystem::OnTapMenu() {
  // Made before the pause, and marked so that it keeps working while the scene stands still.
  if (!settingInstance_) {
    if (Node* panel = CreateFromResources(kSettingsTemplate, &GetNode(), false)) {
      panel->SetActive(false);
      if (!panel->Get<NonPauseObject>()) panel->Add<NonPauseObject>();
      settingInstance_.Reset(panel);
    }
  }
  // The scene stays paused while the log is up. The corner button's first action is borrowed to
  // close it, and ResumeToMenu then puts the menu action back.
  const auto backLog = [this] {
    if (BackLogManager* log = BackLogManager::Ins()) log->SetDisp(true, false);
    if (CornerButton* corner = CornerButton::Ins())
      corner->SetAction(
          [this] {
            if (BackLogManager* log = BackLogManager::Ins()) log->SetDisp(false, false);
            ResumeToMenu();
          },
          nullptr, nullptr, nullptr);
  };
  const auto settings = [this] {
    if (Node* panel = settingInstance_.Get()) panel->SetActive(true);
    if (CornerButton* corner = CornerButton::Ins())
      corner->SetAction(
          [this] {
            if (Node* panel = settingInstance_.Get()) panel->SetActive(false);
            ResumeToMenu();
          },
          nullptr, nullptr, nullptr);
  };
  const auto resume = [] { PauseManager::Resume(); };
  const VisitTableMan* visit = VisitTableMan::Ins();
  // A gallery replay gets a dialog whose third entry ends the visit; in normal play that entry has
  // no action. The callbacks are matched to entries by position, so their order matters.
  if (visit && visit->IsPlayGallery())
    DialogSystem::CreateDialog(
        "dia_1401", {backLog, settings, [this] { ForceFinishGalleryVisitation(); }, resume});
  else
    DialogSystem::CreateDialog("dia_1500", {backLog, settings, nullptr, resume});
  PauseManager::Pause();
}

// Undoes what the back log and settings did: it ends the pause and clears the closing action from
// the first slot, with the menu in the second.
void AdventureSystem::ResumeToMenu() {
  PauseManager::Resume();
  if (CornerButton* corner = CornerButton::Ins())
    corner->SetAction(
        nullptr, [this] { OnTapMenu(); }, nullptr, nullptr);
}

// Ends the pause first, then stops the sound and clears the pending telephone request, so that no
// call follows the abandoned visit. The controller from AddController jumps to the end last, once
// the flags and the cancelled visit are in place.
void AdventureSystem::ForceFinishGalleryVisitation() {
  PauseManager::Resume();
  SoundMan::StopAll();
  UIMan::SetIsForceEndGalleryVisit(true);
  UIMan::Static().IsRequestTelephoneFromVisit = false;
  UIMan::Static().RequestTelephoneFromVisitID.clear();
  if (VisitTableMan* visit = VisitTableMan::Ins()) visit->GalleryCancel();
  if (AdvEventController* player = AdvEventController_.Get()) player->GotoLast();
}

}  // namespace virir
