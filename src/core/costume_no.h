#pragma once
// The character model's costume numbers; h_07 to h_13 are the sleepwear costumes. The costume
// changer names this type CostumeChange::CostumeNo; it stands here because the shared converters
// need it.

#include "engine/scene/field_traits.h"

#include <string_view>

namespace virir {

enum class CostumeNo : int {
  h_01 = 0,
  h_02,
  h_03,
  h_04,
  h_05,
  h_06,
  h_07,
  h_08,
  h_09,
  h_10,
  h_11,
  h_12,
  h_13,
};

template <>
struct EnumNames<CostumeNo> {
  static constexpr std::string_view names[] = {"h_01", "h_02", "h_03", "h_04", "h_05",
                                               "h_06", "h_07", "h_08", "h_09", "h_10",
                                               "h_11", "h_12", "h_13"};
};

}  // namespace virir
