/*
 * Converts between the dialog table's text codes and the layout enum through one array indexed by
 * enum value, and tells which layouts the background can cancel.
 */
#include "ui/dialog_types.h"

#include <array>

namespace virir {

namespace {

// The position is the enum value, so the order must follow DialogType: "2-0" at index 9 is Type20.
constexpr std::array<std::string_view, DialogTypes::kCount> kCodes = {
    "",    "0-0", "0-1", "0-2", "0-3", "1-0", "1-1", "1-2", "1-3", "2-0",
    "3-0", "3-1", "4-0", "4-1", "5-0", "5-1", "5-2", "5-3", "5-4", "6-0",
};

}  // namespace

DialogType DialogTypes::FromCode(std::string_view code) {
  if (code.empty()) return DialogType::invaild_;
  for (size_t i = 1; i < kCodes.size(); ++i)
    if (kCodes[i] == code) return DialogType(i);
  return DialogType::invaild_;
}

std::string_view DialogTypes::Code(DialogType type) {
  const int i = int(type);
  // An integer cast to DialogType may lie outside the table, so both ends are checked before
  // indexing.
  return i >= 0 && i < kCount ? kCodes[size_t(i)] : std::string_view();
}

bool DialogTypes::IsBackCancel(DialogType type) {
  return type == DialogType::Type20 || type == DialogType::Type41 || type == DialogType::Type51 ||
         type == DialogType::Type53;
}

bool DialogTypes::HasCloseButton(DialogType type) { return IsBackCancel(type); }

}  // namespace virir
