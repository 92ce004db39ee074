#pragma once
// A character's nineteen record files copied per episode into the folder _<Chara>_<EP>_ in the
// storage root, listed, restored and deleted. While a backup is rewritten, the previous one waits
// in the work copy _WK_<Chara>_<EP>_; a valid work copy always wins at the next listing, so a write
// cut off at any point leaves the previous backup usable. A folder is a valid backup when it holds
// all nineteen file names of its character; their contents are not examined.

#include "core/adventure_area.h"
#include "core/sys_def.h"
#include "core/time_zone.h"
#include "core/ui_def.h"
#include "save/storage.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace virir {

class InGameSaveDictionary;

class BackUpData {
 public:
  BackUpData(UIDef::Episode episode, UIDef::Chara chara, std::string path,
             std::optional<std::chrono::system_clock::time_point> time_stamp)
      : EpisodeInfo_(episode),
        CharacterInfo_(chara),
        DirectoryPath_(std::move(path)),
        TimeStamp_(time_stamp) {}

  UIDef::Episode EpisodeInfo() const { return EpisodeInfo_; }
  UIDef::Chara CharacterInfo() const { return CharacterInfo_; }
  /// The folder's absolute path.
  const std::string& DirectoryPath() const { return DirectoryPath_; }
  /// The folder's last change; none when the platform could not tell it. Nothing shows it.
  const std::optional<std::chrono::system_clock::time_point>& TimeStamp() const {
    return TimeStamp_;
  }
  std::string ToString() const;

 private:
  UIDef::Episode EpisodeInfo_;
  UIDef::Chara CharacterInfo_;
  std::string DirectoryPath_;
  std::optional<std::chrono::system_clock::time_point> TimeStamp_;
};

class EpisodeBackups {
 public:
  static constexpr std::string_view BACKUP_WORKING_DIRECTORY_PREFIX_ = "_WK";

  explicit EpisodeBackups(const Storage& storage) : storage_(storage) {}

  static std::string GetBackupDirectoryByEpisode(UIDef::Episode episode, UIDef::Chara chara);
  static std::string GetBackupWorkDirectory(std::string_view folder);

  /// Writes every record of `records` into the backup of `episode`. False when a write failed:
  /// the backup stops there and its work copy (the previous backup, if any) stays.
  bool CreateEpisodeBackup(InGameSaveDictionary& records, UIDef::Episode episode,
                           UIDef::Chara chara);
  /// The valid backups of EP0 to EP6, in that order, each repaired first.
  std::vector<BackUpData> GetBackUpList(UIDef::Chara chara);
  std::optional<BackUpData> GetBackUp(UIDef::Episode episode, UIDef::Chara chara);
  bool IsExistAnyBackUp(UIDef::Chara chara) { return !GetBackUpList(chara).empty(); }
  /// Copies the backup's files over the character's live files, through temporary files: false
  /// when the backup is not valid or a copy failed, in which case every live file is either as it
  /// was or restored, and the backup is untouched (so the restore can be repeated).
  bool RestoreFromBackup(const BackUpData* data);
  /// Deletes a backup and its work copy. True; false only for no descriptor.
  bool DeleteEpisodeBackup(UIDef::Episode episode, UIDef::Chara chara);
  bool DeleteEpisodeBackup(const BackUpData* data);
  /// The backups after the given episode (call only after RestoreFromBackup answered true).
  bool DeleteEpisodeBackupLaterThan(UIDef::Episode episode, UIDef::Chara chara);
  bool DeleteEpisodeBackupLaterThan(const BackUpData* data);
  bool DeleteEpisodeBackupOrLater(UIDef::Episode episode, UIDef::Chara chara);
  bool DeleteEpisodeBackupOrLater(const BackUpData* data);
  bool DeleteEpisodeBackupAll();

  /// First half of a rewrite: the previous backup moves to the work copy. False on an I/O error.
  bool BeginBackupCreating(const std::string& folder, UIDef::Chara chara);
  /// Second half: deletes the work copy.
  bool EndBackupCreating(const std::string& folder);

 private:
  bool CheckValidityBackupDirectory(const std::string& folder, UIDef::Chara chara) const;
  bool IsExistBackupWorkDirectory(const std::string& folder) const;
  bool RestoreBackupWorkDirectoryIfNeeded(UIDef::Episode episode, UIDef::Chara chara);

  const Storage& storage_;
};

}  // namespace virir
