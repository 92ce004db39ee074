/*
 * Keeps four slots, each with a button, its animator, an action flag and a sound, found once in
 * OnCreate and indexed by the value of ButtonType. SetAction gives each button its press and turns
 * its node on or off, while setVisible works on the images alone, so the two kinds of hiding do
 * not disturb each other's state. OnUpdate handles the back key first, then follows changes in the
 * tutorial and fade states, and last refreshes the message mark.
 */
#include "ui/corner_button.h"

#include "core/asset_bundle_manager.h"
#include "core/find_service.h"
#include "core/world_local.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "flow/fade_manager.h"
#include "flow/resource_manager.h"
#include "flow/scene_man.h"
#include "presentation/sound/sound_man.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_system.h"
#include "ui/i_tutorial_controller.h"
#include "ui/ui_button.h"
#include "ui/ui_man.h"
#include "ui/ui_root_canvas_initializer.h"

namespace virir {

namespace {

constexpr std::string_view kCommonCanvas = "CommonCanvas";
constexpr std::string_view kScenarioIcon = "T_Mapparts_status00";
constexpr std::string_view kEtcIcon = "T_Mapparts_status01";

// One handle per world, so a new world does not see the buttons of an earlier one.
Handle<CornerButton>& Registered() {
  static WorldLocal<Handle<CornerButton>> instance;
  return instance.Get();
}

// The newest open dialog shows, or acted on the key in this frame: the back key is its own.
bool DialogHasBackKey() {
  const DialogController* latest = DialogSystem::GetLatestDialogController();
  return (latest && latest->isActive) || DialogSystem::IsBackKeyTaken();
}

// Tries the resource manager first and falls back to the asset bundle's "Textures/UI/" folder; the
// result is null when neither has the sprite.
std::shared_ptr<const Sprite> IconSprite(std::string_view name) {
  if (auto sprite = ResourceManager::GetSprite(name)) return sprite;
  return AB::AssetBundleManager::LoadAsset<Sprite>("Textures/UI/" + std::string(name));
}

UiImage* ImageOf(const UIButton* button) {
  return button ? button->GetNode().Get<UiImage>() : nullptr;
}

}  // namespace

CornerButton* CornerButton::Ins() { return Registered().Get(); }

void CornerButton::OnCreate() {
  auto* root = GetNode().GetInParent<GUIUtil::UIRootCanvasInitializer>();
  if (root && root->GetNode().Name() == kCommonCanvas) Registered().Reset(this);
  // A repeated call must stop here, because the set-up below ends in ClearAction and would drop
  // the actions of the current screen.
  if (IsEndInit_) return;
  for (size_t i = 0; i < corners_.size(); ++i) {
    // A missing UIButton is added to the named child, whereas the animator is optional and only
    // looked up.
    corners_[i].button.Reset(AddDeepChildComponentIfNothing<UIButton>(kNames[i]));
    corners_[i].anim.Reset(GetSafeDeepChildComponent<Animator>(kNames[i]));
  }
  IsEndInit_ = true;
  // Has to follow the loop, since it works through the button handles; it hides all four until a
  // screen sets its actions.
  ClearAction();
  MsgIcon_.Reset(GetSafeDeepChildComponent<UiImage>("Btn_Mes/ExIcon"));
}

void CornerButton::OnStart() {
  // Seeds the flag with the present state, so that OnUpdate reacts only to later changes.
  isLocalFlagIsTutorial = IsTutorialDescription();
  setVisible(!isLocalFlagIsTutorial);
}

void CornerButton::OnUpdate() {
  CheckBackButton();
  if (const bool description = IsTutorialDescription(); description != isLocalFlagIsTutorial) {
    isLocalFlagIsTutorial = description;
    setVisible(!description);
  }
  // Also where a screen had locked a button itself: the end of a fade makes all four pressable.
  const bool lock = IsFadeOrSceneChange();
  // Acts on a change only, so a lock that a screen sets with setButtonLock holds until the next
  // fade or scene change starts or ends.
  if (lock != isLockButton_) {
    setButtonsLock(lock);
    isLockButton_ = lock;
  }
  UpdateMessageIcon();
}

void CornerButton::SetAction(Action back, Action log, Action msg, Action home) {
  // The order must match ButtonType: Back 0, Log 1, Msg 2, Home 3.
  Action actions[] = {std::move(back), std::move(log), std::move(msg), std::move(home)};
  for (size_t i = 0; i < corners_.size(); ++i) {
    Corner& c = corners_[i];
    // Read before the function is moved into the press below, which would leave nothing to test.
    // It is recorded even when the button itself was not found.
    c.has_action = bool(actions[i]);
    UIButton* button = c.button.Get();
    if (!button) continue;
    // The sound is the one set now, not at the press.
    // Played so that a pause does not cut it: the buttons work over the pause menus.
    button->SetupAction([action = std::move(actions[i]), se = c.se] {
      if (action) action();
      SoundMan::RequestNonPausableSE(se, nullptr);
    });
    button->GetNode().SetActive(c.has_action);
    // The hit area goes with the picture: after a hiding, a new action makes both usable again.
    Show(*button, c.has_action);
  }
}

void CornerButton::SetActive(bool active) {
  // With actions on back and home only, true activates those two nodes and leaves log and messages
  // off.
  for (Corner& c : corners_)
    if (UIButton* button = c.button.Get()) button->GetNode().SetActive(active && c.has_action);
}

void CornerButton::setVisible(bool value) {
  for (Corner& c : corners_)
    if (UIButton* button = c.button.Get()) Show(*button, value);
}

void CornerButton::Show(UIButton& button, bool value) {
  if (UiImage* image = ImageOf(&button)) image->SetEnabled(value);
  // The touch area is a separate child image; left enabled, it could still catch touches for a
  // hidden picture.
  if (UiImage* target = button.GetSafeDeepChildComponent<UiImage>("RaycastTarget"))
    target->SetEnabled(value);
}

bool CornerButton::IsShown(ButtonType type) const {
  const UIButton* button = At(type).button.Get();
  if (!button || !button->GetNode().ActiveInTree()) return false;
  // A button without an image counts as shown here, while CheckInteractive requires an enabled
  // image.
  const UiImage* image = ImageOf(button);
  return !image || image->Enabled();
}

void CornerButton::setButtonsLock(bool isLock) {
  for (Corner& c : corners_)
    if (UIButton* button = c.button.Get()) button->SetInteractive(!isLock);
}

void CornerButton::setButtonLock(ButtonType type, bool isLock) {
  // The value indexes the array directly, so anything outside 0 to 3 is turned away first.
  if (int(type) < 0 || size_t(type) >= corners_.size()) return;
  if (UIButton* button = At(type).button.Get()) button->SetInteractive(!isLock);
}

void CornerButton::SetButtonSE(SE back, SE log, SE msg, SE home) {
  const SE ses[] = {back, log, msg, home};
  for (size_t i = 0; i < corners_.size(); ++i) corners_[i].se = ses[i];
}

UIButton* CornerButton::Button(ButtonType type) const {
  if (int(type) < 0 || size_t(type) >= corners_.size()) return nullptr;
  return At(type).button.Get();
}

bool CornerButton::CheckInteractive(ButtonType type) const {
  const UIButton* button = Button(type);
  if (!button || !button->IsInteractive() || !button->GetNode().ActiveInTree()) return false;
  const UiImage* image = ImageOf(button);
  if (!image || !image->Enabled()) return false;
  const Animator* anim = At(type).anim.Get();
  // The animator is asked only if it has a layer 0; a button without an animator is judged by the
  // earlier tests alone.
  return !(anim && anim->LayerCount() > 0 && anim->CurrentState(0).IsName("Disabled"));
}

void CornerButton::CheckBackButton() {
  if (!GetNode().GetWorld().GetInput().Back()) return;
  // The fade is asked for directly because the lock that follows from it is applied only later in
  // OnUpdate; in the first frame of a fade the buttons still look pressable.
  if (IsFadeOrSceneChange() || FadeManager::IsFade() || DialogHasBackKey()) return;
  // The order is the priority: with back hidden and home and log usable, home is pressed. Messages
  // is never pressed by the key.
  for (ButtonType type : {ButtonType::Back, ButtonType::Home, ButtonType::Log}) {
    if (!CheckInteractive(type)) continue;
    Button(type)->Action();
    return;
  }
}

void CornerButton::UpdateMessageIcon() {
  const UIButton* msg = Button(ButtonType::Msg);
  UiImage* icon = MsgIcon_.Get();
  // While the messages button is off, the mark is left as it is; it lies below that button and
  // goes with it.
  if (!msg || !icon || !msg->GetNode().ActiveInTree()) return;
  // The node stays active and only the image is switched, so showing and hiding the mark go
  // through one flag.
  icon->GetNode().SetActive(true);
  if (!ScenarioIconSprite_) ScenarioIconSprite_ = IconSprite(kScenarioIcon);
  if (!EtcIconSprite_) EtcIconSprite_ = IconSprite(kEtcIcon);
  const bool pressable = CheckInteractive(ButtonType::Msg);
  // A scenario message wins when both kinds wait; if the button cannot be pressed, neither mark
  // shows.
  if (pressable && UIMan::IsScenarioMessage()) {
    icon->SetSprite(ScenarioIconSprite_);
    icon->SetEnabled(true);
  } else if (pressable && UIMan::IsMessage()) {
    icon->SetSprite(EtcIconSprite_);
    icon->SetEnabled(true);
  } else {
    icon->SetEnabled(false);
  }
}

bool CornerButton::IsFadeOrSceneChange() {
  const FadeManager* fade = FadeManager::Ins();
  const SceneMan* scenes = SceneMan::Ins();
  // A manager that does not exist counts as idle.
  return (fade && fade->IsFadeActive()) || (scenes && scenes->IsSceneChange());
}

bool CornerButton::IsTutorialDescription() {
  const ITutorialController* tutorial = FindService<ITutorialController>();
  return tutorial && tutorial->IsDescription();
}

}  // namespace virir
