#pragma once
// Opens data assets by resource path: a table as a byte stream over a copy of its bytes, and the
// one shared reader of the tables whose first line is a header. (The object-graph assets open
// through object_graph_assets.h.)

#include "core/byte_stream.h"
#include "core/content_error.h"
#include "core/table_row.h"
#include "core/table_text.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace virir {

namespace TextAssetUtility {

/// A stream over a copy of the text asset's bytes, positioned at 0; null when there is no such
/// asset. The store's copy is released at once. An extension in the path is allowed.
std::unique_ptr<ByteStream> OpenStream(std::string_view path);

/// Every line of a table as a row of all its cells, for the readers with fixed column positions;
/// none when there is no such table.
std::optional<std::vector<TableRow>> ReadRows(std::string_view path);

}  // namespace TextAssetUtility

/// The shared table reader: one result of `read_func` per data row, in file order. Throws
/// ContentError for a missing or empty table, a short row, or a failing `read_func` (its message
/// then names the file and line too).
template <class F>
auto CreateDataListFromDat(std::string_view data_path, F&& read_func)
    -> std::vector<std::invoke_result_t<F&, const TableRow&>> {
  std::vector<std::invoke_result_t<F&, const TableRow&>> list;
  const std::unique_ptr<ByteStream> stream = TextAssetUtility::OpenStream(data_path);
  if (!stream) throw ContentError(std::string(data_path) + ": no such table");
  TableText::ReadHeaderTable(stream->Bytes(), stream->Path(), [&](const TableRow& r) {
    try {
      list.push_back(read_func(r));
    } catch (const ContentError&) {
      throw;
    } catch (const std::exception& e) {
      throw ContentError(r.Where() + ": " + e.what());
    }
  });
  return list;
}

}  // namespace virir
