/*
 * Builds the key layout once from UTF-8 strings, and turns a tap into an edit on the caller's
 * editor plus the event that reports it. The panel itself holds no text.
 */
#include "platform/key_panel.h"

#include "platform/full_width.h"

namespace virir {

namespace {

std::vector<PanelKey> CharRow(std::string_view chars) {
  std::vector<PanelKey> row;
  for (size_t i = 0; i < chars.size();) {
    // One code point a key; the rows hold UTF-8 text.
    size_t n = 1;
    while (i + n < chars.size() && (static_cast<unsigned char>(chars[i + n]) & 0xC0) == 0x80) ++n;
    // Here n counts the lead byte and its 10xxxxxx continuation bytes: 3 for 陳, and 3 for a
    // full-width letter.
    row.push_back({PanelKey::Kind::Char, std::string(chars.substr(i, n)), 1});
    i += n;
  }
  return row;
}

std::vector<std::vector<PanelKey>> MakeRows() {
  std::vector<std::vector<PanelKey>> rows = {
      CharRow("陳林黃張李王吳劉蔡楊"),    CharRow("小大子文明美華志宇安"),
      CharRow("雅婷佳怡欣心玉花月星"),    CharRow(ToFullWidth("ABCDEFGHIJ")),
      CharRow(ToFullWidth("KLMNOPQRST")), CharRow(ToFullWidth("UVWXYZ")),
  };
  // Six letters of width 1 and two keys of width 2 make 6 + 4 = 10, the full kRowWidth.
  rows.back().push_back({PanelKey::Kind::Backspace, "刪除", 2});
  rows.back().push_back({PanelKey::Kind::Done, "完成", 2});
  return rows;
}

}  // namespace

const std::vector<std::vector<PanelKey>>& KeyPanel::Rows() {
  static const std::vector<std::vector<PanelKey>> rows = MakeRows();
  return rows;
}

std::optional<InputEvent> KeyPanel::Press(PanelKeyKind kind, std::string_view text,
                                          KeyboardEditor& editor) {
  switch (kind) {
    case PanelKey::Kind::Char:
      // The event is made after the edit, and only if the editor accepted it.
      if (editor.Insert(text)) return editor.TextEvent();
      return std::nullopt;
    case PanelKey::Kind::Backspace:
      if (editor.Backspace()) return editor.TextEvent();
      return std::nullopt;
    case PanelKey::Kind::Done:
      return KeyboardEditor::DoneEvent();
  }
  return std::nullopt;
}

}  // namespace virir
