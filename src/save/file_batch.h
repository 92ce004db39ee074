#pragma once
// Writes several files so that each one is either wholly old or wholly new after a failure at any
// step: every file is first written to "<path>.tmp" and synced, and only when all of them are on
// the disk are they renamed into place, one after the other. A save point that writes many records
// never renames one before all are written.

#include "platform/files.h"

#include <string>
#include <string_view>
#include <vector>

namespace virir {

class FileBatch {
 public:
  explicit FileBatch(Files& files) : files_(files) {}
  /// Removes the temporary files of a batch that was not committed.
  ~FileBatch();
  FileBatch(const FileBatch&) = delete;
  FileBatch& operator=(const FileBatch&) = delete;

  /// Writes and syncs the temporary file of `path`. On an error the batch should be dropped.
  FileError Stage(std::string path, std::string_view data);
  /// Renames the staged files into place in staging order, then syncs their folders. Stops at the
  /// first failure: Committed() tells how many files are in place.
  FileError Commit();
  size_t Committed() const { return committed_; }
  size_t Size() const { return paths_.size(); }

 private:
  Files& files_;
  std::vector<std::string> paths_;
  size_t committed_ = 0;
  bool done_ = false;
};

}  // namespace virir
