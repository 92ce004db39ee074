/*
 * Splits extensions off asset paths and keeps the single facade instance registered.
 */
#include "core/asset_bundle_manager.h"

#include "core/asset_mediator.h"

#include <algorithm>

namespace virir::AB {

std::string AssetBundleManager::GetExtension(std::string_view path) {
  const size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == path.size()) return {};
  const size_t slash = path.rfind('/');
  // In "a.b/c" the last dot belongs to the folder, so there is no extension.
  if (slash != std::string_view::npos && slash > dot) return {};
  const std::string ext(path.substr(dot));
  if (std::find(EXCEPT_EXTENSIONS_.begin(), EXCEPT_EXTENSIONS_.end(), ext) !=
      EXCEPT_EXTENSIONS_.end())
    return {};
  return ext;
}

std::string AssetBundleManager::RemoveExtension(std::string_view path) {
  // Only the suffix goes: a folder name that holds the same text keeps it.
  const std::string ext = GetExtension(path);
  // An excepted extension comes back empty, so "x.5sec" stays whole while "x.png" becomes "x".
  return std::string(path.substr(0, path.size() - ext.size()));
}

void AssetBundleManager::OnCreate() {
  if (Instance_) {
    GetNode().GetWorld().Destroy(this);
    return;
  }
  Instance_.Reset(this);
  GetNode().KeepAcrossLoads();
}

void AssetBundleManager::OnStart() { AssetMediator::Initialize(); }

void AssetBundleManager::OnDestroy() {
  // Only the registered instance clears the handle; a duplicate going away leaves it set.
  if (Instance_.Get() == this) Instance_.Reset();
}

}  // namespace virir::AB
