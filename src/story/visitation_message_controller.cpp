/*
 * Runs the speech window and the choice buttons from one running count of revealed characters.
 * SetText picks one of three windows, lays the expanded line out in full and resets the count.
 * OnUpdate then advances the count, uncovers the text to match and passes the newest character to
 * the lips. When the count reaches the end, ViewNextArrow_ turns true; IsTextEnd reports it and
 * the countdown set by ReqViewOff waits for it. OnStart must have resolved the scene nodes before
 * a text can show.
 */
#include "story/visitation_message_controller.h"

#include "core/platform_log.h"
#include "core/string_extensions.h"
#include "engine/anim/animator.h"
#include "engine/text/utf.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "presentation/character/lip_controller.h"
#include "story/visit_controller.h"
#include "ui/back_log_manager.h"
#include "ui/color_man.h"
#include "ui/gui_event.h"
#include "ui/input_manager.h"
#include "ui/localization.h"
#include "ui/text_replace.h"

#include <algorithm>

namespace virir {

namespace {

// The order must match the Kind enum: OnStart builds Windows_[k] from kKinds[k], and SetText
// indexes Windows_ by Kind.
constexpr const char* kKinds[] = {"general", "his", "player"};

// The last character of a UTF-8 string, whole.
std::string_view LastCharacter(std::string_view s) {
  if (s.empty()) return {};
  // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte. For "aé", bytes 61 C3
  // A9, i goes from 2 to 1 and both bytes of "é" are returned.
  size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  return s.substr(i);
}

// The visible characters of the first `count` units of a rich text, tags dropped.
std::string VisiblePrefix(std::string_view text, int count) {
  const std::string cut = StringExtensions::GetTextUpToMiddle(text, count);
  std::string out;
  bool in_tag = false;
  for (char c : cut) {
    // The flag is set before the append and cleared after it, so both brackets are dropped with
    // the tag: "<b>Hi</b>" gives "Hi".
    if (c == '<') in_tag = true;
    if (!in_tag) out += c;
    if (c == '>') in_tag = false;
  }
  return out;
}

// Pointer down and up on a press target switch the touch classifier off and on, so that a press
// on the window is not also taken as a touch on the character.
void HookPointer(Node& node) {
  auto* events = node.Get<GUIEvent>();
  if (!events) return;
  // Cleared first, so that hooking the same node again does not make one press call the controller
  // twice.
  events->EventPointerDown.RemoveAll();
  events->EventPointerUp.RemoveAll();
  events->EventPointerDown.Add([] {
    if (VisitController* c = VisitController::Ins()) c->OnTapDown();
  });
  events->EventPointerUp.Add([] {
    if (VisitController* c = VisitController::Ins()) c->OnTapUp();
  });
}

}  // namespace

void VisitationMessageController::Describe(Fields<VisitationMessageController>& f) {
  f.Field("IsDraw", &VisitationMessageController::IsDraw)
      .Field("IsEnableTextTap", &VisitationMessageController::IsEnableTextTap)
      .Field("IsEnableArrow", &VisitationMessageController::IsEnableArrow);
}

void VisitationMessageController::OnStart() {
  for (int k = 0; k < 3; ++k) BuildWindow(Windows_[k], kKinds[k]);
  Arrow_.Reset(GetDeepChildObject("RootPanel/pre_arrow"));
  if (Node* arrow = Arrow_.Get()) textCursor_.Reset(arrow->Get<Animator>());
  SelectObject_.Reset(GetDeepChildObject("RootPanel/pre_txt_select"));
  for (int k = 0; k < MAX_CHOICE_; ++k) {
    SelectUI& slot = Choice_[k];
    Node* node =
        SelectObject_ ? SelectObject_->FindChild("bg_select0" + std::to_string(2 - k)) : nullptr;
    slot.Object.Reset(node);
    // A missing node leaves the slot's handles empty; the code that uses the slot tests them and
    // passes over it.
    if (!node) continue;
    if (Node* image = node->FindChild("Image")) slot.Frame.Reset(image->Get<UiImage>());
    if (Node* text = node->FindChild("Text_select")) slot.Text.Reset(text->Get<virir::Text>());
    slot.Button.Reset(node->Get<virir::Button>());
  }
  // Has to come last, since it reads the handles filled in above.
  HookButtons();
}

void VisitationMessageController::BuildWindow(WindowObjects& w, const char* kind) {
  const std::string top = std::string("RootPanel/pre_txt_") + kind;
  w.Top.Reset(GetDeepChildObject(top));
  w.NameTop.Reset(GetDeepChildObject(top + "/speaker"));
  w.NameText.Reset(GetSafeDeepChildComponent<virir::Text>(top + "/speaker/Name_" + kind));
  w.TextTop.Reset(GetDeepChildObject(top + "/maintext"));
  w.MainText.Reset(GetSafeDeepChildComponent<virir::Text>(top + "/maintext/Text_" + kind));
}

void VisitationMessageController::HookButtons() {
  auto click_text = [] {
    if (VisitController* c = VisitController::Ins()) c->OnClickTextWindow();
  };
  for (WindowObjects& w : Windows_) {
    Node* area = w.TextTop.Get();
    auto* button = area ? area->Get<virir::Button>() : nullptr;
    if (!button) continue;
    button->on_click.RemoveAll();
    button->on_click.Add(click_text);
    HookPointer(*area);
  }
  for (int k = 0; k < MAX_CHOICE_; ++k) {
    SelectUI& slot = Choice_[k];
    if (!slot.Button) continue;
    slot.Button->on_click.RemoveAll();
    // The captured k is the slot, not the number of the choice. With two choices, a press on slot
    // 1 sends 1, and GetChoice(1) turns that into choice 0.
    slot.Button->on_click.Add([k] {
      if (VisitController* c = VisitController::Ins()) c->OnClickChoice(k);
    });
    HookPointer(*slot.Object);
  }
  if (Node* arrow = Arrow_.Get()) {
    if (auto* button = arrow->Get<virir::Button>()) {
      button->on_click.RemoveAll();
      button->on_click.Add(click_text);
    }
    HookPointer(*arrow);
  }
}

void VisitationMessageController::RestoreInputState() {
  if (InputManager::ReqState() != InputManager::State::Enable)
    InputManager::ReqState() = InputManager::State::Enable;
}

// Leaves IsDraw and CurrentActiveWindow_ alone: SetText calls this only to clear the previous
// style before showing the next, while the countdown in OnUpdate clears IsDraw itself.
void VisitationMessageController::ViewOff() {
  IsEnableTextTap = false;
  if (Arrow_) Arrow_->SetActive(false);
  for (WindowObjects& w : Windows_) {
    if (w.Top) w.Top->SetActive(false);
    if (w.NameTop) w.NameTop->SetActive(false);
    if (w.TextTop) w.TextTop->SetActive(false);
  }
  RestoreInputState();
}

void VisitationMessageController::SetText(const std::string& name, const std::string& text) {
  oldtextcnt_ = 0;
  if (text.empty()) return;
  // An empty name continues the last named speaker, which Name_ remembers from one text to the
  // next.
  const std::string& speaker = name.empty() ? Name_ : name;
  if (!name.empty()) Name_ = name;
  // Must run before the flags and the new window are set, because it clears IsEnableTextTap and
  // hides all three windows.
  ViewOff();
  IsEnableArrow = false;
  ViewNextArrow_ = false;
  IsDraw = true;
  ViewOffTimer_ = 0;
  TextCount_ = 0;
  IsEnableTextTap = true;
  TextLength_ = int(Utf16Length(text));

  localization& texts = localization::GetInstance();
  // The defaults serve any other speaker. The character is recognised by the localized name and
  // the player by a tag, so both tests use the speaker before replacement. "none" takes the
  // player's window without a name plate.
  Kind kind = General;
  ColorDefine::Define color = ColorDefine::Define::npc_00;
  bool name_row = true;
  std::string shown;
  if (speaker == texts.getKey("yxk_cs_textReplace_zududi3") ||
      speaker == texts.getKey("yxk_cs_textReplace_duv3")) {
    kind = His;
    color = ColorDefine::Define::UI_Window_00;
    shown = speaker;
  } else if (TextReplace::IsPlayerTag(speaker)) {
    kind = Player;
    color = ColorDefine::Define::UI_Window_01;
    shown = TextReplace::ReplaceStr(speaker);
  } else if (speaker == "none") {
    kind = Player;
    name_row = false;
  } else {
    shown = TextReplace::ReplaceStr(speaker);
  }
  if (speaker.empty())
    PlatformLogError("Visitation: a text without a speaker and no earlier one: " + text);

  // A name that expands to nothing (a player's name not yet given, or no speaker at all) would
  // leave an empty plate.
  if (shown.empty()) name_row = false;
  WindowObjects& w = Windows_[kind];
  if (w.Top) w.Top->SetActive(true);
  if (w.TextTop) w.TextTop->SetActive(true);
  if (w.NameTop) w.NameTop->SetActive(name_row);
  w.ConvName = shown;
  w.ConvText = TextReplace::ReplaceStr(text);
  w.DispNum_ = 0;
  if (w.NameText)
    w.NameText->SetText(name_row
                            ? StringExtensions::ColorHex(shown, ColorMan::Get().GetStringHEX(color))
                            : std::string());
  CurrentActiveWindow_ = &w;
  // The whole line is laid out at once and revealed from the front, so that no character moves to
  // the next line while it types itself out.
  if (w.MainText) {
    // The full text goes in first and is then hidden by a visible length of 0; OnUpdate raises
    // that length as the line is typed.
    w.MainText->SetText(w.ConvText);
    w.MainText->SetVisibleLength(0);
  }
  if (BackLogManager* log = BackLogManager::Ins())
    log->AddLog(w.ConvName, w.ConvText, speaker, true);
  if (Arrow_) Arrow_->SetActive(true);
  if (textCursor_) textCursor_->Play("Normal", 0);
}

// Measures the expanded text without its tags, the same units as DispNum_, so a replaced name
// counts with the length it has on screen.
int VisitationMessageController::TargetLength() const {
  return CurrentActiveWindow_
             ? StringExtensions::GetLengthWithoutTag(CurrentActiveWindow_->ConvText)
             : 0;
}

void VisitationMessageController::OnUpdate() {
  if (!CurrentActiveWindow_ || !IsDraw) return;
  WindowObjects& w = *CurrentActiveWindow_;
  // The countdown runs only after the text has ended. A ReqViewOff during typing therefore waits
  // in the other branch until ViewNextArrow_ is set, and starts counting on the next frame.
  if (ViewOffTimer_ > 0 && ViewNextArrow_) {
    ViewOffTimer_ -= GetNode().GetWorld().GetTime().delta;
    if (ViewOffTimer_ <= 0) {
      ViewOffTimer_ = 0;
      ViewNextArrow_ = false;
      IsDraw = false;
      ViewOff();
    }
  } else {
    const int target = TargetLength();
    // The fraction is kept between frames. At speed 10 and a delta of 0.05 the count grows by 0.5,
    // so a new character appears every second frame.
    if (int(TextCount_) < target) TextCount_ += TextSpeed * GetNode().GetWorld().GetTime().delta;
    if (int(TextCount_) >= target) {
      TextCount_ = float(target);
      // Played only on the frame where the text ends; ViewNextArrow_ is already true on later
      // frames and after ReqNextArrow, which plays it itself.
      if (!ViewNextArrow_ && textCursor_) textCursor_->Play("Pressed", 0);
      ViewNextArrow_ = true;
    }
    w.DispNum_ = std::clamp(int(TextCount_), 0, target);
    // The finished line gets -1 in place of a count.
    if (w.MainText) w.MainText->SetVisibleLength(w.DispNum_ >= target ? -1 : w.DispNum_);
  }
  // The lips are called only when the visible count has grown. If one frame reveals several
  // characters, only the last of them is sent.
  if (oldtextcnt_ < w.DispNum_) {
    oldtextcnt_ = w.DispNum_;
    SendLastString();
  }
}

std::string VisitationMessageController::ShownText() const {
  if (!CurrentActiveWindow_) return {};
  return StringExtensions::GetTextUpToMiddle(CurrentActiveWindow_->ConvText,
                                             CurrentActiveWindow_->DispNum_);
}

void VisitationMessageController::SendLastString() {
  // isHisMessage is false while there is no current window, which also guards the pointer used
  // below.
  if (!isHisMessage() || int(TextCount_) <= 0 || int(TextCount_) == sendstring_) return;
  // The character that has just appeared, not the colour tag that may close the typed part.
  const std::string shown =
      VisiblePrefix(CurrentActiveWindow_->ConvText, CurrentActiveWindow_->DispNum_);
  if (shown.empty()) return;
  // Looked up on first need and kept; while none is found, each new character tries again.
  if (!lip_) lip_.Reset(GetNode().GetWorld().FindFirst<LipController>());
  if (!lip_) return;
  // Recorded only once a lip controller exists, so that a failed lookup does not mark this count
  // as sent.
  sendstring_ = int(TextCount_);
  lip_->ReceiveVowelsForText(LastCharacter(shown));
}

bool VisitationMessageController::isHisMessage() const {
  return CurrentActiveWindow_ == &Windows_[His];
}

void VisitationMessageController::ReqViewOff(float sec) {
  // Taps stop counting at once. Clearing ViewNextArrow_ sends OnUpdate through the typing branch
  // again, which sets it when the text is complete and so lets the countdown begin.
  IsEnableTextTap = false;
  ViewNextArrow_ = false;
  ViewOffTimer_ = sec;
}

void VisitationMessageController::ReqNextArrow() {
  // The raw length: tags count here, so the count may pass the visible end; the per-frame step
  // clamps it back.
  TextCount_ = float(TextLength_);
  if (textCursor_) textCursor_->Play("Pressed", 0);
  // Set here and not left to OnUpdate, so that IsTextEnd is true as soon as this returns. With the
  // raw text "<b>Hi</b>" the count becomes 9, and the next frame brings it back to 2.
  ViewNextArrow_ = true;
}

void VisitationMessageController::SetChoiceText(const std::vector<std::string>& args) {
  SetChoiceText(args, std::vector<bool>(args.size(), true));
}

void VisitationMessageController::SetChoiceText(const std::vector<std::string>& args,
                                                const std::vector<bool>& flags) {
  const int count = int(args.size());
  // Any other number of choices, or a flag list of another length, changes nothing: choices
  // already on screen stay.
  if ((count != 2 && count != 3) || flags.size() != args.size()) return;
  // Hides all slots first; otherwise the unused slot of an earlier set of three would remain
  // visible behind a set of two.
  EndChoice();
  if (SelectObject_) SelectObject_->SetActive(true);
  IsEnableArrow = false;
  IsEnableTextTap = true;
  // Cancels a pending close, so that the text window stays open while the choices are up.
  ViewOffTimer_ = 0;
  for (int i = 0; i < count; ++i) {
    // Two choices take the two lower slots.
    SelectUI& slot = Choice_[i + (MAX_CHOICE_ - count)];
    // For two choices, slots 1 and 2 get the indexes 0 and 1; for three, slot and index are equal.
    slot.Index = i;
    if (slot.Object) slot.Object->SetActive(true);
    if (slot.Text) slot.Text->SetText(args[i]);  // the caller has expanded its tags
    if (slot.Button) slot.Button->SetInteractable(flags[i]);
  }
}

void VisitationMessageController::EndChoice() {
  if (SelectObject_) SelectObject_->SetActive(false);
  for (SelectUI& slot : Choice_)
    if (slot.Object) slot.Object->SetActive(false);
  RestoreInputState();
}

int VisitationMessageController::GetChoice(int slot) const {
  // A slot out of range gives 0, the same value as the first choice.
  return slot >= 0 && slot < MAX_CHOICE_ ? Choice_[slot].Index : 0;
}

}  // namespace virir
