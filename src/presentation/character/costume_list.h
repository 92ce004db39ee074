#pragma once
// The costume table, "Data/CostumeFlag": for each costume number and character, the mesh parts
// it shows, one bit per part. The stored class names are those of the costume changer's own
// nested classes.

#include "core/costume_no.h"

#include <string_view>
#include <vector>

namespace virir {

struct CostumeFlagData {
  static constexpr std::string_view kClassName = "CostumeChange+CostumeFlagData";

  CostumeNo No = CostumeNo::h_01;
  int TargetChara = 0;  // bit 0 the first character, bit 1 the second
  int VisibleFlag = 0;  // bit i: part i of CostumeChange::Obj_Parts

  static void Members(auto& m) {
    m("No", &CostumeFlagData::No)("TargetChara", &CostumeFlagData::TargetChara)(
        "VisibleFlag", &CostumeFlagData::VisibleFlag);
  }
  bool hasDispFlag(int bit) const { return bit >= 0 && bit < 32 && (VisibleFlag >> bit & 1); }
  bool IsValidCharacter(int chara) const {
    return chara >= 0 && chara < 32 && (TargetChara >> chara & 1);
  }
  static CostumeFlagData NewData(CostumeNo no) { return {no, 0, 0}; }
};

struct CostumeList {
  static constexpr std::string_view kClassName = "CostumeChange+CostumeList";

  std::vector<CostumeFlagData> List;

  static void Members(auto& m) { m("List", &CostumeList::List); }
  /// What a list made in code holds before the table is read: 13 rows, both masks 0.
  static CostumeList Empty();
};

}  // namespace virir
