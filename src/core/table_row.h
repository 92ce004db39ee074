#pragma once
// One row of a table as its cells. Reading a cell that the row does not have is broken content:
// the error names the file, the line and the column.

#include "core/content_error.h"

#include <string>
#include <utility>
#include <vector>

namespace virir {

class TableRow {
 public:
  TableRow(std::vector<std::string> cells, std::string path, int line)
      : cells_(std::move(cells)), path_(std::move(path)), line_(line) {}

  size_t size() const { return cells_.size(); }
  /// Throws ContentError when the row has no such cell.
  const std::string& operator[](size_t column) const {
    if (column >= cells_.size())
      throw ContentError(Where() + ": the row has " + std::to_string(cells_.size()) +
                         " cells, column " + std::to_string(column) + " is missing");
    return cells_[column];
  }
  const std::vector<std::string>& Cells() const { return cells_; }
  const std::string& Path() const { return path_; }
  int Line() const { return line_; }
  /// "path:line", for messages.
  std::string Where() const { return path_ + ":" + std::to_string(line_); }

 private:
  std::vector<std::string> cells_;
  std::string path_;
  int line_;
};

}  // namespace virir
