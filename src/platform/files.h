#pragma once
// The app's private data folder, the only place the game writes. Paths are relative to it and pass
// CheckGamePath first. Nothing throws: each call returns a FileError.
//
// A save replaces its file in steps, so that a crash or a full disk at any point leaves either the
// old file or the new one, never a mix: write "<path>.tmp", sync it, rename it over the path, sync
// the folder. WriteAtomic does exactly that with the pieces below, and the pieces are public so a
// caller can interleave its own steps (a backup, say) and so the failure tests can fail each one.

#include "platform/file_error.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

class Files {
 public:
  virtual ~Files() = default;

  /// The data folder on disk (absolute, ends without '/'), for libraries that want a real path.
  virtual std::string Root() const = 0;

  virtual FileResult<std::string> Read(std::string_view path) = 0;
  /// Creates or truncates the file and writes all of data; no sync.
  virtual FileError WriteFile(std::string_view path, std::string_view data) = 0;
  /// Flushes a file, or a folder's entries, to the disk.
  virtual FileError Sync(std::string_view path) = 0;
  /// Replaces `to` by `from` in one step.
  virtual FileError Rename(std::string_view from, std::string_view to) = 0;
  /// Removes a file or an empty folder.
  virtual FileError Remove(std::string_view path) = 0;
  /// The names in a folder, sorted, without "." and "..".
  virtual FileResult<std::vector<std::string>> List(std::string_view dir) = 0;
  /// Makes a folder and any missing parents; a folder that exists is fine.
  virtual FileError MakeDir(std::string_view path) = 0;
  virtual FileResult<bool> Exists(std::string_view path) = 0;
  virtual FileResult<uint64_t> Size(std::string_view path) = 0;
  /// When a file's content or a folder's entries last changed.
  virtual FileResult<std::chrono::system_clock::time_point> ModifiedTime(std::string_view path) = 0;

  /// Temp file, sync, rename, sync the folder. On an error before the rename the old file stands
  /// and the temp file is removed; an error after it means the new file is in place but may not yet
  /// be on the disk.
  FileError WriteAtomic(std::string_view path, std::string_view data);

  static std::string TempPathFor(std::string_view path) { return std::string(path) + ".tmp"; }
};

}  // namespace virir
