/*
 * Gives the asset store one loader that keeps the bytes of five file extensions unchanged as a
 * TextAsset.
 */
#include "core/text_asset.h"

#include "engine/assets/assets.h"

#include <memory>

namespace virir {

void RegisterTextAssetLoader(Assets& assets) {
  AssetLoader loader;
  loader.extensions = {".bytes", ".byte", ".csv", ".txt", ".json"};
  loader.load = [](const std::string&, std::string_view bytes,
                   std::string&) -> std::shared_ptr<void> {
    // `bytes` is only a view, so the asset takes its own copy.
    return std::make_shared<TextAsset>(TextAsset{std::string(bytes)});
  };
  assets.RegisterLoader<TextAsset>(std::move(loader));
}

}  // namespace virir
