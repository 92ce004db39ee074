#pragma once
// The plain values of the dialog system: the layout types of the dialog table, one parsed row, and
// the callbacks a caller hands over for the buttons. DialogSystem names them under its own scope.

#include "engine/scene/field_traits.h"

#include <functional>
#include <string>
#include <string_view>

namespace virir {

/// A dialog's layout. The codes of the table's type column are "0-0" to "6-0"; every other code
/// is `invaild_`, and such a row opens nothing.
enum class DialogType : int {
  invaild_ = 0,
  Type00,
  Type01,
  Type02,
  Type03,
  Type10,
  Type11,
  Type12,
  Type13,
  Type20,
  Type30,
  Type31,
  Type40,
  Type41,
  Type50,
  Type51,
  Type52,
  Type53,
  Type54,
  Type60,
};

template <>
struct EnumNames<DialogType> {
  static constexpr std::string_view names[] = {"_invaild", "Type00", "Type01", "Type02", "Type03",
                                               "Type10",   "Type11", "Type12", "Type13", "Type20",
                                               "Type30",   "Type31", "Type40", "Type41", "Type50",
                                               "Type51",   "Type52", "Type53", "Type54", "Type60"};
};

namespace DialogTypes {
/// The type of a table code, matched exactly; `invaild_` for any other text.
DialogType FromCode(std::string_view code);
/// The table code of a type ("" for `invaild_`).
std::string_view Code(DialogType type);
/// The four layouts with a close button and no Cancel in their button row, whose dark background
/// cancels the dialog.
bool IsBackCancel(DialogType type);
/// Whether the layout has a close button.
bool HasCloseButton(DialogType type);
/// Each layout, in the order of the type values.
inline constexpr int kCount = int(DialogType::Type60) + 1;
}  // namespace DialogTypes

/// One row of the dialog table, or one a caller builds.
struct DialogMessageData {
  std::string ID;
  DialogType useType = DialogType::invaild_;
  std::string titleText;
  std::string mainText;  // a format text: "{0}", "{1}", ... take the caller's arguments
  std::string buttonText1;
  std::string buttonText2;
  std::string buttonText3;
  bool isUseImage = false;  // the picture cell is not empty
  std::string orderImage;   // the sprite named by the picture cell; empty when it was "変動"
  bool isFormatText = false;
  bool isLoupe = false;  // the picture shows a magnifier and opens the full-screen viewer
  bool isKey = false;    // the picture shows the key icon
};

/// What the buttons of one dialog do; any of them may be empty.
struct DialogButtonEvents {
  std::function<void()> button0event;  // OK, or the first choice
  std::function<void()> button1event;  // Cancel, or the second choice
  std::function<void()> button2event;  // the third choice
  std::function<void()> buttonCancel;  // the close button, the dark background, the back key

  DialogButtonEvents() = default;
  DialogButtonEvents(std::function<void()> b0, std::function<void()> b1, std::function<void()> b2,
                     std::function<void()> cancel)
      : button0event(std::move(b0)),
        button1event(std::move(b1)),
        button2event(std::move(b2)),
        buttonCancel(std::move(cancel)) {}
};

}  // namespace virir
