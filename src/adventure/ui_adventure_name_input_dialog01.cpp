/*
 * Shows both names in one line and turns OK, Cancel or the back key into one of the two callbacks
 * given to the latest OpenDialog. The cancel button and the back key share Cancel, so both play
 * the same sound and close in the same way.
 */
#include "adventure/ui_adventure_name_input_dialog01.h"

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "presentation/sound/sound_man.h"
#include "ui/localization.h"
#include "ui/text_replace.h"

namespace virir {

void UIAdventureNameInputDialog01::OnCreate() {
  animator_.Reset(GetSafeDeepChildComponent<Animator>("Window"));
  text_.Reset(GetSafeDeepChildComponent<Text>("Window/Text_Null/Text_Name"));
  buttonOk_.Reset(GetSafeDeepChildComponent<Button>("Window/ButtonSet_0/DialogButton0_OK"));
  buttonCancel_.Reset(GetSafeDeepChildComponent<Button>("Window/ButtonSet_0/DialogButton0_Cancel"));
}

void UIAdventureNameInputDialog01::OpenDialog(const std::string& familyName,
                                              const std::string& firstName,
                                              std::function<void()> ok,
                                              std::function<void()> cancel) {
  if (animator_) animator_->SetTrigger("OpenTrigger");
  okAction_ = std::move(ok);
  cancelAction_ = std::move(cancel);
  if (text_)
    text_->SetText(familyName + " " + firstName + " " +
                   localization::GetInstance().getKey("yxk_cs_UIAdventureNameInputDialog01_san"));
  if (buttonOk_) {
    // The window opens again after each return to the entry. Without this, a second opening would
    // leave two handlers on the button, and one tap would also store the earlier name.
    buttonOk_->on_click.RemoveAll();
    // Captures copies of the names, as the references may be gone by the time of the tap. They are
    // stored before okAction_ runs, so what follows already finds the new name.
    buttonOk_->on_click.Add([this, familyName, firstName] {
      SoundMan::RequestSE(SoundDefine::SEList::UI_OK);
      if (TextReplace* names = TextReplace::Ins()) names->SetPlayerNameFirst(familyName, firstName);
      if (animator_) animator_->SetTrigger("CloseTrigger");
      if (okAction_) okAction_();
    });
  }
  if (buttonCancel_) {
    buttonCancel_->on_click.RemoveAll();
    buttonCancel_->on_click.Add([this] { Cancel(); });
  }
}

void UIAdventureNameInputDialog01::Cancel() {
  SoundMan::RequestSE(SoundDefine::SEList::UI_MENUBEEP);
  if (animator_) animator_->SetTrigger("CloseTrigger");
  if (cancelAction_) cancelAction_();
}

void UIAdventureNameInputDialog01::OnUpdate() {
  if (GetNode().GetWorld().GetInput().Back()) Cancel();
}

}  // namespace virir
