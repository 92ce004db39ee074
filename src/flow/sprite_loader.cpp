/*
 * Collects the sprites found at a path into a map keyed by sprite name and answers look-ups from
 * that map.
 */
#include "flow/sprite_loader.h"

#include "core/asset_bundle_manager.h"
#include "core/content_error.h"

namespace virir {

int SpriteLoader::Load(std::string_view path) {
  const AssetList<Sprite> sprites = AB::AssetBundleManager::LoadAllAsset<Sprite>(path);
  if (sprites.empty()) return -1;
  for (const auto& sprite : sprites) {
    if (!sprite) continue;
    Debug::Log("Add : " + sprite->name);
    // The map is not emptied between loads, so a name already held from an earlier path throws as
    // well.
    if (!m_dic.emplace(sprite->name, sprite).second)
      throw ContentError(std::string(path) + ": two sprites are named " + sprite->name);
  }
  return int(sprites.size());
}

std::shared_ptr<const Sprite> SpriteLoader::GetSprite(std::string_view name) const {
  auto it = m_dic.find(name);
  return it == m_dic.end() ? nullptr : it->second;
}

}  // namespace virir
