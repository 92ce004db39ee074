#pragma once
// The storage root, "storage" in the app's data folder, where every save file, episode backup and
// the pack's work folder lie; and the file and folder operations the save layer runs below it.
// Paths given here are relative to the root: a sub-folder of "" is the root itself.
//
// Every operation goes through the platform's Files, so the failure tests can break each one. I/O
// errors are written to the platform log and returned; nothing throws.

#include "platform/files.h"
#include "platform/platform_log.h"

#include <string>
#include <string_view>
#include <vector>

namespace virir {

class Cipher;

class Storage {
 public:
  static constexpr std::string_view kRoot = "storage";
  static constexpr std::string_view kFileExtension = "dat";
  /// What a temporary file's name ends with while it is being written (see FileBatch).
  static constexpr std::string_view kTempSuffix = ".tmp";

  Storage(Files& files, PlatformLog& log, const Cipher& cipher)
      : files_(files), log_(log), cipher_(cipher) {}

  Files& GetFiles() const { return files_; }
  PlatformLog& Log() const { return log_; }
  const Cipher& GetCipher() const { return cipher_; }

  /// The root for an empty sub-folder, else the root joined with it (a path for Files).
  static std::string GetStoragePath(std::string_view sub_folder);
  /// `name` in `sub_folder`, as a path for Files.
  static std::string FilePath(std::string_view name, std::string_view sub_folder);
  /// name + ".dat"
  static std::string GetFileNameWithExtension(std::string_view name);
  static bool IsTempFile(std::string_view name);

  bool IsExistDirectory(std::string_view sub_folder) const;
  bool IsExistFile(std::string_view name, std::string_view sub_folder) const;
  /// False when the folder exists already or cannot be made.
  bool CreateDirectory(std::string_view sub_folder) const;
  /// Copies through a temporary file, so the target is old or new after any failure. Without
  /// `overwrite` an existing target is an error.
  FileError CopyFile(std::string_view source_name, std::string_view target_name,
                     std::string_view source_sub_folder, std::string_view target_sub_folder,
                     bool overwrite) const;
  bool DeleteFile(std::string_view name, std::string_view sub_folder) const;
  /// Deletes the folder with everything in it; an empty sub-folder deletes the whole root.
  bool DeleteDirectory(std::string_view sub_folder) const;
  FileError RenameFile(std::string_view source_name, std::string_view target_name,
                       std::string_view sub_folder) const;
  FileError RenameDirectory(std::string_view source_name, std::string_view target_name,
                            std::string_view sub_folder) const;

  /// The names in a folder below the root; empty when it is missing.
  FileResult<std::vector<std::string>> List(std::string_view sub_folder) const;
  /// Every file below `path` (a Files path), recursively, as paths relative to it, in listing
  /// order. Folders named in `skip` (relative to `path`) are not entered.
  FileResult<std::vector<std::string>> ListFilesBelow(
      std::string_view path, const std::vector<std::string>& skip = {}) const;
  /// Removes a file, or a folder with everything in it (a Files path). A missing path is fine.
  FileError RemoveTree(std::string_view path) const;

  /// Logs an I/O error (with what was being done) and hands it back.
  FileError Report(std::string_view doing, FileError e) const;

 private:
  Files& files_;
  PlatformLog& log_;
  const Cipher& cipher_;
};

}  // namespace virir
