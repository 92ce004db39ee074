#pragma once
// The colour table, an object-graph asset ("Data/CDB_Resource"): its entries, in order.

#include "core/cd_resource.h"

#include <string_view>
#include <vector>

namespace virir {

struct CDB_Resource {
  static constexpr std::string_view kClassName = "CDB_Resource";

  std::vector<CD_Resource> DB;

  static void Members(auto& m) { m.List("DB", &CDB_Resource::DB); }
};

}  // namespace virir
