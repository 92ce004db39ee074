#pragma once
/// The colour table: the asset as read ("Data/CDB_Resource") and the list of colours made from it,
/// entry k being the colour of ColorDefine::Define value k.

#include "core/cdb_resource.h"
#include "ui/color_data.h"

#include <string_view>
#include <vector>

namespace virir {

class ColorDataBase {
 public:
  static constexpr std::string_view kPath = "Data/CDB_Resource";

  /// Reads the asset; a missing or empty one gives an empty table. A broken one is reported and
  /// gives an empty table too.
  void Load();
  /// Authoring side: writes the list back as the asset, into the resources folder. Nothing in
  /// the game calls it.
  bool Save();

  const CDB_Resource& Resource() const { return Resource_; }
  std::vector<ColorData> DataBase;

 private:
  CDB_Resource Resource_;
};

}  // namespace virir
