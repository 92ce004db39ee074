#pragma once
// The four buttons in the corners of the common screen, kept across every scene: back, log,
// messages and home. They do nothing of their own: each screen gives them their actions when it
// becomes current, and a button without an action is hidden. On top of that the back key presses
// the first usable of back, home and log; the buttons hide while the tutorial shows a description,
// stop answering while a fade or a scene change runs, and the messages button shows a small mark
// while a conversation waits for the player.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "presentation/sound/sound_define.h"

#include <array>
#include <functional>
#include <memory>

namespace virir {

class Animator;
class UIButton;
class UiImage;
struct Sprite;

class CornerButton : public NodeComponent {
 public:
  enum class ButtonType : int { Back = 0, Log = 1, Msg = 2, Home = 3 };
  using Action = std::function<void()>;
  using SE = SoundDefine::SEList;

  static void Describe(Fields<CornerButton>&) {}

  /// The copy under the common canvas; copies under other canvases do not register.
  static CornerButton* Ins();

  /// Each button with an action is shown and pressable; a press runs the action, then plays the
  /// button's sound. A button without one is hidden.
  void SetAction(Action back, Action log, Action msg, Action home);
  void ClearAction() { SetAction(nullptr, nullptr, nullptr, nullptr); }
  /// True shows the buttons that have actions; false hides all four. Actions stay.
  void SetActive(bool active);
  /// Shows or hides the four pictures (and their touch areas); the nodes stay active.
  void setVisible(bool value);
  void setButtonsLock(bool isLock);
  void setButtonLock(ButtonType button, bool isLock);
  /// The sounds that later SetAction calls use.
  void SetButtonSE(SE back, SE log, SE msg, SE home);

  /// Pressable now: interactable, shown, and not in its disabled look.
  bool CheckInteractive(ButtonType button) const;
  UIButton* Button(ButtonType button) const;
  bool HasAction(ButtonType button) const { return At(button).has_action; }
  /// On screen now: it has an action and its picture is not hidden.
  bool IsShown(ButtonType button) const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  /// The picture and its hit area together.
  static void Show(UIButton& button, bool value);
  struct Corner {
    Handle<UIButton> button;
    Handle<Animator> anim;
    bool has_action = false;
    SE se = SE::UI_MENUBEEP;  // unless SetButtonSE changes it
  };
  static constexpr std::array<const char*, 4> kNames = {"Btn_Back", "Btn_Log", "Btn_Mes",
                                                        "Btn_Home"};

  Corner& At(ButtonType b) { return corners_[size_t(b)]; }
  const Corner& At(ButtonType b) const { return corners_[size_t(b)]; }
  void CheckBackButton();
  void UpdateMessageIcon();
  static bool IsFadeOrSceneChange();
  static bool IsTutorialDescription();

  std::array<Corner, 4> corners_;
  bool IsEndInit_ = false;
  bool isLocalFlagIsTutorial = false;
  Handle<UiImage> MsgIcon_;
  std::shared_ptr<const Sprite> ScenarioIconSprite_, EtcIconSprite_;
  bool isLockButton_ = false;
};

}  // namespace virir
