#pragma once
// The category icon of an item window. The item window names this UIShopInfoCategoryIcon::Type;
// it stands here because the shared converters need it.

#include "engine/scene/field_traits.h"

#include <string_view>

namespace virir {

enum class CategoryIconType : int { FUNNY = 3, PURE = 4, NONE = 5 };

template <>
struct EnumNames<CategoryIconType> {
  static constexpr std::string_view names[] = {"FUNNY", "PURE", "NONE"};
  static constexpr CategoryIconType values[] = {CategoryIconType::FUNNY, CategoryIconType::PURE,
                                                CategoryIconType::NONE};
};

}  // namespace virir
