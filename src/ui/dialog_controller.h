#pragma once
// The window of one dialog layout. The dialog layer holds one of each as a template child; the
// dialog system fills one from a table row, opens it and stacks it, and copies it when its layout
// is already on screen. The window finds its parts by fixed child paths, shows the row's texts with
// their tags expanded, runs the caller's callback when a button is pressed, plays the button's
// sound, answers the back key when it is the newest window, and closes.

#include "core/node_component.h"
#include "engine/anim/animator.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "presentation/sound/sound_define.h"
#include "ui/dialog_types.h"

#include <span>
#include <string>
#include <string_view>

namespace virir {

class DialogController : public NodeComponent {
 public:
  static void Describe(Fields<DialogController>& f);

  DialogType currentType() const { return curretType_; }
  bool isActive = false;
  bool isClone = false;

  /// Finds the parts of the layout and connects the buttons. Once per window and once per copy.
  void InitGetComponent();
  /// Fills the window from a row, the callbacks, the main text's arguments and the picture
  /// named by the caller for a "変動" row.
  void SetData(const DialogMessageData& row, DialogButtonEvents events,
               std::span<const std::string> args, std::string_view imageID);
  void Open();
  void Close();

  /// The sounds of the three buttons and of cancel for the dialog now shown; a fill resets them.
  void SetButtonSE(SoundDefine::SEList btn0, SoundDefine::SEList btn1, SoundDefine::SEList btn2,
                   SoundDefine::SEList btnC);
  /// Shows or hides the key icon, where the layout has one.
  void SetKey(bool isKey);
  static bool IsBackCancel(const DialogMessageData& row) {
    return DialogTypes::IsBackCancel(row.useType);
  }

  void OnClickBtn0();
  void OnClickBtn1();
  void OnClickBtn2();
  void OnClickCancel();
  /// The label that a table writes for the button of the back key.
  static constexpr std::string_view kCancelLabel = "Cancel";

  /// Presses the first of the three buttons whose label the table wrote as `text` and that can be
  /// pressed; false when none does.
  bool CheckButtonText(std::string_view text);

  /// The parts found, for the content tests and screens that adjust a dialog.
  Text* TitleText() const;
  Text* MainText() const;
  UiImage* Picture() const;
  Button* ButtonAt(int i) const;
  Text* ButtonLabel(int i) const;
  Button* CloseButton() const;
  Button* BackgroundButton() const;
  Node* LoupeMark() const { return imageLargeIcon_.Get(); }
  Node* KeyIcon() const { return imageKeyIcon_.Get(); }
  /// The window has finished its opening animation (or has none).
  bool IsOpenAnimationEnd();

 protected:
  void OnUpdate() override;

 private:
  // Runs a button: its sound, its callback (before the close, so that a dialog the callback opens
  // lies above this one), then the close.
  void Press(SoundDefine::SEList se, const std::function<void()>& callback);
  bool CanPress(const Button* b) const;
  void SetLabel(int i, const std::string& written);
  void OnClickLoupe();
  Animator* WindowAnimator();

  DialogType curretType_ = DialogType::invaild_;
  DialogButtonEvents events_;
  std::string imageID_;
  bool isLoupe_ = false;

  Handle<Text> title_;
  Handle<Text> mainText_;
  Handle<UiImage> image_;
  Handle<Node> imageLargeIcon_;
  Handle<Node> imageKeyIcon_;
  Handle<ScrollView> scroll_;
  Handle<Button> buttons_[3];
  Handle<Text> labels_[3];
  // Each label as the table wrote it, before it was put into words for the player.
  std::string labelKeys_[3];
  Handle<Button> closeBtn_;
  Handle<Button> btnBGCache_;
  Handle<Animator> animator_;

  // A fill resets them: UI_OK for the three buttons, UI_MENUBEEP for cancel.
  SoundDefine::SEList btn0SE_ = SoundDefine::SEList::UI_OK;
  SoundDefine::SEList btn1SE_ = SoundDefine::SEList::UI_OK;
  SoundDefine::SEList btn2SE_ = SoundDefine::SEList::UI_OK;
  SoundDefine::SEList btnCSE_ = SoundDefine::SEList::UI_MENUBEEP;
};

}  // namespace virir
