#pragma once
// One record and its enciphered file. The file's one entry has the record's key ("Save.Option")
// and the record's compact JSON as its value. Every file asks for version 1: an older file is
// stamped 1 in memory and its entry ignored once, so the record keeps what it has.

#include "save/fast_prefs.h"
#include "save/save_data_base.h"

#include <memory>
#include <optional>
#include <string>

namespace virir {

class SaveSet {
 public:
  static constexpr int kVersion = 1;

  SaveSet(std::shared_ptr<SaveDataBase> data, std::unique_ptr<FastPrefs> prefs)
      : SaveData(std::move(data)), Prefs_(std::move(prefs)) {}

  /// The record held; the store replaces it when a caller stores a new object.
  std::shared_ptr<SaveDataBase> SaveData;
  FastPrefs& Prefs() const { return *Prefs_; }

  /// Lays the file's entry over the record held. A file that fails the version rule, lacks the
  /// entry or holds JSON that does not parse leaves the record as it is (the last is logged).
  void Load(const Storage& storage);
  /// Puts the record's JSON into the file's table and applies the version rule; the file's line
  /// to write, or none when it cannot be enciphered or may not be overwritten.
  std::optional<std::string> Prepare();
  /// Writes the live file when the record is marked, then unmarks it. A failure keeps the mark.
  FileError Save();
  /// Writes the record into `target_directory` below the storage root, marked or not; the mark
  /// and the live file stay as they are.
  FileError BackUp(std::string_view target_directory);

  static void OnDifferentVersion(int ver, FastPrefs& prefs) {
    (void)ver;
    prefs.UpdateVersion(kVersion);
  }

 private:
  std::unique_ptr<FastPrefs> Prefs_;
};

}  // namespace virir
