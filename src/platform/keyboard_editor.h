#pragma once
// The text in an open keyboard, edited by the platform: typed or tapped text is appended and
// backspace removes the last code point. After each change the game gets the whole new text in one
// InputEvent::Text, so it never has to splice, and a half character cannot reach it.

#include "engine/input/input.h"

#include <string>
#include <string_view>

namespace virir {

class KeyboardEditor {
 public:
  void Reset(std::string text) { text_ = std::move(text); }
  const std::string& Text() const { return text_; }

  /// Appends; false when there was nothing to append.
  bool Insert(std::string_view utf8);
  /// Removes the last code point; false when the text was empty.
  bool Backspace();

  /// The event that tells the game the text now.
  InputEvent TextEvent() const;
  static InputEvent DoneEvent();

 private:
  std::string text_;
};

}  // namespace virir
