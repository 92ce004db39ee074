/*
 * Turns SDL text and key events into edits of one KeyboardEditor, which the on-screen panel's
 * presses share. Open loads the field's text and starts SDL's text input; until Close, Handle
 * takes the events and emits an input event when the editor reports a change.
 */
#include "platform/desktop_keyboard.h"

#include "platform/full_width.h"
#include "platform/key_panel.h"

#include <SDL.h>

#include <cmath>

namespace virir {

void DesktopKeyboard::Open(const KeyboardState& state) {
  editor_.Reset(state.text);
  field_ = state.field;
  open_ = true;
  composing_ = false;
  SDL_StartTextInput();
  // Comes after open_ is set, since Refit does nothing while closed.
  Refit();
}

void DesktopKeyboard::Close() {
  if (open_) SDL_StopTextInput();
  open_ = false;
  composing_ = false;
}

void DesktopKeyboard::Refit() {
  if (!open_) return;
  Rect r = display_.Fit().LogicalToWindow(field_);
  SDL_Rect rect{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                static_cast<int>(std::lround(r.w)), static_cast<int>(std::lround(r.h))};
  SDL_SetTextInputRect(&rect);
}

bool DesktopKeyboard::Handle(const SDL_Event& ev, std::vector<InputEvent>& out) {
  if (!open_) return false;
  switch (ev.type) {
    case SDL_TEXTEDITING:
      // An empty composition means that it ended, so Backspace and Enter edit the field again.
      composing_ = ev.edit.text[0] != '\0';
      return true;
    case SDL_TEXTINPUT:
      composing_ = false;
      if (editor_.Insert(ToFullWidth(ev.text.text))) out.push_back(editor_.TextEvent());
      return true;
    case SDL_KEYDOWN: {
      if (composing_) return false;
      SDL_Keycode key = ev.key.keysym.sym;
      if (key == SDLK_BACKSPACE) {
        // Held down, it repeats, as a phone's backspace does.
        if (editor_.Backspace()) out.push_back(editor_.TextEvent());
        return true;
      }
      // Repeats are left out so that holding Enter finishes only once.
      if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && !ev.key.repeat) {
        out.push_back(KeyboardEditor::DoneEvent());
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

std::optional<InputEvent> DesktopKeyboard::Press(PanelKeyKind kind, std::string_view text) {
  if (!open_) return std::nullopt;
  return KeyPanel::Press(kind, text, editor_);
}

}  // namespace virir
