/*
 * Turns names relative to the root into paths for Files and runs the file and folder operations on
 * them. Each operation reaches the disk through GetFiles, so it may block until the batch in
 * flight is done. I/O failures pass through Report, which logs them and hands them on, while empty
 * names are turned away before any disk access and without a log line. The two recursive
 * operations, ListFilesBelow and RemoveTree, take full Files paths instead.
 */
#include "save/storage.h"

namespace virir {

namespace {
// An empty part adds no slash, so "" can stand for the folder itself: "storage" with "" stays
// "storage", and "" with "a" gives "a".
std::string Join(std::string_view a, std::string_view b) {
  if (a.empty()) return std::string(b);
  if (b.empty()) return std::string(a);
  return std::string(a) + "/" + std::string(b);
}
}  // namespace

std::string Storage::GetStoragePath(std::string_view sub_folder) { return Join(kRoot, sub_folder); }

// An empty name yields the folder's own path, which is why the operations on single files refuse
// one first.
std::string Storage::FilePath(std::string_view name, std::string_view sub_folder) {
  return Join(GetStoragePath(sub_folder), name);
}

std::string Storage::GetFileNameWithExtension(std::string_view name) {
  return std::string(name) + "." + std::string(kFileExtension);
}

bool Storage::IsTempFile(std::string_view name) {
  // The size test must come first: for a name shorter than the suffix the unsigned subtraction
  // would wrap and substr would throw.
  return name.size() >= kTempSuffix.size() &&
         name.substr(name.size() - kTempSuffix.size()) == kTempSuffix;
}

// Success passes through silently, so callers can wrap any result in it.
FileError Storage::Report(std::string_view doing, FileError e) const {
  if (!e.ok()) log_.Error("save: " + std::string(doing) + ": " + e.message);
  return e;
}

bool Storage::IsExistDirectory(std::string_view sub_folder) const {
  // Listing tells a folder from a file; a missing folder is no error.
  return GetFiles().List(GetStoragePath(sub_folder)).ok();
}

bool Storage::IsExistFile(std::string_view name, std::string_view sub_folder) const {
  if (name.empty()) return false;
  auto r = GetFiles().Exists(FilePath(name, sub_folder));
  if (!r.ok()) Report("looking for a file", r.error);
  // A failed lookup also answers false, so false does not prove the file is absent.
  return r.ok() && r.value;
}

bool Storage::CreateDirectory(std::string_view sub_folder) const {
  std::string path = GetStoragePath(sub_folder);
  if (sub_folder.empty() || IsExistDirectory(sub_folder)) return false;
  return Report("making a folder", GetFiles().MakeDir(path)).ok();
}

FileError Storage::CopyFile(std::string_view source_name, std::string_view target_name,
                            std::string_view source_sub_folder, std::string_view target_sub_folder,
                            bool overwrite) const {
  if (source_name.empty() || target_name.empty())
    return {FileErrc::BadPath, "copy: empty file name"};
  std::string target = FilePath(target_name, target_sub_folder);
  // Checked before the source is read, so a refused copy leaves both files untouched.
  if (!overwrite) {
    auto there = GetFiles().Exists(target);
    if (!there.ok()) return Report("copying a file", there.error);
    if (there.value) return Report("copying a file", {FileErrc::Io, target + " exists"});
  }
  auto data = GetFiles().Read(FilePath(source_name, source_sub_folder));
  if (!data.ok()) return Report("copying a file", data.error);
  return Report("copying a file", GetFiles().WriteAtomic(target, data.value));
}

bool Storage::DeleteFile(std::string_view name, std::string_view sub_folder) const {
  if (name.empty()) return false;
  FileError e = GetFiles().Remove(FilePath(name, sub_folder));
  // A missing file gives false without a log line, unlike RemoveTree, which counts it as success.
  if (e.code == FileErrc::NotFound) return false;
  return Report("deleting a file", e).ok();
}

bool Storage::DeleteDirectory(std::string_view sub_folder) const {
  if (!IsExistDirectory(sub_folder)) return false;
  return RemoveTree(GetStoragePath(sub_folder)).ok();
}

FileError Storage::RenameFile(std::string_view source_name, std::string_view target_name,
                              std::string_view sub_folder) const {
  if (source_name.empty() || target_name.empty())
    return {FileErrc::BadPath, "rename: empty file name"};
  return Report("renaming a file", GetFiles().Rename(FilePath(source_name, sub_folder),
                                                     FilePath(target_name, sub_folder)));
}

FileError Storage::RenameDirectory(std::string_view source_name, std::string_view target_name,
                                   std::string_view sub_folder) const {
  if (source_name.empty() || target_name.empty())
    return {FileErrc::BadPath, "rename: empty folder name"};
  FileError e =
      GetFiles().Rename(FilePath(source_name, sub_folder), FilePath(target_name, sub_folder));
  // The parent folder is synced after the rename; if that fails, an error is returned although the
  // folder already has its new name.
  if (e.ok()) e = GetFiles().Sync(GetStoragePath(sub_folder));
  return Report("renaming a folder", e);
}

FileResult<std::vector<std::string>> Storage::List(std::string_view sub_folder) const {
  auto r = GetFiles().List(GetStoragePath(sub_folder));
  if (r.error.code == FileErrc::NotFound) return {};
  if (!r.ok()) Report("listing a folder", r.error);
  return r;
}

// A folder's own files come before those of its subfolders: with a/c.dat and b.dat below `path`,
// the result is b.dat, a/c.dat.
FileResult<std::vector<std::string>> Storage::ListFilesBelow(
    std::string_view path, const std::vector<std::string>& skip) const {
  using Result = FileResult<std::vector<std::string>>;
  Result out;
  // Depth-first with an explicit stack of folders still to list, in listing order.
  std::vector<std::string> pending{""};
  while (!pending.empty()) {
    std::string rel = std::move(pending.back());
    pending.pop_back();
    auto names = GetFiles().List(Join(path, rel));
    if (!names.ok()) {
      // Only the starting folder may be missing; a subfolder that vanishes during the walk fails
      // the whole listing.
      if (rel.empty() && names.error.code == FileErrc::NotFound) return out;
      return Result::Fail(Report("listing a folder", names.error));
    }
    std::vector<std::string> folders;
    for (const std::string& name : names.value) {
      std::string child = Join(rel, name);
      // Listing each child tells its kind; a folder is listed again when its turn comes.
      auto inner = GetFiles().List(Join(path, child));
      if (inner.ok()) {
        bool skipped = false;
        // Compares the whole relative path, so "b" does not skip "a/b".
        for (const std::string& s : skip) skipped = skipped || s == child;
        if (!skipped) folders.push_back(child);
      } else if (inner.error.code == FileErrc::NotFound) {
        out.value.push_back(child);  // not a folder: a file
      } else {
        return Result::Fail(Report("listing a folder", inner.error));
      }
    }
    // Pushed in reverse because the stack pops from the back: for a and b, a is popped first and
    // its subfolders are walked before b.
    for (auto it = folders.rbegin(); it != folders.rend(); ++it) pending.push_back(*it);
  }
  return out;
}

// Contents go before their folder. The first failure ends the removal, leaving what was already
// deleted gone, and is logged once, at the level where it occurred.
FileError Storage::RemoveTree(std::string_view path) const {
  auto names = GetFiles().List(path);
  if (names.ok()) {
    for (const std::string& name : names.value)
      if (FileError e = RemoveTree(std::string(path) + "/" + name); !e.ok()) return e;
  } else if (names.error.code != FileErrc::NotFound) {
    return Report("listing a folder", names.error);
  }
  FileError e = GetFiles().Remove(path);
  if (e.code == FileErrc::NotFound) return {};
  return Report("deleting", e);
}

}  // namespace virir
