#pragma once
// The game's residents over fresh folders (see flow_fixture.h) with the UI installed, the UI
// folder's components registered, and the UI state with the text table, the colour table and the
// tag replacement that it brings along. A colour table with recognisable entries is written.

#include "core/cdb_resource.h"
#include "core/nrbf_write.h"
#include "engine/ui/ui.h"
#include "flow/color_define.h"
#include "flow/flow_fixture.h"
#include "ui/color_man.h"
#include "ui/components.h"
#include "ui/localization.h"
#include "ui/text_replace.h"
#include "ui/ui_man.h"

#include <string>

namespace virir::test {

/// Entry k of the fixture's colour table: r = k, g = 0x10, b = 0x20, alpha opaque ("k10 20FF").
inline std::string FixtureHex(ColorDefine::Define d) {
  char hex[9];
  std::snprintf(hex, sizeof hex, "%02X1020FF", int(d));
  return hex;
}

inline std::string ColorTable(int entries = ColorDefine::kCount) {
  CDB_Resource table;
  for (int i = 0; i < entries; ++i) {
    CD_Resource c;
    c.name = "entry" + std::to_string(i);
    c.r = uint8_t(i);
    c.g = 0x10;
    c.b = 0x20;
    table.DB.push_back(c);
  }
  return nrbf::WriteGraph(table);
}

struct UiGame : FlowGame {
  UIMan* ui = nullptr;

  explicit UiGame(std::string_view texts = {}) {
    RegisterUiComponents(registry);
    RegisterUiFolder(registry);
    InstallUi(*world);
    WriteAsset("Data/CDB_Resource.bytes", ColorTable());
    if (!texts.empty()) WriteAsset("Data/51Yxk/Yxk_key_info.csv", texts);
    ui = world->CreateNode("UIMan", common)->Add<UIMan>();
  }
  TextReplace& Replace() { return *TextReplace::Ins(); }
};

}  // namespace virir::test
