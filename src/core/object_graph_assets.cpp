#include "core/object_graph_assets.h"

#include <fstream>
#include <sstream>

namespace virir {

namespace TextAssetUtility {

namespace detail {

std::optional<std::string> TakeBytes(std::string_view path) {
  auto asset = AB::AssetBundleManager::LoadAsset<TextAsset>(path);
  if (!asset) return std::nullopt;
  std::string bytes = asset->bytes;
  asset.reset();
  AB::AssetBundleManager::Unload<TextAsset>(path);
  return bytes;
}

}  // namespace detail

bool WriteWholeFile(const std::string& file, std::string_view bytes) {
  // Truncated: a shorter graph must not leave the tail of a longer one behind.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  out.close();
  if (!out) {
    PlatformLogError("cannot write " + file);
    return false;
  }
  return true;
}

}  // namespace TextAssetUtility

namespace DatUtility {

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace DatUtility

}  // namespace virir
