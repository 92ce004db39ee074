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
  while (reader.ReadLine(line))
    rows.emplace_back(TableText::SplitCells(line), stream->Path(), reader.LineNumber());
  return rows;
}

void ReadHeaderTable(std::string_view bytes, const std::string& path,
                     const std::function<void(const TableRow&)>& row) {
  TextLineReader reader(bytes);
  std::string line;
  if (!reader.ReadLine(line)) throw ContentError(path + ": the table is empty, with no header");
  std::vector<size_t> selected;
  const std::vector<std::string> header = TableText::SplitCells(line);
  for (size_t i = 0; i < header.size(); ++i)
    if (!header[i].empty()) selected.push_back(i);
  while (reader.ReadLine(line)) {
    const std::vector<std::string> cells = TableText::SplitCells(line);
    if (!selected.empty() && cells.size() <= selected.back())
      throw ContentError(path + ":" + std::to_string(reader.LineNumber()) + ": the row has " +
                         std::to_string(cells.size()) + " cells, the header reads column " +
                         std::to_string(selected.back()));
    std::vector<std::string> kept;
    kept.reserve(selected.size());
    for (size_t i : selected) kept.push_back(cells[i]);
    row(TableRow(std::move(kept), path, reader.LineNumber()));
  }
}

}  // namespace TextAssetUtility

}  // namespace virir
