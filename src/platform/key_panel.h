#pragma once
// The keys of the on-screen key panel: a few rows of characters common in names and the full-width
// letters, with backspace and done. A player without an input method can still write a name by
// tapping. The UI draws the panel and hit-tests it; this class holds the layout and what a tap
// does.

#include "platform/keyboard_editor.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

struct PanelKey {
  using Kind = PanelKeyKind;
  Kind kind = Kind::Char;
  std::string text;  // what a Char key types, and the label of every key
  float width = 1;   // in key widths; every row adds up to kRowWidth
};

class KeyPanel {
 public:
  static constexpr float kRowWidth = 10;

  /// Top row first.
  static const std::vector<std::vector<PanelKey>>& Rows();

  /// Applies a tap to the text; the event for the game, none when the tap changed nothing.
  static std::optional<InputEvent> Press(PanelKeyKind kind, std::string_view text,
                                         KeyboardEditor& editor);
  static std::optional<InputEvent> Press(const PanelKey& key, KeyboardEditor& editor) {
    return Press(key.kind, key.text, editor);
  }
};

}  // namespace virir
