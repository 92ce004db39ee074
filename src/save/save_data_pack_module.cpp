/*
 * Packs the live save files into one JSON text and replaces them from such a text. Unpacking
 * checks the blob before touching a file, settles a leftover work folder, copies the live files
 * aside, removes them and commits the new ones; a failure once removal has begun copies the old
 * set back. The marker file is the state these steps share with a later start, so the order in
 * which it is written, synced and removed decides what Repair does.
 */
#include "save/save_data_pack_module.h"

#include "platform/game_path.h"
#include "save/file_batch.h"
#include "save/json_dictionary.h"
#include "save/record_json.h"

#include <unordered_set>

namespace virir {

namespace {

std::string Parent(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

std::string_view BaseName(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Cuts at the first CR or LF, so "abc\r\ndef" gives "abc"; a text with neither comes back whole,
// because substr takes npos as "to the end". UnPack puts a newline back after the line.
std::string FirstLine(std::string_view text) {
  return std::string(text.substr(0, text.find_first_of("\r\n")));
}

// The two lists as they stand in the blob, before they are paired into a dictionary.
struct PackLists final : SavedStruct<PackLists> {
  std::vector<std::string> KeyList;
  std::vector<std::string> ValueList;
  static void Members(auto& m) {
    m("_KeyList", &PackLists::KeyList);
    m("_ValueList", &PackLists::ValueList);
  }
};

std::string Work() { return SaveDataPackModule::WorkDirectoryPath(); }
std::string Marker() { return Work() + "/" + std::string(SaveDataPackModule::WORKING_FILE_NAME_); }

}  // namespace

std::string SaveDataPackModule::WorkDirectoryPath() {
  return Storage::GetStoragePath(WORK_DIRECTORY_NAME_);
}

bool SaveDataPackModule::isExceptFile(std::string_view path) const {
  std::string_view name = BaseName(path);
  for (const std::string& e : ExceptFileName_)
    if (e == name) return true;
  return false;
}

bool SaveDataPackModule::IsSafeKey(std::string_view key) {
  if (key.empty() || !CheckGamePath(key).ok()) return false;
  size_t start = 0;
  bool first = true;
  // The bound is <= so that a trailing slash is seen: for "a/" the second pass starts at 2, the
  // key's size, and finds an empty part.
  while (start <= key.size()) {
    size_t end = key.find('/', start);
    if (end == std::string_view::npos) end = key.size();
    std::string_view part = key.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    // Only the first part can lead into the work folder; the same name deeper down is allowed.
    if (first && part == WORK_DIRECTORY_NAME_) return false;
    first = false;
    start = end + 1;
  }
  return true;
}

std::optional<std::vector<std::string>> SaveDataPackModule::ListLiveFiles() const {
  auto all =
      storage_.ListFilesBelow(Storage::GetStoragePath(""), {std::string(WORK_DIRECTORY_NAME_)});
  // No list rather than a partial one: UnPack would otherwise copy aside and replace only some of
  // the files.
  if (!all.ok()) return std::nullopt;
  std::vector<std::string> out;
  for (std::string& path : all.value)
    if (!isExceptFile(path) && !Storage::IsTempFile(path)) out.push_back(std::move(path));
  return out;
}

std::optional<std::string> SaveDataPackModule::Pack() const {
  auto files = ListLiveFiles();
  if (!files) return std::nullopt;
  JsonDictionary<std::string, std::string> pack;
  for (const std::string& path : *files) {
    auto text = storage_.GetFiles().Read(Storage::GetStoragePath(path));
    if (!text.ok()) {
      storage_.Report("packing the saves", text.error);
      return std::nullopt;
    }
    pack.Add(path, FirstLine(text.value));
  }
  return ToJson(pack);
}

std::optional<std::vector<std::pair<std::string, std::string>>> SaveDataPackModule::ReadPack(
    std::string_view bytes, std::string* why) {
  auto refuse = [&](std::string reason) {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  PackLists lists;
  JsonRead r = FromJson(bytes, lists);
  if (!r.parsed) return refuse(r.error);
  // JSON that parses can still lack a list or hold a value that is no text. The equal lengths are
  // what lets the last loop index both lists by i.
  if (r.missing > 0 || r.rejected > 0 || lists.KeyList.size() != lists.ValueList.size())
    return refuse("not two lists of texts of one length");
  // The views point into the strings of KeyList, which must not change while keys are checked; the
  // moves below come after the last lookup.
  std::unordered_set<std::string_view> seen;
  for (const std::string& key : lists.KeyList) {
    if (!IsSafeKey(key)) return refuse("a file it may not write");
    if (!seen.insert(key).second) return refuse("a file twice");
  }
  std::vector<std::pair<std::string, std::string>> out;
  out.reserve(lists.KeyList.size());
  for (size_t i = 0; i < lists.KeyList.size(); ++i)
    out.emplace_back(std::move(lists.KeyList[i]), std::move(lists.ValueList[i]));
  return out;
}

bool SaveDataPackModule::UnPack(std::string_view bytes) const {
  // 1. A readable pack.
  std::string why;
  auto entries = ReadPack(bytes, &why);
  if (!entries) {
    storage_.Log().Warning("save: the pack is not readable: " + why);
    return false;
  }
  // 2. A work folder left by an earlier unpack is settled first, and never packed or copied.
  if (!Repair(storage_)) return false;
  // Listed only after Repair, which may have put files back into the root.
  auto files = ListLiveFiles();
  if (!files) return false;
  // 3. The safety copy. Until the live files go, a failure leaves them all in place.
  if (!CreateBackup(*files)) {
    DeleteWork(storage_);
    return false;
  }
  // 4. Out with the old, in with the new; any failure puts the old set back at once.
  Files& disk = storage_.GetFiles();
  bool written = RemoveLiveFiles(*files);
  if (written) {
    FileBatch batch(disk);
    for (size_t i = 0; i < entries->size() && written; ++i) {
      const auto& [key, line] = (*entries)[i];
      std::string path = Storage::GetStoragePath(key);
      written = storage_.Report("unpacking", disk.MakeDir(Parent(path))).ok() &&
                storage_.Report("unpacking", batch.Stage(path, line + "\n")).ok();
    }
    written = written && storage_.Report("unpacking", batch.Commit()).ok();
  }
  // 5. The marker back in the work folder is the point of no return: from there on the new set
  // stands, and the next start finishes deleting the folder if this run cannot.
  if (written) written = storage_.Report("unpacking", disk.WriteFile(Marker(), "")).ok();
  // The answer is false even when the restore works, since the blob's files did not go in.
  if (!written) {
    RestoreFromWork(storage_);
    return false;
  }
  DeleteWork(storage_);
  return true;
}

// Builds the copy under the marker: written first, it makes a cut-off copy count as incomplete, so
// Repair deletes the folder instead of restoring from it.
bool SaveDataPackModule::CreateBackup(const std::vector<std::string>& files) const {
  Files& disk = storage_.GetFiles();
  if (!storage_.Report("copying the saves aside", disk.MakeDir(Work())).ok()) return false;
  auto marker = disk.Exists(Marker());
  if (!marker.ok() || marker.value) return false;
  if (!storage_.Report("copying the saves aside", disk.WriteFile(Marker(), "")).ok()) return false;
  for (const std::string& path : files) {
    std::string target = Work() + "/" + path;
    auto there = disk.Exists(target);
    if (!there.ok() || there.value) return false;  // never overwrite inside the safety copy
    auto data = disk.Read(Storage::GetStoragePath(path));
    FileError e = data.error;
    if (e.ok()) e = disk.MakeDir(Parent(target));
    if (e.ok()) e = disk.WriteFile(target, data.value);
    if (e.ok()) e = disk.Sync(target);
    if (!storage_.Report("copying the saves aside", e).ok()) return false;
  }
  // From here the work folder is a complete copy.
  FileError e = disk.Sync(Work());
  // Removing the marker declares the copy complete, so each file and the folder are synced before
  // it. The sync after it comes before UnPack removes any live file.
  if (e.ok()) e = disk.Remove(Marker());
  if (e.ok()) e = disk.Sync(Work());
  return storage_.Report("copying the saves aside", e).ok();
}

bool SaveDataPackModule::RemoveLiveFiles(const std::vector<std::string>& files) const {
  for (const std::string& path : files) {
    std::string folder = Parent(path);
    // An empty folder means a file directly in the root; passing it on would name the root itself,
    // with the safety copy inside.
    FileError e = folder.empty() ? storage_.RemoveTree(Storage::GetStoragePath(path))
                                 : storage_.RemoveTree(Storage::GetStoragePath(folder));
    if (!e.ok()) return false;
  }
  return true;
}

// Can be repeated: the copy is only read until each file is back, so a run cut off midway leaves
// the folder without its marker and the next Repair starts over.
bool SaveDataPackModule::RestoreFromWork(const Storage& storage) {
  Files& disk = storage.GetFiles();
  auto files = storage.ListFilesBelow(Work());
  if (!files.ok()) return false;
  for (const std::string& path : files.value) {
    if (Storage::IsTempFile(path) || path == WORKING_FILE_NAME_) continue;
    std::string target = Storage::GetStoragePath(path);
    auto data = disk.Read(Work() + "/" + path);
    FileError e = data.error;
    if (e.ok()) e = disk.MakeDir(Parent(target));
    if (e.ok()) e = disk.WriteAtomic(target, data.value);
    if (!storage.Report("restoring the saves from the work folder", e).ok()) return false;
  }
  return DeleteWork(storage);
}

bool SaveDataPackModule::DeleteWork(const Storage& storage) {
  Files& disk = storage.GetFiles();
  // The marker must be on disk before the first deletion. Without it a half-emptied folder would
  // look like a complete copy, and Repair would restore from it.
  FileError e = disk.WriteFile(Marker(), "");
  if (e.ok()) e = disk.Sync(Work());
  if (!storage.Report("deleting the work folder", e).ok()) return false;
  auto names = disk.List(Work());
  if (!names.ok()) return storage.Report("deleting the work folder", names.error).ok();
  for (const std::string& name : names.value)
    if (name != WORKING_FILE_NAME_ && !storage.RemoveTree(Work() + "/" + name).ok()) return false;
  // If a run ends between these two removals, Repair finds an empty folder without a marker,
  // restores nothing and deletes it.
  e = disk.Remove(Marker());
  if (e.ok()) e = disk.Remove(Work());
  if (e.ok()) e = disk.Sync(Storage::GetStoragePath(""));
  return storage.Report("deleting the work folder", e).ok();
}

bool SaveDataPackModule::Repair(const Storage& storage) {
  Files& disk = storage.GetFiles();
  auto names = disk.List(Work());
  // Having no work folder is the normal start, so it is tested before the general error check and
  // is not reported.
  if (names.error.code == FileErrc::NotFound) return true;
  if (!names.ok()) return storage.Report("looking for the work folder", names.error).ok();
  bool marker = std::find(names.value.begin(), names.value.end(),
                          std::string(WORKING_FILE_NAME_)) != names.value.end();
  // With the marker present the live files are the set to keep: either their removal had not
  // begun, or the new set was already in place.
  if (marker) {
    storage.Log().Info("save: deleting an incomplete work folder");
    return DeleteWork(storage);
  }
  storage.Log().Warning("save: an unpack was cut off; the saves before it are put back");
  return RestoreFromWork(storage);
}

}  // namespace virir
