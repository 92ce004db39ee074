/*
 * Edits a string through the platform keyboard. BeginEdit opens the keyboard, OnUpdate copies its
 * text in through SetText while editing lasts, and EndEdit closes it and reports the final text.
 * editing_ marks the span between the two, and both return at once when there is nothing to do.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace virir {

void TextField::Describe(Fields<TextField>& f) {
  f.Field("text", &TextField::text_)
      .Field("textComponent", &TextField::text_component_)
      .Field("placeholder", &TextField::placeholder_)
      .Field("onValueChanged", &TextField::on_value_changed)
      .Field("onEndEdit", &TextField::on_end_edit);
  f.Handler("SetText", &TextField::SetText);
}

void TextField::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  on_value_changed.Invoke(text_);  // typed or set by code alike
}

void TextField::Show() {
  if (Text* t = text_component_.Get()) t->SetText(text_);
  if (Text* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void TextField::BeginEdit() {
  if (editing_ || !IsInteractable()) return;
  World& world = GetNode().GetWorld();
  // One keyboard: a field still editing hands it over first.
  std::vector<TextField*> fields;
  world.FindAll<TextField>(fields, false);
  // This must come before OpenKeyboard: EndEdit closes a visible keyboard, and would otherwise
  // close the one just opened for this field.
  for (TextField* other : fields)
    if (other != this && other->editing_) other->EndEdit();
  const Text* placeholder = placeholder_.Get();
  const UiRect* rect = GetNode().Get<UiRect>();
  world.GetInput().OpenKeyboard(text_, placeholder ? placeholder->GetText() : std::string(),
                                rect ? rect->ScreenBounds() : Rect{});
  editing_ = true;
}

void TextField::EndEdit() {
  if (!editing_) return;
  // Cleared before the listeners run, so a listener that disables this field does not end the edit
  // twice.
  editing_ = false;
  Input& input = GetNode().GetWorld().GetInput();
  if (input.Keyboard().visible) input.CloseKeyboard();
  on_end_edit.Invoke(text_);
}

void TextField::OnPointerClick(PointerEvent&) { BeginEdit(); }

void TextField::OnEnable() {
  Control::OnEnable();
  Show();
}

void TextField::OnDisable() {
  EndEdit();
  Control::OnDisable();
}

void TextField::OnUpdate() {
  if (!editing_) return;
  const KeyboardState& keyboard = GetNode().GetWorld().GetInput().Keyboard();
  // The text is taken before the finish is checked, so the last characters typed in the closing
  // frame reach the end-edit listeners.
  if (keyboard.text != text_) SetText(keyboard.text);
  if (keyboard.done || !keyboard.visible) EndEdit();
}

}  // namespace virir
