#pragma once
// One named colour of the colour table, with 8-bit channels and a free note.

#include <cstdint>
#include <string>
#include <string_view>

namespace virir {

struct CD_Resource {
  static constexpr std::string_view kClassName = "CD_Resource";

  std::string name;
  std::string info;
  uint8_t a = 255;
  uint8_t b = 0;
  uint8_t g = 0;
  uint8_t r = 0;

  static void Members(auto& m) {
    m("name", &CD_Resource::name)("info", &CD_Resource::info)("a", &CD_Resource::a)(
        "b", &CD_Resource::b)("g", &CD_Resource::g)("r", &CD_Resource::r);
  }
};

}  // namespace virir
