#include "platform/keyboard_editor.h"

namespace virir {

bool KeyboardEditor::Insert(std::string_view utf8) {
  if (utf8.empty()) return false;
  text_.append(utf8);
  return true;
}

bool KeyboardEditor::Backspace() {
  if (text_.empty()) return false;
  // Drop continuation bytes (10xxxxxx) and then the byte that leads them. Stray continuation bytes
  // after an ASCII character go alone, so a broken text loses no more than the broken part.
  size_t size = text_.size(), end = size;
  while (end > 0 && (static_cast<unsigned char>(text_[end - 1]) & 0xC0) == 0x80) --end;
  if (end == 0) {
    text_.clear();
  } else if (static_cast<unsigned char>(text_[end - 1]) >= 0xC0 || end == size) {
    text_.resize(end - 1);
  } else {
    text_.resize(end);
  }
  return true;
}

InputEvent KeyboardEditor::TextEvent() const {
  InputEvent e;
  e.kind = InputEvent::Kind::Text;
  e.text = text_;
  return e;
}

InputEvent KeyboardEditor::DoneEvent() {
  InputEvent e;
  e.kind = InputEvent::Kind::KeyboardDone;
  return e;
}

}  // namespace virir
