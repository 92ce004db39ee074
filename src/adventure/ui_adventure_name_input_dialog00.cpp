#include "adventure/ui_adventure_name_input_dialog00.h"

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/text/utf.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "presentation/sound/sound_man.h"

#include <algorithm>
#include <array>

namespace virir {

namespace {

constexpr std::string_view kFamilyField = "Window/InputField00";
constexpr std::string_view kFirstField = "Window/InputField01";
constexpr Color kEditingTint{0.80f, 0.93f, 0.92f, 1};

// The marks a name may not hold although some of them lie inside the allowed ranges (the middle
// dot is in the katakana block), with the ideographic space. Printable ASCII is refused whole,
// the backslash included, since no allowed range holds it either.
constexpr std::array<char32_t, 29> kNGMarks = {
    U'\u3000', U'！', U'＠',     U'＃', U'＄', U'％', U'＾', U'＆', U'＊', U'（',
    U'）',     U'＿', U'＋',     U'｜', U'～', U'「', U'」', U'｛', U'｝', U'；',
    U'\u2019', U'：', U'\u201D', U'、', U'。', U'・', U'＜', U'＞', U'？'};

bool IsAllowed(char32_t c) {
  return (c >= 0x3041 && c <= 0x309F) || (c >= 0x30A0 && c <= 0x30FF) ||
         (c >= 0x31F0 && c <= 0x31FF) || c == 0x3005 || c == 0x3007 || c == 0x303B ||
         (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0x20000 && c <= 0x2FFFF) || (c >= 0xFF21 && c <= 0xFF3A) ||
         (c >= 0xFF41 && c <= 0xFF5A);
}

}  // namespace

void UIAdventureNameInputDialog00::OnCreate() {
  animator_.Reset(GetSafeDeepChildComponent<Animator>("Window"));
  text00_.Reset(GetSafeDeepChildComponent<Text>(std::string(kFamilyField) + "/Text"));
  text01_.Reset(GetSafeDeepChildComponent<Text>(std::string(kFirstField) + "/Text"));
  button_.Reset(GetSafeDeepChildComponent<Button>("Window/ButtonSet_1/DialogButton1_OK"));
  field00_.Reset(GetSafeDeepChildComponent<UiImage>(kFamilyField));
  field01_.Reset(GetSafeDeepChildComponent<UiImage>(kFirstField));
  if (auto* family = GetSafeDeepChildComponent<Button>(kFamilyField))
    family->on_click.Add([this] { OpenKeyboard(InputType::Family); });
  if (auto* first = GetSafeDeepChildComponent<Button>(kFirstField))
    first->on_click.Add([this] { OpenKeyboard(InputType::First); });
}

// A tap on the other field while the keys are up moves them there, as Tab does; a tap on the
// field being written leaves it as it is. What a field shows is kept when the keys leave it.
void UIAdventureNameInputDialog00::OpenKeyboard(InputType type) {
  Input& input = GetNode().GetWorld().GetInput();
  if (input.Keyboard().visible) {
    if (type == inputType_) return;
    input.CloseKeyboard();
  }
  const bool family = type == InputType::Family;
  const UiRect* rect = GetSafeDeepChildComponent<UiRect>(family ? kFamilyField : kFirstField);
  input.OpenKeyboard(family ? FamilyName() : FirstName(), family ? "姓" : "名",
                     rect ? rect->ScreenBounds() : Rect{});
  inputType_ = type;
}

void UIAdventureNameInputDialog00::OnUpdate() {
  Input& input = GetNode().GetWorld().GetInput();
  const KeyboardState& keyboard = input.Keyboard();
  // Not while the keys are up, also when a filled field is opened again: the window would close
  // and leave the keyboard open on a field that is gone, with nothing to take its done key.
  if (button_)
    button_->SetInteractable(!FamilyName().empty() && !FirstName().empty() && !keyboard.visible);
  if (keyboard.visible && inputType_ != InputType::None) {
    Text* field = inputType_ == InputType::Family ? text00_.Get() : text01_.Get();
    if (field) field->SetText(CutName(keyboard.text));
  }
  if (inputType_ != InputType::None && keyboard.done) {
    inputType_ = InputType::None;
    // A phone's keyboard goes away when the player finishes; ours must be told.
    if (keyboard.visible) input.CloseKeyboard();
  }
  if (const int step = input.FocusStep(); step != 0) MoveField(step);
  MarkField();
}

// The field that the keyboard writes into takes a teal wash, so that it shows which one Tab or a
// tap has opened.
void UIAdventureNameInputDialog00::MarkField() {
  const bool open = GetNode().GetWorld().GetInput().Keyboard().visible;
  if (UiImage* family = field00_.Get())
    family->SetColor(open && inputType_ == InputType::Family ? kEditingTint : Color::White());
  if (UiImage* first = field01_.Get())
    first->SetColor(open && inputType_ == InputType::First ? kEditingTint : Color::White());
}

void UIAdventureNameInputDialog00::MoveField(int step) {
  // Only while the window is in front: the fields are where a tap would go.
  const Node* family = GetDeepChildObject(kFamilyField);
  if (!family || !EventSystem::IsTapTarget(GetNode().GetWorld(), *family)) return;
  InputType next = step > 0 ? InputType::Family : InputType::First;
  if (inputType_ != InputType::None)
    next = inputType_ == InputType::Family ? InputType::First : InputType::Family;
  OpenKeyboard(next);
}

void UIAdventureNameInputDialog00::OpenDialog(std::function<void()> ok,
                                              std::function<void()> error) {
  if (animator_) animator_->SetTrigger("OpenTrigger");
  okAction_ = std::move(ok);
  errorAction_ = std::move(error);
  if (!button_) return;
  button_->on_click.RemoveAll();
  button_->on_click.Add([this] {
    SoundMan::RequestSE(SoundDefine::SEList::UI_OK);
    const std::function<void()> next = CheckName() ? okAction_ : errorAction_;
    if (next) next();
    if (animator_) animator_->SetTrigger("CloseTrigger");
  });
}

void UIAdventureNameInputDialog00::DeleteName() {
  if (text00_) text00_->SetText("");
  if (text01_) text01_->SetText("");
}

std::string UIAdventureNameInputDialog00::FamilyName() const {
  return text00_ ? text00_->GetText() : std::string();
}

std::string UIAdventureNameInputDialog00::FirstName() const {
  return text01_ ? text01_->GetText() : std::string();
}

bool UIAdventureNameInputDialog00::CheckName() const {
  return CheckInvalid(FamilyName()) && CheckInvalid(FirstName());
}

bool UIAdventureNameInputDialog00::CheckInvalid(std::string_view name) {
  if (name.empty()) return false;
  for (const char32_t c : DecodeUtf8(name)) {
    if (c >= 0x20 && c <= 0x7E) return false;
    if (std::find(kNGMarks.begin(), kNGMarks.end(), c) != kNGMarks.end()) return false;
    if (!IsAllowed(c)) return false;
  }
  return true;
}

std::string UIAdventureNameInputDialog00::CutName(std::string_view text) {
  std::string out;
  size_t units = 0;
  for (const char32_t c : DecodeUtf8(text)) {
    if (c == '\n') continue;
    if (units + Utf16Units(c) > size_t(kMaxUnits)) break;
    units += Utf16Units(c);
    AppendUtf8(out, c);
  }
  return out;
}

}  // namespace virir
