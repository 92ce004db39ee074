/*
 * Runs one dialog window through its life: InitGetComponent finds the parts of its layout and
 * wires the clicks, SetData fills them from a table row, Open shows the window, and a press plays
 * a sound, runs its callback and ends in Close. A part that the layout lacks stays an empty
 * handle, which the other methods skip. The back key takes the same path as a click. DialogSystem
 * holds what the windows share: which one is newest, and whether the back key has been used in
 * this frame.
 */
#include "ui/dialog_controller.h"

#include "core/find_service.h"
#include "core/platform_log.h"
#include "core/string_extensions.h"
#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "flow/resource_manager.h"
#include "presentation/sound/sound_man.h"
#include "ui/anim_state_check_dialog.h"
#include "ui/dialog_system.h"
#include "ui/i_item_picture_viewer.h"
#include "ui/localization.h"
#include "ui/text_replace.h"
#include "ui/ui_button.h"

#include <array>
#include <stdexcept>

namespace virir {

namespace {

// Where each layout keeps its parts; an empty path is a part the layout does not have.
struct LayoutPaths {
  std::string_view text;
  std::string_view image;
  // The node shown only when the row asks for the enlarging mark.
  std::string_view loupe;
  // The node that SetKey switches on or off.
  std::string_view key;
  std::string_view scroll;
  // The position decides the handler: entry 0 goes to OnClickBtn0, entry 1 to OnClickBtn1 and
  // entry 2 to OnClickBtn2. Unused places stay empty.
  std::array<std::string_view, 3> buttons;
  // A separate close button, which acts as a cancel.
  std::string_view close;
  float fontSize = 0;  // set on the main text when not 0
};

// Set 0 holds an OK and a cancel button, set 1 a single OK. The layouts below differ mostly in
// which set they pair with which text area.
constexpr std::string_view kOk0 = "Window/ButtonSet_0/DialogButton0_OK";
constexpr std::string_view kCancel0 = "Window/ButtonSet_0/DialogButton0_Cancel";
constexpr std::string_view kOk1 = "Window/ButtonSet_1/DialogButton1_OK";
constexpr std::string_view kClose = "Window/CloseBtn";

// Maps a type to the child paths of its parts. The values are positional, in the order of the
// struct's fields, so a new field has to go at the end or be added to each case.
LayoutPaths PathsOf(DialogType type) {
  using T = DialogType;
  switch (type) {
    case T::Type00:
      return {"Window/TextAreaSet_0/Text_0",
              "Window/TextAreaSet_0/Image",
              {},
              "Window/TextAreaSet_0/Image/Icon_Ex",
              {},
              {kOk0, kCancel0, {}},
              {}};
    case T::Type01:
      return {"Window/TextAreaSet_0/Text_0",
              "Window/TextAreaSet_0/Image",
              "Window/TextAreaSet_0/Image/IconBG",
              "Window/TextAreaSet_0/Image/Icon_Ex",
              {},
              {kOk1, {}, {}},
              {}};
    case T::Type02:
      return {"Window/TextAreaSet_2/Text_0",
              "Window/TextAreaSet_2/Image",
              {},
              {},
              {},
              {kOk0, kCancel0, {}},
              {}};
    case T::Type03:
      return {"Window/TextAreaSet_2/Text_0",
              "Window/TextAreaSet_2/Image",
              {},
              {},
              {},
              {kOk1, {}, {}},
              {}};
    case T::Type10:
    case T::Type12:
      return {"Window/TextAreaSet_1/Text_1", {}, {}, {}, {}, {kOk0, kCancel0, {}}, {}};
    case T::Type11:
    case T::Type13:
      return {"Window/TextAreaSet_1/Text_1", {}, {}, {}, {}, {kOk1, {}, {}}, {}};
    case T::Type20:
      return {"Window/TextAreaSet_3/Text_3", {}, {}, {}, {}, {}, kClose};
    case T::Type30:
      return {"Window/TextAreaSet_4/List/Text_4",
              {},
              {},
              {},
              "Window/TextAreaSet_4",
              {kOk0, kCancel0, {}},
              {},
              46};
    // Same text area as Type30, but fontSize is left at 0, so the text keeps the size its template
    // gives it.
    case T::Type31:
      return {"Window/TextAreaSet_4/List/Text_4",
              {},
              {},
              {},
              "Window/TextAreaSet_4",
              {kOk1, {}, {}},
              {}};
    case T::Type40:
    case T::Type41:
      return {"Window/TextAreaSet_5/Text_5",
              {},
              {},
              {},
              {},
              {"Window/ButtonSet_2/DialogButton2_T0", "Window/ButtonSet_2/DialogButton2_T1", {}},
              type == T::Type41 ? kClose : std::string_view()};
    // The pair shares everything but the close button: Type51 gets kClose, Type50 an empty path.
    // These two have no main text.
    case T::Type50:
    case T::Type51:
      return {{},
              {},
              {},
              {},
              {},
              {"Window/ButtonSet_3/DialogButton3_T0", "Window/ButtonSet_3/DialogButton3_T1", {}},
              type == T::Type51 ? kClose : std::string_view()};
    case T::Type52:
    case T::Type53:
    case T::Type54:
      // Three types in one case: Type54 alone has a main text, Type53 alone a close button, and
      // Type52 neither.
      return {type == T::Type54 ? "Window/TextAreaSet_5/Text_5" : std::string_view(),
              {},
              {},
              {},
              {},
              {"Window/ButtonSet_4/DialogButton4_T0", "Window/ButtonSet_4/DialogButton4_T1",
               "Window/ButtonSet_4/DialogButton4_T3"},
              type == T::Type53 ? kClose : std::string_view()};
    case T::Type60:
      return {"Window/TextAreaSet_6/Text_6", {}, {}, {}, {}, {}, {}};
    case T::invaild_:
      break;
  }
  // A type without a layout gives empty paths throughout, so only the title and the background are
  // still looked up.
  return {};
}

// Dialogs answer while the game is paused, and so do their sounds.
void PlaySE(SoundDefine::SEList se) { SoundMan::RequestNonPausableSE(se, nullptr); }

}  // namespace

void DialogController::Describe(Fields<DialogController>& f) {
  f.Field("_curretType", &DialogController::curretType_);
  f.Handler("OnClickBtn0", &DialogController::OnClickBtn0);
  f.Handler("OnClickBtn1", &DialogController::OnClickBtn1);
  f.Handler("OnClickBtn2", &DialogController::OnClickBtn2);
  f.Handler("OnClickCancel", &DialogController::OnClickCancel);
  // After the screens' own updates: a screen that asks whether a dialog is in front sees the
  // window that is about to take the back key, and so leaves it alone.
  f.Order(1000);
}

// Has to run before SetData, which writes only to the handles found here, and after curretType_
// has its value, since the type selects the paths. Running it again replaces the handles and the
// clicks.
void DialogController::InitGetComponent() {
  title_.Reset(GetSafeDeepChildComponent<Text>("Window/Title/Text00"));
  const LayoutPaths p = PathsOf(curretType_);
  // The empty path is tested first, so that a part the layout does not have is never searched for.
  auto text = [this](std::string_view path) {
    return path.empty() ? nullptr : GetSafeDeepChildComponent<Text>(path);
  };
  auto node = [this](std::string_view path) {
    return path.empty() ? nullptr : GetDeepChildObject(path);
  };
  mainText_.Reset(text(p.text));
  if (Text* t = mainText_.Get(); t && p.fontSize > 0) t->SetFontSize(p.fontSize);
  image_.Reset(p.image.empty() ? nullptr : GetSafeDeepChildComponent<UiImage>(p.image));
  imageLargeIcon_.Reset(node(p.loupe));
  imageKeyIcon_.Reset(node(p.key));
  scroll_.Reset(p.scroll.empty() ? nullptr : GetSafeDeepChildComponent<ScrollView>(p.scroll));
  // Member pointers indexed like the buttons, so the loop can wire button i to its own handler.
  static constexpr void (DialogController::*kClicks[3])() = {&DialogController::OnClickBtn0,
                                                             &DialogController::OnClickBtn1,
                                                             &DialogController::OnClickBtn2};
  for (int i = 0; i < 3; ++i) {
    const std::string_view path = p.buttons[size_t(i)];
    buttons_[i].Reset(path.empty() ? nullptr : GetSafeDeepChildComponent<Button>(path));
    labels_[i].Reset(path.empty() ? nullptr
                                  : GetSafeDeepChildComponent<Text>(std::string(path) + "/Text"));
    // The template's own label goes through SetLabel as well, so that a "Cancel" written there is
    // translated and recorded even if the table row leaves the cell empty.
    if (Text* label = labels_[i].Get()) SetLabel(i, std::string(label->GetText()));
    if (Button* b = buttons_[i].Get()) {
      // Earlier listeners go first; otherwise a second set-up would make one click run the handler
      // twice.
      b->on_click.RemoveAll();
      b->on_click.Add([this, click = kClicks[i]] { (this->*click)(); }, this);
    }
  }
  closeBtn_.Reset(p.close.empty() ? nullptr : GetSafeDeepChildComponent<Button>(p.close));
  if (Button* b = closeBtn_.Get()) {
    b->on_click.RemoveAll();
    b->on_click.Add([this] { OnClickCancel(); }, this);
  }
  // Type60 has no buttons and no close path either, so this method wires no click for it and the
  // window stays until code calls Close.
  btnBGCache_.Reset(curretType_ == DialogType::Type60
                        ? nullptr
                        : GetSafeDeepChildComponent<Button>("BlackPanel"));
  if (Button* b = btnBGCache_.Get()) {
    b->on_click.RemoveAll();
    b->on_click.Add([this] { OnClickCancel(); }, this);
  }
}

void DialogController::SetData(const DialogMessageData& row, DialogButtonEvents events,
                               std::span<const std::string> args, std::string_view imageID) {
  // Taken over whole: callbacks left from an earlier fill are gone even where the new set has
  // none.
  events_ = std::move(events);
  imageID_ = std::string(imageID);
  if (Text* t = title_.Get()) t->SetText(TextReplace::ReplaceStr(row.titleText));
  if (Text* t = mainText_.Get()) {
    // Starts as the row's text, so a throw before the assignment leaves it unformatted instead of
    // empty.
    std::string text = row.mainText;
    try {
      std::vector<StringExtensions::FormatArg> list(args.begin(), args.end());
      text = StringExtensions::Formats(
          row.mainText, std::span<const StringExtensions::FormatArg>(list.data(), list.size()));
    } catch (const std::invalid_argument& e) {
      // The text is shown as written, braces and all, and the table's author hears of it.
      PlatformLogError(DialogSystem::kTablePath + std::string(": ") + row.ID + ": " + e.what());
    }
    // Replacement comes after formatting, so it also reaches words that came in through the
    // arguments.
    t->SetText(TextReplace::ReplaceStr(text));
  }
  if (UiImage* image = image_.Get(); image && row.isUseImage) {
    // The picture named by the row wins; the caller's image serves when the row names none.
    const std::string name = row.orderImage.empty() ? imageID_ : row.orderImage;
    auto sprite = ResourceManager::GetSprite(name);
    if (!sprite)
      PlatformLogError(DialogSystem::kTablePath + std::string(": ") + row.ID + ": no sprite \"" +
                       name + "\"");
    // A missing sprite is still set, as null, so the picture of an earlier fill does not remain.
    image->SetSprite(std::move(sprite));
  }
  SetKey(row.isKey);
  isLoupe_ = row.isLoupe;
  // Set either way, because a reused window may still show the mark from its last row.
  if (Node* mark = imageLargeIcon_.Get()) mark->SetActive(isLoupe_);
  if (UiImage* image = image_.Get()) {
    Node& picture = image->GetNode();
    UIButton* b = picture.Get<UIButton>();
    if (isLoupe_) {
      if (!b) {
        // The plain Button is put on the picture before the UIButton, and only where there is none
        // yet.
        if (!picture.Get<Button>()) picture.Add<Button>();
        b = picture.Add<UIButton>();
      }
      b->SetInteractive(true);
      b->SetupAction([this] { OnClickLoupe(); });
    } else if (b) {
      // A picture made pressable by an earlier row is only switched off, and is ready for the next
      // row that needs it.
      b->SetInteractive(false);
    }
  }
  const std::string* cells[3] = {&row.buttonText1, &row.buttonText2, &row.buttonText3};
  // An empty cell keeps the label it has, which on a fresh window is the template's.
  for (int i = 0; i < 3; ++i)
    if (!cells[i]->empty()) SetLabel(i, *cells[i]);
  // Whether a tap beside the window cancels depends on the type alone; otherwise the background
  // stays but does not answer.
  if (Button* bg = btnBGCache_.Get()) bg->SetInteractable(DialogTypes::IsBackCancel(curretType_));
  if (ScrollView* s = scroll_.Get()) {
    // A reused list may still be moving or scrolled from its last text, so both are reset.
    s->StopMovement();
    s->SetVerticalNormalizedPosition(1);
  }
  // Each fill brings the default sounds back, so SetButtonSE has to be called after SetData to
  // have an effect.
  btn0SE_ = btn1SE_ = btn2SE_ = SoundDefine::SEList::UI_OK;
  btnCSE_ = SoundDefine::SEList::UI_MENUBEEP;
}

void DialogController::Open() {
  GetNode().SetActive(true);
  isActive = true;
  // A window without an animator opens all the same; isActive, not the animation, decides whether
  // presses count.
  if (Animator* a = WindowAnimator()) a->SetTrigger(AnimState_CheckDialog::OpenTrigger);
}

// Ends the window's turn: it drops the callbacks and whatever they hold, turns the node off and
// takes the window off the system's list of open ones.
void DialogController::Close() {
  if (Animator* a = WindowAnimator()) a->SetTrigger(AnimState_CheckDialog::CloseTrigger);
  events_ = {};
  GetNode().SetActive(false);
  isActive = false;
  if (DialogSystem* system = DialogSystem::Ins()) system->RemoveActive(this);
  // Only copies are destroyed; the original stays inactive for the next use. The short delay keeps
  // the object alive while the click that led here is still returning through its methods.
  if (isClone) GetNode().GetWorld().Destroy(&GetNode(), 0.1f);
}

void DialogController::SetButtonSE(SoundDefine::SEList btn0, SoundDefine::SEList btn1,
                                   SoundDefine::SEList btn2, SoundDefine::SEList btnC) {
  btn0SE_ = btn0;
  btn1SE_ = btn1;
  btn2SE_ = btn2;
  btnCSE_ = btnC;
}

void DialogController::SetKey(bool isKey) {
  if (Node* key = imageKeyIcon_.Get()) key->SetActive(isKey);
}

void DialogController::OnClickBtn0() { Press(btn0SE_, events_.button0event); }
void DialogController::OnClickBtn1() { Press(btn1SE_, events_.button1event); }
void DialogController::OnClickBtn2() { Press(btn2SE_, events_.button2event); }
void DialogController::OnClickCancel() { Press(btnCSE_, events_.buttonCancel); }

// All four clicks meet here and differ only in sound and callback. A button without a callback
// still plays its sound and closes the window.
void DialogController::Press(SoundDefine::SEList se, const std::function<void()>& callback) {
  // A second press in the frame of the first, or one on a window already closed, does nothing.
  if (!isActive) return;
  PlaySE(se);
  // The callback may fill this very window again (a copy is made only while it is open), so it
  // runs from a copy of its own.
  if (std::function<void()> run = callback) run();
  Close();
}

// Accepts null, so callers can pass a handle's content without testing it first.
bool DialogController::CanPress(const Button* b) const {
  return b && b->GetNode().ActiveInTree() && b->IsInteractable();
}

// The tables write "Cancel" for the button that the back key presses; the player reads it in
// the game's language.
void DialogController::SetLabel(int i, const std::string& written) {
  // Keeps the text as the table wrote it, before translation. The back key compares with this, so
  // it finds the cancel button in every language, whatever the label shows.
  labelKeys_[i] = written;
  Text* label = labels_[i].Get();
  if (!label) return;
  label->SetText(written == kCancelLabel
                     ? localization::GetInstance().getKey("yxk_ui_common_cancel")
                     : TextReplace::ReplaceStr(written));
}

// Presses the first usable button whose written text matches, and tells whether there was one.
// With "OK" and "Cancel" written on buttons 0 and 1, asking for "Cancel" passes over button 0,
// runs OnClickBtn1 and returns true. A matching button that is hidden or locked is passed over
// too.
bool DialogController::CheckButtonText(std::string_view text) {
  for (int i = 0; i < 3; ++i) {
    if (!labels_[i] || labelKeys_[i] != text || !CanPress(buttons_[i].Get())) continue;
    (this->*(i == 0   ? &DialogController::OnClickBtn0
             : i == 1 ? &DialogController::OnClickBtn1
                      : &DialogController::OnClickBtn2))();
    return true;
  }
  return false;
}

void DialogController::OnClickLoupe() {
  // A closed window must not open the viewer, since that could switch off the input of the whole
  // dialog layer.
  if (!isActive) return;
  IItemPictureViewer* viewer = FindService<IItemPictureViewer>();
  // The layer's input goes off only once a viewer is really open, or nothing would turn it on.
  if (viewer && viewer->OpenItemPicture(imageID_)) DialogSystem::SetActiveRaycaster(false);
}

Animator* DialogController::WindowAnimator() {
  // Looked up on first need and kept; if the child is not found, the next call searches again.
  if (!animator_) animator_.Reset(GetSafeDeepChildComponent<Animator>("Window"));
  return animator_.Get();
}

bool DialogController::IsOpenAnimationEnd() {
  Animator* a = WindowAnimator();
  // Without an animator there is no opening to wait for, so the back key works at once.
  if (!a) return true;
  const AnimStateInfo info = a->CurrentState(0);
  // All three must hold: layer 0 is in the dialog's state, that state has played through, and no
  // transition is running. At a normalized time of 0.5 the window is half open and the answer is
  // false.
  return info.full_hash == AnimState_CheckDialog::Base_Layer_CheckDialog() &&
         info.normalized_time >= 1 && !a->IsInTransition(0);
}

void DialogController::OnUpdate() {
  if (!isActive || !GetNode().GetWorld().GetInput().Back()) return;
  // Only the newest window answers, and only one in a frame: the window below it must not take
  // the same press once the top one has closed.
  if (DialogSystem::GetLatestDialogController() != this || DialogSystem::IsBackKeyTaken()) return;
  // A press during the opening is dropped, not stored; the player has to press again once the
  // window stands.
  if (!IsOpenAnimationEnd()) return;
  for (int i = 0; i < 3; ++i) {
    // Looks for a cancel button that can be pressed before trying the close button. Going by the
    // written label means that the button's position does not matter.
    if (labels_[i] && labelKeys_[i] == kCancelLabel && CanPress(buttons_[i].Get())) {
      // Marked as taken before the press, because the press closes this window and the one below
      // becomes the newest. That window, and the corner buttons, then see that the key is used up
      // for this frame.
      DialogSystem::TakeBackKey();
      CheckButtonText(kCancelLabel);
      return;
    }
  }
  // The way out for layouts without a cancel button, such as Type20. With neither, as in a window
  // that has only an OK, the back key does nothing.
  if (CanPress(closeBtn_.Get())) {
    DialogSystem::TakeBackKey();
    OnClickCancel();
  }
}

Text* DialogController::TitleText() const { return title_.Get(); }
Text* DialogController::MainText() const { return mainText_.Get(); }
UiImage* DialogController::Picture() const { return image_.Get(); }
Button* DialogController::ButtonAt(int i) const {
  // Any index outside 0 to 2 gives null, the same answer as for a button the layout lacks.
  return i >= 0 && i < 3 ? buttons_[i].Get() : nullptr;
}
Text* DialogController::ButtonLabel(int i) const {
  return i >= 0 && i < 3 ? labels_[i].Get() : nullptr;
}
Button* DialogController::CloseButton() const { return closeBtn_.Get(); }
Button* DialogController::BackgroundButton() const { return btnBGCache_.Get(); }

}  // namespace virir
