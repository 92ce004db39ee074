#pragma once
/// The version of the game that the title shows, and its major number.

#include <string_view>

namespace virir {

struct ApplicationVersion {
  static constexpr std::string_view Version = "Version 3.01.01";
  static constexpr int MajorVersion = 3;
};

}  // namespace virir
