/*
 * Converts the colour table between the asset's rows and the list in memory, keeping the row order
 * both ways, because a colour is found by its position.
 */
#include "ui/color_data_base.h"

#include "core/content_error.h"
#include "core/object_graph_assets.h"
#include "core/platform_log.h"

namespace virir {

void ColorDataBase::Load() {
  std::unique_ptr<CDB_Resource> read;
  try {
    read = TextAssetUtility::OpenAsset<CDB_Resource>(kPath);
  } catch (const ContentError& e) {
    // read stays null after a failure, so the next step falls back to an empty resource.
    PlatformLogError(e.what());
  }
  Resource_ = read ? std::move(*read) : CDB_Resource{};
  DataBase.clear();
  for (const CD_Resource& c : Resource_.DB)
    DataBase.push_back({c.name, Color32{c.r, c.g, c.b, c.a}});
}

bool ColorDataBase::Save() {
  // The rows are rebuilt from DataBase alone, so edits to the list replace what Load had read.
  Resource_.DB.clear();
  for (const ColorData& d : DataBase) {
    CD_Resource c;
    c.name = d.name;
    c.r = d.color.r;
    c.g = d.color.g;
    c.b = d.color.b;
    c.a = d.color.a;
    Resource_.DB.push_back(std::move(c));
  }
  return TextAssetUtility::SaveAsset(kPath, Resource_);
}

}  // namespace virir
