#pragma once
// The asset index ("Data/AssetIndex.byte"): one line per asset file, its name with extension, then
// the content ids that use it. From it come the preload lists of the caches: animation clips, UI
// textures, NPC icons, and the textures of each character. The index is read once per game.

#include "core/contents_id_list.h"
#include "core/ui_def.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace virir::AB {

class AssetMediator {
 public:
  static constexpr std::string_view ASSET_DATABASE_PATH_ = "Data/AssetIndex.byte";
  static constexpr char DATABASE_SEPARATOR_ = ',';

  /// One line of the index.
  class AssetInfo {
   public:
    /// Built from the cells of one line (see the index format in asset_mediator.cpp).
    explicit AssetInfo(const std::vector<std::string>& cells);

    const std::string& Name() const { return Name_; }
    bool IsVersatile() const { return IsVersatile_; }
    bool IsNoUse() const { return IsNoUse_; }
    bool IsOnlyDuv() const { return IsOnlyDuv_; }
    std::vector<std::string> GetBundleNames() const { return Bundles_; }
    /// Each bundle name followed by ", ".
    std::string ToString() const;
    /// `asset_name` with an extension equals the name; without one (or with ".5sec") it equals
    /// the name without its extension.
    bool IsMatch(std::string_view asset_name) const;

   private:
    std::string Name_;
    std::vector<std::string> Bundles_;
    bool IsVersatile_ = false;
    bool IsNoUse_ = false;
    bool IsOnlyDuv_ = false;
  };

  /// Asset names without their extensions, in index order.
  struct ResourceList {
    std::vector<std::string> AnimList;
    std::vector<std::string> UITexList;
    std::vector<std::string> ZududiTexList;
    std::vector<std::string> DuvTexList;
    std::vector<std::string> NpcTexList;
  };

  /// Reads the index unless it has been read already.
  static void Initialize();
  /// The first entry that matches the name, or null.
  static const AssetInfo* GetAssetInfo(std::string_view asset_name);
  /// Built on the first call, then kept.
  static const ResourceList& GetResourceList();
  /// The first character's textures for Zududi, the second's for any other value.
  static const std::vector<std::string>& GetResourceTexList(UIDef::Chara chara);
  /// Drops the preload lists, so that the next call builds them again from the index (which is
  /// not read again), and empties every preload cache.
  static void ResetResourceList();

 private:
  static AssetMediator& Index();
  void Read();

  std::vector<AssetInfo> Database_;
  std::optional<ResourceList> ResourceList_;
  bool read_ = false;
};

}  // namespace virir::AB
