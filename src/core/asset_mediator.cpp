/*
 * Loads the asset index into one entry per line, answers name lookups by scanning those entries in
 * order, and sorts clip and texture names into preload lists. Both steps are lazy: lookups go
 * through Index(), which reads the file on first use, and the lists are built from the entries on
 * first demand, then kept. A reset drops the lists but leaves the entries alone.
 */
#include "core/asset_mediator.h"

#include "core/asset_bundle_manager.h"
#include "core/debug.h"
#include "core/enum_text.h"
#include "core/i_preload_cache.h"
#include "core/string_extensions.h"
#include "core/table_text.h"
#include "core/text_asset_utility.h"
#include "core/world_local.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cctype>

namespace virir::AB {

namespace {

WorldLocal<AssetMediator>& TheIndex() {
  static WorldLocal<AssetMediator> index;
  return index;
}

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != s.npos; }

// `part` must not be empty, or the loop would match at the same place forever. The search resumes
// at the cut, so a match formed by the cut joining its two sides stays in.
std::string DeleteAll(std::string s, std::string_view part) {
  for (size_t p = s.find(part); p != std::string::npos; p = s.find(part, p))
    s.erase(p, part.size());
  return s;
}

}  // namespace

bool AssetMediator::AssetInfo::IsMatch(std::string_view asset_name) const {
  if (!AssetBundleManager::GetExtension(asset_name).empty()) return asset_name == Name_;
  return asset_name == AssetBundleManager::RemoveExtension(Name_);
}

AssetMediator& AssetMediator::Index() {
  AssetMediator& index = TheIndex().Get();
  if (!index.read_) index.Read();
  return index;
}

void AssetMediator::Read() {
  // Set before the file is opened, so a missing index is tried once and then leaves the entries
  // empty.
  read_ = true;
  const auto stream = TextAssetUtility::OpenStream(ASSET_DATABASE_PATH_);
  if (!stream) {
    Debug::LogError("AssetMediator : Database is not found!! -> " +
                    std::string(ASSET_DATABASE_PATH_));
    Debug::LogWarning("AssetMediator InitializeDatabase : Referenced database is missing!!");
    return;
  }
  TextLineReader reader(stream->Bytes());
  std::string line;
  while (reader.ReadLine(line)) Database_.emplace_back(TableText::SplitCells(line));
}

void AssetMediator::Initialize() { Index(); }

const AssetMediator::AssetInfo* AssetMediator::GetAssetInfo(std::string_view asset_name) {
  // The pointer leads into Database_, which is filled in Read() and not changed afterwards by a
  // reset of the lists.
  for (const AssetInfo& info : Index().Database_)
    if (info.IsMatch(asset_name)) return &info;
  return nullptr;
}

// The lists are routed by substrings of the file name, case-sensitively, as the content names
// its files.
const AssetMediator::ResourceList& AssetMediator::GetResourceList() {
  AssetMediator& index = Index();
  if (index.ResourceList_) return *index.ResourceList_;
  Debug::Log("[AssetMediator][GetResourceListFromDataBase][Start]");
  ResourceList list;
  for (const AssetInfo& info : index.Database_) {
    // A no-use entry is flagged versatile too, so without this skip its texture could land in both
    // character lists.
    if (info.IsNoUse()) continue;
    const std::string& name = info.Name();
    if (Contains(name, ".anim")) {
      list.AnimList.push_back(DeleteAll(name, ".anim"));
    } else if (Contains(name, ".tga")) {
      const std::string bare = DeleteAll(name, ".tga");
      // Order matters: "npc" wins over "T_", and both win over the character routing, so a
      // versatile "T_" texture goes to the UI list alone.
      if (Contains(name, "npc")) {
        list.NpcTexList.push_back(bare);
      } else if (Contains(name, "T_")) {
        list.UITexList.push_back(bare);
      } else if (info.IsVersatile()) {
        Debug::Log("Versatile : " + StringExtensions::Red(name));
        list.ZududiTexList.push_back(bare);
        list.DuvTexList.push_back(bare);
      } else {
        // Bundle names are stored in lower case, which the searches below rely on. The two tests
        // are independent: a texture can enter both lists, or neither.
        const std::vector<std::string> bundles = info.GetBundleNames();
        if (std::any_of(bundles.begin(), bundles.end(),
                        [](const std::string& b) { return Contains(b, "zududi"); }))
          list.ZududiTexList.push_back(bare);
        if (std::any_of(bundles.begin(), bundles.end(), [](const std::string& b) {
              return !Contains(b, "zududi") && Contains(b, "duv");
            }))
          list.DuvTexList.push_back(bare);
      }
    }
  }
  index.ResourceList_ = std::move(list);
  return *index.ResourceList_;
}

const std::vector<std::string>& AssetMediator::GetResourceTexList(UIDef::Chara chara) {
  const ResourceList& list = GetResourceList();
  return chara == UIDef::Chara::Zududi ? list.ZududiTexList : list.DuvTexList;
}

void AssetMediator::ResetResourceList() {
  // Goes past Index() so that a reset does not read the file. References handed out by
  // GetResourceList() end here.
  TheIndex().Get().ResourceList_.reset();
  if (World* world = World::Current()) {
    std::vector<IPreloadCache*> caches;
    world->FindAll(caches, false);
    for (IPreloadCache* cache : caches) cache->ClearPreload();
  }
  Debug::Log("[AssetMediator][ResetResourceList]");
}

}  // namespace virir::AB
