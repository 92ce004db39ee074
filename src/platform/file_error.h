#pragma once
// What a file operation reports instead of throwing. Every call on `Files` returns one of these, or
// a value with one beside it.

#include <string>
#include <utility>

namespace virir {

enum class FileErrc {
  Ok,
  BadPath,  // refused before touching the disk: absolute, "..", backslash or NUL
  NotFound,
  DiskFull,
  Io,      // any other failure of the system call
  Killed,  // scripted only: the process "died" at or before this operation
};

struct FileError {
  FileErrc code = FileErrc::Ok;
  std::string message;  // the path and what went wrong, for the platform log

  bool ok() const { return code == FileErrc::Ok; }
};

template <class T>
struct FileResult {
  T value{};
  FileError error;

  bool ok() const { return error.ok(); }
  static FileResult Fail(FileError e) {
    FileResult r;
    r.error = std::move(e);
    return r;
  }
};

}  // namespace virir
