#include "platform/files.h"

namespace virir {

FileError Files::WriteAtomic(std::string_view path, std::string_view data) {
  std::string temp = TempPathFor(path);
  FileError e = WriteFile(temp, data);
  if (e.ok()) e = Sync(temp);
  if (e.ok()) e = Rename(temp, path);
  if (!e.ok()) {
    // Best effort: a temp file left behind (the process may be gone by now) is overwritten by the
    // next write and never read.
    if (e.code != FileErrc::BadPath && e.code != FileErrc::Killed) Remove(temp);
    return e;
  }
  size_t slash = path.rfind('/');
  return Sync(slash == std::string_view::npos ? std::string_view() : path.substr(0, slash));
}

}  // namespace virir
