/*
 * Turns texture names into sprite lists for the preload caches, and starts decoding a template's
 * pictures before it is shown. Names are routed to a path, the sprites of that path are appended
 * to a list, and the list is then indexed by position. Decoding ahead is a separate path: it
 * answers the textures it queued, and AllDecoded tests that answer.
 */
#include "flow/preload_budget.h"

#include "core/asset_bundle_manager.h"
#include "core/debug.h"
#include "core/string_extensions.h"
#include "engine/assets/template.h"
#include "engine/render/presenter.h"

#include <algorithm>
#include <array>
#include <utility>

namespace virir::Preload {

std::optional<std::string> TexturePath(std::string_view name) {
  // The order matters: "T_button_bg" is a background, though it is a UI texture too.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kFolders = {{
      {"bg", "Textures/Images/BG/"},
      {"cutin", "Textures/Images/CutIn/"},
      {"T_UIIcon", "Textures/Images/Icon/"},
      {"ses", "Textures/Images/Photo/"},
      {"kqs", "Textures/Images/Still/"},
      {"tmp", "Textures/Images/Message/"},
      {"T_", "Textures/UI/"},
  }};
  // Tested ahead of the folders because such a name can carry a folder tag too: "T_BM_a" also
  // contains "T_" and would otherwise go to the UI folder.
  if (name.find("_BM_") != std::string_view::npos) return std::nullopt;
  // A tag matches anywhere in the name, not just at its start. "T_UIIcon_a" contains "T_" as well,
  // but gets the icon folder because that tag comes earlier.
  for (const auto& [tag, folder] : kFolders)
    if (name.find(tag) != std::string_view::npos) return std::string(folder) + std::string(name);
  Debug::LogError(StringExtensions::Red("[Error]") + std::string(name) +
                  " sprite is not fount. [not contains name tag]");
  return std::string(name);
}

void LoadTextureSprites(std::string_view name, SpriteList& sprites) {
  const std::optional<std::string> path = TexturePath(name);
  if (!path) return;
  for (auto& sprite : AB::AssetBundleManager::LoadAllAsset<Sprite>(*path))
    sprites.push_back(std::move(sprite));
}

std::vector<std::string> IndexByName(const SpriteList& sprites,
                                     std::unordered_map<std::string, size_t>& index) {
  std::vector<std::string> repeated;
  // try_emplace leaves an existing entry alone: sprites A, B, A give A at 0 and B at 1, and A is
  // answered as repeated. A null sprite is skipped but still takes up its position. The index is
  // not cleared here, so a name it already holds counts as repeated.
  for (size_t i = 0; i < sprites.size(); ++i)
    if (sprites[i] && !index.try_emplace(sprites[i]->name, i).second)
      repeated.push_back(sprites[i]->name);
  return repeated;
}

std::vector<std::shared_ptr<const Texture>> DecodeTemplatePicturesAhead(World& world,
                                                                        std::string_view path,
                                                                        bool even_up) {
  std::vector<std::shared_ptr<const Texture>> pictures;
  Assets* store = Assets::Of(world);
  const Presenter* presenter = Presenter::Of(world);
  if (!store || !presenter || !presenter->Wanted()) return pictures;
  for (const std::string& sprite_path : TemplateSprites(*store, path)) {
    const std::shared_ptr<const Sprite> sprite = store->Load<Sprite>(sprite_path);
    if (!sprite || !sprite->texture || (!even_up && presenter->IsUp(*sprite->texture))) continue;
    // Several sprites can share one texture; comparing the pointers queues it once.
    if (std::find(pictures.begin(), pictures.end(), sprite->texture) != pictures.end()) continue;
    store->DecodeAhead(*sprite->texture);
    pictures.push_back(sprite->texture);
  }
  return pictures;
}

bool AllDecoded(const std::vector<std::shared_ptr<const Texture>>& pictures) {
  // True for an empty list, so a caller without pictures has nothing to wait for. Entries are
  // dereferenced unchecked and must not be null.
  return std::all_of(pictures.begin(), pictures.end(),
                     [](const auto& t) { return !t->pixels.empty() || t->DecodedAhead(); });
}

}  // namespace virir::Preload
