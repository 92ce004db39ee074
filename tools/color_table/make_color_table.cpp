// Writes the game's colour table, "Data/CDB_Resource", as the object graph the game reads: one
// entry per named colour, in the order of ColorDefine::Define. The colours follow the palette of
// the look: ink, night, paper, teal, coral, gold and mist, and shades of them.
//
//   make_color_table OUT.bytes

#include "core/cdb_resource.h"
#include "core/enum_text.h"
#include "core/nrbf_write.h"
#include "flow/color_define.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

struct Entry {
  const char* info;
  unsigned rgba;  // 0xRRGGBBAA
};

// By position: entry k is the colour of ColorDefine::Define value k.
constexpr Entry kColors[] = {
    {"unused", 0xFF00FFFF},
    {"full-screen fades to black, the visit's fade panel (night)", 0x101733FF},
    {"full-screen fades to white (paper)", 0xFBF7F0FF},
    {"speakers other than the player and the two crew members", 0xC9D2E6FF},
    {"townsperson 1 (teal)", 0x5FD0CAFF},
    {"townsperson 2 (coral)", 0xF79A89FF},
    {"townsperson 3 (gold)", 0xF6C35BFF},
    {"townsperson 4", 0xA8C8F0FF},
    {"townsperson 5", 0xB9E4A0FF},
    {"townsperson 6", 0xF2B5D0FF},
    {"townsperson 7", 0xD8C3F0FF},
    {"townsperson 8", 0xF0D9A8FF},
    {"townsperson 9", 0x9FE0E8FF},
    {"townsperson 10", 0xF5B98CFF},
    {"townsperson 11", 0xC4E8C8FF},
    {"townsperson 12", 0xE8C4C4FF},
    {"townsperson 13", 0xC8D8A8FF},
    {"townsperson 14", 0xB8C4F5FF},
    {"townsperson 15", 0xE0E0C0FF},
    {"dream gauge, calm (teal)", 0x1F9E9AFF},
    {"dream gauge, tense (coral)", 0xF2705BFF},
    {"dream gauge, eased (gold)", 0xF6C35BFF},
    {"highlighted key words in texts (gold)", 0xF6C35BFF},
    {"names of the two crew members (teal)", 0x5FD0CAFF},
    {"the player's name (gold)", 0xF6C35BFF},
    // The dialogs' words stand on the paper panel: deep shades, for 4.5:1 against paper.
    {"warnings in dialogs (deep coral)", 0xC0412CFF},
    {"conditions in dialogs (deep teal)", 0x0F7470FF},
    {"topics in dialogs (deep mist)", 0x55607FFF},
    {"items in dialogs (amber)", 0x8A5D00FF},
};
static_assert(std::size(kColors) == virir::ColorDefine::kCount);

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_color_table OUT.bytes\n");
    return 2;
  }
  virir::CDB_Resource table;
  for (int i = 0; i < virir::ColorDefine::kCount; ++i) {
    const Entry& e = kColors[i];
    virir::CD_Resource c;
    c.name = std::string(virir::EnumName(virir::ColorDefine::Define(i)));
    c.info = e.info;
    c.r = uint8_t(e.rgba >> 24);
    c.g = uint8_t(e.rgba >> 16);
    c.b = uint8_t(e.rgba >> 8);
    c.a = uint8_t(e.rgba);
    table.DB.push_back(std::move(c));
  }
  const std::string bytes = virir::nrbf::WriteGraph(table);
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  if (!out.flush()) {
    std::fprintf(stderr, "make_color_table: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
