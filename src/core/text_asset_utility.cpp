/*
 * Turns a resource path into a byte stream or into table rows. ReadRows opens its table through
 * OpenStream, so both report a missing asset by an empty result after one logged warning.
 */
#include "core/text_asset_utility.h"

#include "core/asset_bundle_manager.h"
#include "core/table_text.h"
#include "core/text_asset.h"

#include <algorithm>

namespace virir {

namespace TextAssetUtility {

std::unique_ptr<ByteStream> OpenStream(std::string_view path) {
  auto asset = AB::AssetBundleManager::LoadAsset<TextAsset>(path);
  if (!asset) {
    Debug::LogWarning("[TextAssetUtility] Load Error\n" + std::string(path));
    return nullptr;
  }
  auto stream =
      std::make_unique<ByteStream>(asset->bytes, AB::AssetBundleManager::RemoveExtension(path));
  // Our own reference goes first, so that it does not keep the asset in use when the store unloads
  // it.
  asset.reset();
  AB::AssetBundleManager::Unload<TextAsset>(path);
  return stream;
}

std::optional<std::vector<TableRow>> ReadRows(std::string_view path) {
  const std::unique_ptr<ByteStream> stream = OpenStream(path);
  if (!stream) return std::nullopt;
  std::vector<TableRow> rows;
  TextLineReader reader(stream->Bytes());
  std::string line;
  // No line is skipped: an empty one becomes a row with one empty cell, so row positions match
  // line numbers.
  while (reader.ReadLine(line))
    rows.emplace_back(TableText::SplitCells(line), stream->Path(), reader.LineNumber());
  return rows;
}

}  // namespace TextAssetUtility

}  // namespace virir
