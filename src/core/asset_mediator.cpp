#include "core/asset_mediator.h"

#include "core/asset_bundle_manager.h"
#include "core/debug.h"
#include "core/enum_text.h"
#include "core/string_extensions.h"
#include "core/table_text.h"
#include "core/text_asset_utility.h"
#include "core/world_local.h"

#include <algorithm>
#include <cctype>

namespace virir::AB {

namespace {

WorldLocal<AssetMediator>& TheIndex() {
  static WorldLocal<AssetMediator> index;
  return index;
}

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != s.npos; }

std::string DeleteAll(std::string s, std::string_view part) {
  for (size_t p = s.find(part); p != std::string::npos; p = s.find(part, p))
    s.erase(p, part.size());
  return s;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

/// An optionally signed decimal with optional white space around it.
std::optional<long long> ContentId(std::string_view cell) {
  const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!cell.empty() && space(cell.front())) cell.remove_prefix(1);
  while (!cell.empty() && space(cell.back())) cell.remove_suffix(1);
  bool negative = false;
  if (!cell.empty() && (cell.front() == '+' || cell.front() == '-')) {
    negative = cell.front() == '-';
    cell.remove_prefix(1);
  }
  if (cell.empty() || cell.size() > 12) return std::nullopt;
  long long v = 0;
  for (char c : cell) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return negative ? -v : v;
}

}  // namespace

// Cells after the name: an empty cell is skipped; an id of 5 or less (Versatile, NoUse and the
// other markers, negatives too) makes the asset versatile, drops the bundle names and ends the
// line; 194 is skipped; 6 to 193 add a bundle name; anything else is logged and skipped.
AssetMediator::AssetInfo::AssetInfo(const std::vector<std::string>& cells) {
  if (!cells.empty()) Name_ = cells[0];
  std::vector<ContentsIDList::Contents> remembered;
  for (size_t i = 1; i < cells.size(); ++i) {
    if (cells[i].empty()) continue;
    const std::optional<long long> id = ContentId(cells[i]);
    if (!id) {
      Debug::LogError("AssetMediator : not a content id : " + cells[i]);
      continue;
    }
    if (*id <= int(ContentsIDList::Contents::NonAssetBundle_Duv)) {
      IsVersatile_ = true;
      if (*id == int(ContentsIDList::Contents::NoUse)) IsNoUse_ = true;
      Bundles_.clear();
      break;
    }
    if (*id == int(ContentsIDList::Contents::Invaild_)) continue;
    if (*id >= ContentsIDList::kContentsCount) {
      Debug::LogError("AssetMediator : no such content id : " + cells[i]);
      continue;
    }
    const auto c = ContentsIDList::Contents(int32_t(*id));
    Bundles_.push_back(Lower(EnumName(c)));
    remembered.push_back(c);
  }
  IsOnlyDuv_ = !remembered.empty() &&
               std::all_of(remembered.begin(), remembered.end(), ContentsIDList::IsDuv);
}

std::string AssetMediator::AssetInfo::ToString() const {
  std::string out;
  for (const std::string& b : Bundles_) out += b + ", ";
  return out;
}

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
    if (info.IsNoUse()) continue;
    const std::string& name = info.Name();
    if (Contains(name, ".anim")) {
      list.AnimList.push_back(DeleteAll(name, ".anim"));
    } else if (Contains(name, ".tga")) {
      const std::string bare = DeleteAll(name, ".tga");
      if (Contains(name, "npc")) {
        list.NpcTexList.push_back(bare);
      } else if (Contains(name, "T_")) {
        list.UITexList.push_back(bare);
      } else if (info.IsVersatile()) {
        Debug::Log("Versatile : " + StringExtensions::Red(name));
        list.ZududiTexList.push_back(bare);
        list.DuvTexList.push_back(bare);
      } else {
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
  TheIndex().Get().ResourceList_.reset();
  Debug::Log("[AssetMediator][ResetResourceList]");
}

}  // namespace virir::AB
