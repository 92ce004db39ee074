// Writes the costume table, "Data/CostumeFlag", as the object graph the game reads, from its
// text form in data/Data/CostumeFlag.yaml: one row per costume and character, whose mask has
// the bit of every part the costume lists. Both men get a row of every costume, so that neither
// is ever left undressed by a costume made for the other.
//
//   make_costume_table IN.yaml OUT.bytes

#include "core/nrbf_write.h"
#include "core/utility.h"
#include "engine/scene/value.h"
#include "presentation/character/costume_change.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using virir::CostumeChange;

int Fail(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_costume_table IN.yaml OUT.bytes\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  const virir::ParseResult parsed = virir::ParseYaml(text, argv[1]);
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (!parsed.value.IsMap()) return Fail(std::string(argv[1]) + ": a map of costumes to parts");
  virir::CostumeList table;
  bool seen[13] = {};
  for (const auto& [name, parts] : parsed.value.map) {
    virir::CostumeNo no;
    if (!virir::Utility::EnumTryParse(name, no))
      return Fail(parsed.value.Where() + ": no costume " + name);
    if (!parts.IsList()) return Fail(parts.Where() + ": a costume is a list of parts");
    int mask = 0;
    for (const virir::Value& part : parts.list) {
      int bit = -1;
      for (int i = 0; i < CostumeChange::kPartsNum; ++i)
        if (CostumeChange::Obj_Parts[size_t(i)] == part.scalar) bit = i;
      if (bit < 0) return Fail(part.Where() + ": no part " + part.scalar);
      mask |= CostumeChange::PartsType(bit);
    }
    seen[int(no)] = true;
    for (int chara = 0; chara < 2; ++chara) table.List.push_back({no, 1 << chara, mask});
  }
  for (int i = 0; i < 13; ++i)
    if (!seen[i])
      return Fail(std::string(argv[1]) + ": costume h_" + (i < 9 ? "0" : "") +
                  std::to_string(i + 1) + " is missing");
  const std::string bytes = virir::nrbf::WriteGraph(table);
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  if (!out.flush()) return Fail(std::string("make_costume_table: cannot write ") + argv[2]);
  return 0;
}
