/*
 * Keeps per-episode copies of a character's record files and brings them back, telling a finished
 * copy from an unfinished one by file names alone. A rewrite sets the previous copy aside under
 * the work name, stages and commits the new files, and drops the work copy last, so a work copy
 * found on disk is the sign of a rewrite that did not finish. Listing and restoring act on that
 * sign before they check the folder.
 */
#include "save/episode_backups.h"

#include "save/file_batch.h"
#include "save/save_dictionary.h"

#include <algorithm>
#include <ctime>

namespace virir {

namespace {

// The enum value is the index, with no range check, so the name table has to follow the order of
// the enum.
std::string_view Name(UIDef::Chara c) { return EnumNames<UIDef::Chara>::names[size_t(c)]; }
std::string_view Name(UIDef::Episode e) { return EnumNames<UIDef::Episode>::names[size_t(e)]; }

// The same name serves in a backup folder and among the live files, so a restore changes only the
// folder part of the path.
std::string RecordFile(UIDef::Chara chara, std::string_view record) {
  return Storage::GetFileNameWithExtension(SaveDictionaryBase::GetSaveFolderPath(Name(chara)) +
                                           std::string(record));
}

// DeleteEpisodeBackupAll goes through this list; a character missing from it would keep its
// backups.
constexpr UIDef::Chara kCharas[] = {UIDef::Chara::Zududi, UIDef::Chara::Duv, UIDef::Chara::Dravel};

}  // namespace

std::string BackUpData::ToString() const {
  // In local time.
  std::string when;
  if (TimeStamp_) {
    const std::time_t t = std::chrono::system_clock::to_time_t(*TimeStamp_);
    std::tm local{};
    // The format takes 19 characters for a four-digit year, so 32 leaves room. A failed conversion
    // leaves the time empty, as an unknown one does.
    char text[32];
    if (localtime_r(&t, &local) && std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local))
      when = text;
  }
  return when + " : Episode = " + std::string(Name(EpisodeInfo_)) +
         ", Character = " + std::string(Name(CharacterInfo_)) + ", Path = " + DirectoryPath_;
}

std::string EpisodeBackups::GetBackupDirectoryByEpisode(UIDef::Episode episode,
                                                        UIDef::Chara chara) {
  // Appended piece by piece: g++ 12 at -O3 misreads "_" + std::string(...) as an overflow.
  std::string out = "_";
  out += Name(chara);
  out += '_';
  out += Name(episode);
  out += '_';
  return out;
}

// The folder's own leading underscore parts it from the prefix: "_A_B_" becomes "_WK_A_B_".
std::string EpisodeBackups::GetBackupWorkDirectory(std::string_view folder) {
  return std::string(BACKUP_WORKING_DIRECTORY_PREFIX_) + std::string(folder);
}

bool EpisodeBackups::CheckValidityBackupDirectory(const std::string& folder,
                                                  UIDef::Chara chara) const {
  // A folder that cannot be listed counts as invalid. The binary search below needs the names in
  // ascending order; extra files do not matter.
  auto names = storage_.GetFiles().List(Storage::GetStoragePath(folder));
  if (!names.ok()) return false;
  for (std::string_view record : InGameSaveDictionary::ClassNames)
    if (!std::binary_search(names.value.begin(), names.value.end(), RecordFile(chara, record)))
      return false;
  return true;
}

bool EpisodeBackups::IsExistBackupWorkDirectory(const std::string& folder) const {
  return storage_.IsExistDirectory(GetBackupWorkDirectory(folder));
}

bool EpisodeBackups::RestoreBackupWorkDirectoryIfNeeded(UIDef::Episode episode,
                                                        UIDef::Chara chara) {
  std::string folder = GetBackupDirectoryByEpisode(episode, chara);
  std::string work = GetBackupWorkDirectory(folder);
  if (!storage_.IsExistDirectory(work)) return true;
  if (CheckValidityBackupDirectory(work, chara)) {
    // A valid work copy always wins over the folder, whatever the folder holds.
    if (!storage_.RemoveTree(Storage::GetStoragePath(folder)).ok()) return false;
    // The folder had to go first, because a directory cannot be renamed onto one that still holds
    // files. If the process stops between the two steps, the valid work copy is still there and
    // the next call finishes the move.
    return storage_.RenameDirectory(work, folder, "").ok();
  }
  // An incomplete work copy has nothing to give back; the callers then judge the folder by its own
  // file names.
  return storage_.RemoveTree(Storage::GetStoragePath(work)).ok();
}

bool EpisodeBackups::BeginBackupCreating(const std::string& folder, UIDef::Chara chara) {
  std::string work = GetBackupWorkDirectory(folder);
  if (storage_.IsExistDirectory(work)) {
    // A valid work copy is the last good backup, left by a rewrite that was cut off. It stays and
    // the folder goes; moving the folder into its place would lose it.
    if (CheckValidityBackupDirectory(work, chara))
      return storage_.RemoveTree(Storage::GetStoragePath(folder)).ok();
    if (!storage_.RemoveTree(Storage::GetStoragePath(work)).ok()) return false;
  }
  // The folder moves without a validity check: if it is incomplete, so is the work copy, and a
  // later repair deletes it.
  if (storage_.IsExistDirectory(folder)) return storage_.RenameDirectory(folder, work, "").ok();
  // A first backup has nothing to set aside, so an empty work folder stands in. It fails the
  // validity check, so a repair after a cut-off write just removes it.
  return storage_
      .Report("making a backup's work copy",
              storage_.GetFiles().MakeDir(Storage::GetStoragePath(work)))
      .ok();
}

bool EpisodeBackups::EndBackupCreating(const std::string& folder) {
  return storage_.RemoveTree(Storage::GetStoragePath(GetBackupWorkDirectory(folder))).ok();
}

bool EpisodeBackups::CreateEpisodeBackup(InGameSaveDictionary& records, UIDef::Episode episode,
                                         UIDef::Chara chara) {
  std::string folder = GetBackupDirectoryByEpisode(episode, chara);
  if (!BeginBackupCreating(folder, chara)) return false;
  Files& files = storage_.GetFiles();
  if (!storage_.Report("writing a backup", files.MakeDir(Storage::GetStoragePath(folder))).ok())
    return false;
  // All nineteen through temporary files: a file of the backup is whole or absent, never cut.
  FileBatch batch(files);
  // A return from inside this loop leaves the batch uncommitted, and its destructor removes the
  // temporary files.
  for (SaveSet& set : records.Sets()) {
    auto line = set.Prepare();
    if (!line) return false;
    if (!storage_
             .Report("writing a backup", batch.Stage(set.Prefs().FilePath(folder), *line + "\n"))
             .ok())
      return false;
  }
  if (!storage_.Report("writing a backup", batch.Commit()).ok()) return false;
  // This must follow the commit: while a valid work copy exists it outranks the new folder, so a
  // stop before this point brings the previous backup back.
  return EndBackupCreating(folder);
}

std::optional<BackUpData> EpisodeBackups::GetBackUp(UIDef::Episode episode, UIDef::Chara chara) {
  // Even this query may therefore rename or delete folders on disk.
  RestoreBackupWorkDirectoryIfNeeded(episode, chara);
  std::string folder = GetBackupDirectoryByEpisode(episode, chara);
  if (!CheckValidityBackupDirectory(folder, chara)) return std::nullopt;
  auto changed = storage_.GetFiles().ModifiedTime(Storage::GetStoragePath(folder));
  return BackUpData(episode, chara,
                    storage_.GetFiles().Root() + "/" + Storage::GetStoragePath(folder),
                    changed.ok() ? std::optional(changed.value) : std::nullopt);
}

std::vector<BackUpData> EpisodeBackups::GetBackUpList(UIDef::Chara chara) {
  std::vector<BackUpData> out;
  // Relies on EP0 to EP6 being consecutive values. Episodes without a valid backup are left out,
  // so a position in the result is not an episode number.
  for (int e = int(UIDef::Episode::EP0); e <= int(UIDef::Episode::EP6); ++e)
    if (auto b = GetBackUp(UIDef::Episode(e), chara)) out.push_back(std::move(*b));
  return out;
}

bool EpisodeBackups::RestoreFromBackup(const BackUpData* data) {
  if (!data) return false;
  UIDef::Chara chara = data->CharacterInfo();
  if (!RestoreBackupWorkDirectoryIfNeeded(data->EpisodeInfo(), chara)) return false;
  // The folder is worked out again from episode and character; the descriptor's path is not used.
  std::string folder = GetBackupDirectoryByEpisode(data->EpisodeInfo(), chara);
  if (!CheckValidityBackupDirectory(folder, chara)) return false;
  Files& files = storage_.GetFiles();
  // Every file is read and staged before the first live one is replaced, so a read that fails at
  // the eighteenth file leaves all live files as they were.
  FileBatch batch(files);
  for (std::string_view record : InGameSaveDictionary::ClassNames) {
    std::string name = RecordFile(chara, record);
    auto bytes = files.Read(Storage::FilePath(name, folder));
    if (!bytes.ok()) {
      storage_.Report("restoring a backup", bytes.error);
      return false;
    }
    if (!storage_
             .Report("restoring a backup", batch.Stage(Storage::FilePath(name, ""), bytes.value))
             .ok())
      return false;
  }
  return storage_.Report("restoring a backup", batch.Commit()).ok();
}

bool EpisodeBackups::DeleteEpisodeBackup(UIDef::Episode episode, UIDef::Chara chara) {
  std::string folder = GetBackupDirectoryByEpisode(episode, chara);
  // The work copy first: a valid one left behind would bring the backup back at the next listing.
  storage_.RemoveTree(Storage::GetStoragePath(GetBackupWorkDirectory(folder)));
  storage_.RemoveTree(Storage::GetStoragePath(folder));
  return true;
}

bool EpisodeBackups::DeleteEpisodeBackup(const BackUpData* data) {
  return data && DeleteEpisodeBackup(data->EpisodeInfo(), data->CharacterInfo());
}

bool EpisodeBackups::DeleteEpisodeBackupLaterThan(UIDef::Episode episode, UIDef::Chara chara) {
  // Starts one past the given episode: EP4 removes EP5 and EP6, and EP6 removes nothing.
  for (int e = int(episode) + 1; e <= int(UIDef::Episode::EP6); ++e)
    DeleteEpisodeBackup(UIDef::Episode(e), chara);
  return true;
}

bool EpisodeBackups::DeleteEpisodeBackupLaterThan(const BackUpData* data) {
  return data && DeleteEpisodeBackupLaterThan(data->EpisodeInfo(), data->CharacterInfo());
}

bool EpisodeBackups::DeleteEpisodeBackupOrLater(UIDef::Episode episode, UIDef::Chara chara) {
  // Includes the given episode: EP4 removes EP4, EP5 and EP6.
  for (int e = int(episode); e <= int(UIDef::Episode::EP6); ++e)
    DeleteEpisodeBackup(UIDef::Episode(e), chara);
  return true;
}

bool EpisodeBackups::DeleteEpisodeBackupOrLater(const BackUpData* data) {
  return data && DeleteEpisodeBackupOrLater(data->EpisodeInfo(), data->CharacterInfo());
}

bool EpisodeBackups::DeleteEpisodeBackupAll() {
  for (UIDef::Chara c : kCharas) DeleteEpisodeBackupOrLater(UIDef::Episode::EP0, c);
  return true;
}

}  // namespace virir
