#pragma once
// Files in a real folder, through POSIX calls so that a full disk and a failed sync are told apart.
// The desktop build roots it at DesktopDataFolder(); the scripted one at a folder of the test's.

#include "platform/files.h"

#include <optional>

namespace virir {

class DesktopFiles final : public Files {
 public:
  explicit DesktopFiles(std::string root);

  std::string Root() const override { return root_; }
  FileResult<std::string> Read(std::string_view path) override;
  FileError WriteFile(std::string_view path, std::string_view data) override;
  FileError Sync(std::string_view path) override;
  FileError Rename(std::string_view from, std::string_view to) override;
  FileError Remove(std::string_view path) override;
  FileResult<std::vector<std::string>> List(std::string_view dir) override;
  FileError MakeDir(std::string_view path) override;
  FileResult<bool> Exists(std::string_view path) override;
  FileResult<uint64_t> Size(std::string_view path) override;
  FileResult<std::chrono::system_clock::time_point> ModifiedTime(std::string_view path) override;

  /// Writes only the first `bytes` of data, then reports a full disk: what a write that runs out of
  /// space leaves behind. For the scripted failures.
  FileError WriteTruncated(std::string_view path, std::string_view data, size_t bytes);

 private:
  // The full path, or the refusal.
  FileResult<std::string> Resolve(std::string_view path) const;

  std::string root_;
};

/// $XDG_DATA_HOME/virir, or ~/.local/share/virir when that is unset or not absolute (as the XDG
/// rules say); none when no home folder can be found either.
std::optional<std::string> DesktopDataFolder();

/// Makes a folder given by an absolute path, and its parents.
FileError MakeDirs(const std::string& absolute);

}  // namespace virir
