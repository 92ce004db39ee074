#pragma once
// The keyboard as a script types on it: what the game opened is visible here, and typing edits the
// text as a phone keyboard would, with no full-width mapping (a phone's input gives what the player
// chose, ASCII included). The events wait here until the scripted runner delivers them.

#include "engine/input/input.h"
#include "platform/keyboard_editor.h"

#include <string_view>
#include <vector>

namespace virir {

class ScriptedKeyboard final : public KeyboardHost {
 public:
  void Open(const KeyboardState& state) override;
  void Close() override { open_ = false; }
  /// A tap on the on-screen panel, edited as typing is; the game queues the event itself.
  std::optional<InputEvent> Press(PanelKeyKind kind, std::string_view text) override;

  bool IsOpen() const { return open_; }
  /// What the game opened the keyboard with.
  const KeyboardState& Opened() const { return opened_; }

  // Each returns false, and does nothing, while the keyboard is closed.
  bool Type(std::string_view utf8);
  bool Backspace();
  bool Finish();

  /// Moves the events typed so far to `out`, in order.
  void TakeEvents(std::vector<InputEvent>& out);

 private:
  KeyboardState opened_;
  KeyboardEditor editor_;
  std::vector<InputEvent> pending_;
  bool open_ = false;
};

}  // namespace virir
