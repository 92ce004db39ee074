#pragma once
// Every save file below the storage root as one blob, and the blob written back over them. The
// blob is the UTF-8 JSON of a dictionary from each file's path (relative to the root) to its first
// line: {"_KeyList":[paths],"_ValueList":[lines]}. Temporary files and the work folder never
// travel.
//
// Writing back replaces many files, so it first copies the current ones into the work folder
// "_packwork_". The marker file "_pack_working.work" in it means "this folder is not the last
// complete set": it stands while the copy is made and again while the folder is deleted. At start
// (Repair, before any store reads the root) a work folder without the marker is copied back over
// the root; one with the marker is deleted. So after a failure at any step, an unpack is either
// whole or every earlier file is back.

#include "save/storage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

class SaveDataPackModule {
 public:
  static constexpr std::string_view WORK_DIRECTORY_NAME_ = "_packwork_";
  static constexpr std::string_view WORKING_FILE_NAME_ = "_pack_working.work";

  /// `except`: file names (without folder) that are neither packed nor touched.
  SaveDataPackModule(const Storage& storage, std::vector<std::string> except)
      : storage_(storage), ExceptFileName_(std::move(except)) {}

  static std::string WorkDirectoryPath();

  /// The blob, or none when a file could not be read.
  std::optional<std::string> Pack() const;
  /// Replaces every file below the root that is not excluded by the blob's files. False, with
  /// every earlier file in place, when the blob is no pack or any step fails.
  bool UnPack(std::string_view bytes) const;

  /// The blob's files in order, or none when it is no readable pack: not JSON, the two lists
  /// missing or of different lengths, a value that is no text, or a key twice or unsafe. Touches
  /// no file.
  static std::optional<std::vector<std::pair<std::string, std::string>>> ReadPack(
      std::string_view bytes, std::string* why = nullptr);

  bool isExceptFile(std::string_view path) const;
  /// Whether a key of a blob names a file that may be written: relative, inside the root, not in
  /// the work folder, no empty, "." or ".." part, no backslash or NUL.
  static bool IsSafeKey(std::string_view key);

  /// Finishes or undoes an interrupted unpack. False when that failed; the next start tries again.
  static bool Repair(const Storage& storage);

 private:
  // The files to pack or move: every file below the root but the work folder, temporary files and
  // excluded names, as paths relative to the root.
  std::optional<std::vector<std::string>> ListLiveFiles() const;
  bool CreateBackup(const std::vector<std::string>& files) const;
  bool RemoveLiveFiles(const std::vector<std::string>& files) const;
  // Copies the work folder back over the root, then deletes it.
  static bool RestoreFromWork(const Storage& storage);
  // Deletes the work folder with the marker put back first and removed last.
  static bool DeleteWork(const Storage& storage);

  const Storage& storage_;
  std::vector<std::string> ExceptFileName_;
};

}  // namespace virir
