#include "save/file_batch.h"

#include <set>

namespace virir {

FileBatch::~FileBatch() {
  if (done_) return;
  // Best effort, as in Files::WriteAtomic: a leftover temporary file is never read, and the next
  // write of the same path replaces it.
  for (size_t i = committed_; i < paths_.size(); ++i) files_.Remove(Files::TempPathFor(paths_[i]));
}

FileError FileBatch::Stage(std::string path, std::string_view data) {
  std::string temp = Files::TempPathFor(path);
  paths_.push_back(std::move(path));
  if (FileError e = files_.WriteFile(temp, data); !e.ok()) return e;
  return files_.Sync(temp);
}

FileError FileBatch::Commit() {
  done_ = true;
  std::set<std::string> folders;
  for (; committed_ < paths_.size(); ++committed_) {
    const std::string& path = paths_[committed_];
    if (FileError e = files_.Rename(Files::TempPathFor(path), path); !e.ok()) {
      done_ = false;  // the rest are still temporary files: the destructor removes them
      return e;
    }
    size_t slash = path.rfind('/');
    folders.insert(slash == std::string::npos ? std::string() : path.substr(0, slash));
  }
  for (const std::string& folder : folders)
    if (FileError e = files_.Sync(folder); !e.ok()) return e;
  return {};
}

}  // namespace virir
