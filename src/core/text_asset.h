#pragma once
// A data asset as its bytes: a table, a script, an object graph or the asset index. Found by its
// path without extension, as ".bytes", ".byte", ".csv", ".txt" or ".json".

#include <string>

namespace virir {

class Assets;

struct TextAsset {
  std::string bytes;
};

/// Registers the loader of text assets with the asset store.
void RegisterTextAssetLoader(Assets& assets);

}  // namespace virir
