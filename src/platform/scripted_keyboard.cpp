/*
 * Turns scripted typing into queued events: an edit goes through editor_, its whole new text joins
 * pending_, and TakeEvents() drains that.
 */
#include "platform/scripted_keyboard.h"

#include "platform/key_panel.h"

namespace virir {

void ScriptedKeyboard::Open(const KeyboardState& state) {
  opened_ = state;
  editor_.Reset(state.text);
  open_ = true;
}

bool ScriptedKeyboard::Type(std::string_view utf8) {
  if (!open_) return false;
  // Empty input adds no event yet still returns true, because the result only tells whether the
  // keyboard was open.
  if (editor_.Insert(utf8)) pending_.push_back(editor_.TextEvent());
  return true;
}

bool ScriptedKeyboard::Backspace() {
  if (!open_) return false;
  if (editor_.Backspace()) pending_.push_back(editor_.TextEvent());
  return true;
}

bool ScriptedKeyboard::Finish() {
  if (!open_) return false;
  // Queues the event but leaves open_ set; Close() is what clears it.
  pending_.push_back(KeyboardEditor::DoneEvent());
  return true;
}

void ScriptedKeyboard::TakeEvents(std::vector<InputEvent>& out) {
  for (InputEvent& e : pending_) out.push_back(std::move(e));
  pending_.clear();
}

std::optional<InputEvent> ScriptedKeyboard::Press(PanelKeyKind kind, std::string_view text) {
  if (!open_) return std::nullopt;
  // The event is returned directly and skips pending_, so it is not delivered twice.
  return KeyPanel::Press(kind, text, editor_);
}

}  // namespace virir
