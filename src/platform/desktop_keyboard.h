#pragma once
// The desktop's keyboard for the game's text fields. Opening it starts the system's text input with
// the field's rectangle, so an input method puts its candidates beside the field. Committed text
// (typed, or chosen in the input method) is appended with letters and digits made full-width;
// Backspace removes a character and Enter finishes. Each change reaches the game as the whole text.

#include "engine/input/input.h"
#include "platform/display.h"
#include "platform/keyboard_editor.h"

#include <vector>

union SDL_Event;

namespace virir {

class DesktopKeyboard final : public KeyboardHost {
 public:
  explicit DesktopKeyboard(const Display& display) : display_(display) {}

  void Open(const KeyboardState& state) override;
  void Close() override;
  /// A tap on the on-screen panel edits the text that typed keys edit.
  std::optional<InputEvent> Press(PanelKeyKind kind, std::string_view text) override;
  bool IsOpen() const { return open_; }

  /// Appends what a key or text event means to the game; false for events it does not take.
  bool Handle(const SDL_Event& event, std::vector<InputEvent>& out);
  /// Moves the input method's rectangle after the window changed size.
  void Refit();

 private:
  const Display& display_;
  KeyboardEditor editor_;
  Rect field_;
  bool open_ = false;
  // While the input method holds an uncommitted composition, Backspace and Enter are its own.
  bool composing_ = false;
};

}  // namespace virir
