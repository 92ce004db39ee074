#pragma once
// The text rules of every data table. The bytes are UTF-8; a byte-order mark at the start selects
// UTF-8, UTF-16 or UTF-32 and is not part of the text. A line ends at LF, CR or CR LF; a line end
// at the very end makes no further line. Cells are split at every comma, with no quoting and no
// trimming.

#include "core/table_row.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

namespace TableText {

/// The text as UTF-8 without its byte-order mark; invalid sequences read as U+FFFD.
std::string Decode(std::string_view bytes);
/// n commas give n + 1 cells.
std::vector<std::string> SplitCells(std::string_view line);

/// The rows of table text whose first line is a header: a column is kept when its header cell is
/// not empty, and each later line reaches `row` as its kept cells, in column order. Throws
/// ContentError, naming the file and line, for a table without a header line or a row that does
/// not reach the last kept column.
void ReadHeaderTable(std::string_view bytes, const std::string& path,
                     const std::function<void(const TableRow&)>& row);

}  // namespace TableText

/// Reads decoded table text line by line.
class TextLineReader {
 public:
  explicit TextLineReader(std::string_view bytes) : text_(TableText::Decode(bytes)) {}
  /// The next line without its end; false when the text has ended.
  bool ReadLine(std::string& line);
  bool AtEnd() const { return pos_ >= text_.size(); }
  /// The 1-based number of the line read last.
  int LineNumber() const { return line_; }

 private:
  std::string text_;
  size_t pos_ = 0;
  int line_ = 0;
};

}  // namespace virir
