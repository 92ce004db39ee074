#pragma once
// The storage root, "storage" in the app's data folder, where every save file, episode backup and
// the pack's work folder lie; and the file and folder operations the save layer runs below it.
// Paths given here are relative to the root: a sub-folder of "" is the root itself.
//
// Every operation goes through the platform's Files, so the failure tests can break each one. I/O
// errors are written to the platform log and returned; nothing throws.
//
// The root also owns the writer of the save points' batches. Every file operation of the save
// layer reaches the files through GetFiles, which first waits for a batch in flight: nothing reads,
// lists or changes the root beside the writer, and whatever runs after a save point sees the files
// that save left.

#include "platform/files.h"
#include "platform/platform_log.h"
#include "save/save_writer.h"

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

  /// `writes` says where the save points' batches are written: inline for the tests and the
  /// scripted platform, whose counted operations must come in one order, or on a thread.
  Storage(Files& files, PlatformLog& log, const Cipher& cipher,
          SaveWriter::Mode writes = SaveWriter::Mode::Inline)
      : files_(files), log_(log), cipher_(cipher), writer_(files, writes) {}

  /// The platform's files, once no batch is in flight.
  Files& GetFiles() const {
    writer_.Wait();
    return files_;
  }
  /// Where a save point hands its batch; the batch's files go to Files directly.
  SaveWriter& Writer() const { return writer_; }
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
  // Mutable as a lock is: waiting for it changes nothing a caller of the const operations sees.
  mutable SaveWriter writer_;
};

}  // namespace virir
