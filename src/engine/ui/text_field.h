#pragma once
// A field the player types into. A click opens the platform's keyboard with the field's text, its
// placeholder and where the field is on screen; while it is open the field shows the keyboard's
// text, and when the keyboard finishes or closes the field tells the end-edit listeners.

#include "engine/scene/event.h"
#include "engine/ui/control.h"

#include <string>

namespace virir {

class Text;

class TextField : public Control, public PointerClickHandler {
 public:
  static void Describe(Fields<TextField>& f);

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  /// The text element that shows the field's text, and the one shown while it is empty.
  void SetTextComponent(Text* t) { text_component_.Reset(t); }
  void SetPlaceholder(Text* t) { placeholder_.Reset(t); }
  bool IsEditing() const { return editing_; }
  /// Opens the keyboard, as a click does.
  void BeginEdit();

  /// Every change of the text, whether typed or set by code.
  Event<std::string> on_value_changed;
  Event<std::string> on_end_edit;

  void OnPointerClick(PointerEvent& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void EndEdit();
  void Show();

  std::string text_;
  Handle<Text> text_component_;
  Handle<Text> placeholder_;
  bool editing_ = false;
};

}  // namespace virir
