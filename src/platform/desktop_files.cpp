/*
 * Maps game paths onto one root folder and turns POSIX failures into FileError values. Every
 * method that takes a path first goes through Resolve, which has CheckGamePath refuse bad ones
 * before the file system is touched. Errors then pass through FromErrno, so callers can branch on
 * the code while the message keeps the full path and the system's reason. No file stays open
 * between calls: to replace a file durably, a caller writes under another name, calls Sync on it,
 * renames it, and syncs the folder.
 */
#include "platform/desktop_files.h"

#include "platform/game_path.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace virir {

namespace {

// ENOTDIR counts as not found because it means that a parent in the path is a file. A used-up
// quota counts as a full disk, and whatever is not listed stays Io.
FileError FromErrno(int err, const std::string& what, const std::string& path) {
  FileErrc code = FileErrc::Io;
  if (err == ENOENT || err == ENOTDIR) code = FileErrc::NotFound;
  if (err == ENOSPC || err == EDQUOT) code = FileErrc::DiskFull;
  return {code, what + " " + path + ": " + std::strerror(err)};
}

// Closes on every path out, so an early return cannot leak a descriptor.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same number twice, and by then it could belong to another file.
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Close reports errors too: on some file systems a failed write only shows there.
  int Close() {
    int r = ::close(fd_);
    // Forgotten even when close failed, so that the destructor does not close it again.
    fd_ = -1;
    return r;
  }

 private:
  int fd_;
};

// Loops because write may take only part: if 60 of 100 bytes go out, the next call starts at
// offset 60. A signal before any byte is written just repeats the call.
FileError WriteAll(int fd, std::string_view data, const std::string& path) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return FromErrno(errno, "cannot write", path);
    }
    done += static_cast<size_t>(n);
  }
  return {};
}

}  // namespace

DesktopFiles::DesktopFiles(std::string root) : root_(std::move(root)) {
  while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

// With the root "/data", "saves/a" becomes "/data/saves/a", and the empty path means the root
// itself.
FileResult<std::string> DesktopFiles::Resolve(std::string_view path) const {
  if (FileError e = CheckGamePath(path); !e.ok())
    return FileResult<std::string>::Fail(std::move(e));
  if (path.empty()) return {root_, {}};
  return {root_ + "/" + std::string(path), {}};
}

// Reads until read returns 0 rather than trusting a size taken beforehand, so an empty file gives
// an empty string and no error.
FileResult<std::string> DesktopFiles::Read(std::string_view path) {
  auto full = Resolve(path);
  if (!full.ok()) return full;
  Fd fd(::open(full.value.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0)
    return FileResult<std::string>::Fail(FromErrno(errno, "cannot open", full.value));
  std::string out;
  char buffer[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return FileResult<std::string>::Fail(FromErrno(errno, "cannot read", full.value));
    }
    if (n == 0) break;
    out.append(buffer, static_cast<size_t>(n));
  }
  return {std::move(out), {}};
}

FileError DesktopFiles::WriteFile(std::string_view path, std::string_view data) {
  return WriteTruncated(path, data, data.size());
}

// O_TRUNC empties an existing file before the first write, so an error part-way leaves it short.
// WriteFile passes the full size and so never reaches the made-up ENOSPC; 10 bytes of data with
// `bytes` at 4 leave a 4-byte file and report DiskFull.
FileError DesktopFiles::WriteTruncated(std::string_view path, std::string_view data, size_t bytes) {
  auto full = Resolve(path);
  if (!full.ok()) return full.error;
  Fd fd(::open(full.value.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (fd.get() < 0) return FromErrno(errno, "cannot create", full.value);
  if (FileError e = WriteAll(fd.get(), data.substr(0, bytes), full.value); !e.ok()) return e;
  if (fd.Close() != 0) return FromErrno(errno, "cannot close", full.value);
  if (bytes < data.size()) return FromErrno(ENOSPC, "cannot write", full.value);
  return {};
}

FileError DesktopFiles::Sync(std::string_view path) {
  auto full = Resolve(path);
  if (!full.ok()) return full.error;
  // O_RDONLY works for folders as well as files, and fsync on it flushes the folder's entries.
  Fd fd(::open(full.value.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return FromErrno(errno, "cannot open", full.value);
  if (::fsync(fd.get()) != 0) return FromErrno(errno, "cannot sync", full.value);
  return {};
}

// An existing file at `to` is replaced in one step, so a reader sees either the old file or the
// new one.
FileError DesktopFiles::Rename(std::string_view from, std::string_view to) {
  auto a = Resolve(from);
  if (!a.ok()) return a.error;
  auto b = Resolve(to);
  if (!b.ok()) return b.error;
  if (::rename(a.value.c_str(), b.value.c_str()) != 0)
    return FromErrno(errno, "cannot rename to " + b.value + ":", a.value);
  return {};
}

FileError DesktopFiles::Remove(std::string_view path) {
  auto full = Resolve(path);
  if (!full.ok()) return full.error;
  // The empty path is valid elsewhere and resolves to the root, so it has to be stopped here.
  if (path.empty()) return {FileErrc::BadPath, "refused to remove the data folder itself"};
  if (::unlink(full.value.c_str()) == 0) return {};
  // These two codes are how unlink refuses a folder: EISDIR on Linux, EPERM in POSIX. rmdir then
  // takes only an empty folder, so one with contents is reported as an error.
  if (errno != EISDIR && errno != EPERM) return FromErrno(errno, "cannot remove", full.value);
  if (::rmdir(full.value.c_str()) != 0) return FromErrno(errno, "cannot remove", full.value);
  return {};
}

FileResult<std::vector<std::string>> DesktopFiles::List(std::string_view dir) {
  using Result = FileResult<std::vector<std::string>>;
  auto full = Resolve(dir);
  if (!full.ok()) return Result::Fail(full.error);
  DIR* d = ::opendir(full.value.c_str());
  if (!d) return Result::Fail(FromErrno(errno, "cannot list", full.value));
  Result out;
  // readdir returns null both at the end and on failure; only errno tells them apart, so it is
  // cleared first and saved before closedir can change it.
  errno = 0;
  while (dirent* entry = ::readdir(d)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") out.value.push_back(std::move(name));
  }
  int err = errno;
  ::closedir(d);
  if (err != 0) return Result::Fail(FromErrno(err, "cannot list", full.value));
  // Sorted, because the game must not depend on the order a file system happens to keep.
  std::sort(out.value.begin(), out.value.end());
  return out;
}

FileError DesktopFiles::MakeDir(std::string_view path) {
  auto full = Resolve(path);
  if (!full.ok()) return full.error;
  return MakeDirs(full.value);
}

FileResult<bool> DesktopFiles::Exists(std::string_view path) {
  auto full = Resolve(path);
  if (!full.ok()) return FileResult<bool>::Fail(full.error);
  struct stat st;
  if (::stat(full.value.c_str(), &st) == 0) return {true, {}};
  // A missing file is an answer, not an error; other failures, such as a folder that may not be
  // searched, leave the question open and are reported.
  if (errno == ENOENT || errno == ENOTDIR) return {false, {}};
  return FileResult<bool>::Fail(FromErrno(errno, "cannot look at", full.value));
}

FileResult<uint64_t> DesktopFiles::Size(std::string_view path) {
  auto full = Resolve(path);
  if (!full.ok()) return FileResult<uint64_t>::Fail(full.error);
  struct stat st;
  if (::stat(full.value.c_str(), &st) != 0)
    return FileResult<uint64_t>::Fail(FromErrno(errno, "cannot look at", full.value));
  return {static_cast<uint64_t>(st.st_size), {}};
}

FileResult<std::chrono::system_clock::time_point> DesktopFiles::ModifiedTime(
    std::string_view path) {
  using Result = FileResult<std::chrono::system_clock::time_point>;
  auto full = Resolve(path);
  if (!full.ok()) return Result::Fail(full.error);
  struct stat st;
  if (::stat(full.value.c_str(), &st) != 0)
    return Result::Fail(FromErrno(errno, "cannot look at", full.value));
  // Added up in nanoseconds, then cast, because the system clock's own tick may be coarser.
  const auto since_epoch =
      std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec);
  return {std::chrono::system_clock::time_point(
              std::chrono::duration_cast<std::chrono::system_clock::duration>(since_epoch)),
          {}};
}

// Makes each prefix that ends before a '/' or at the end: "/a/b" gives "/a" at i = 2 and "/a/b" at
// i = 4. Starting at 1 skips the leading slash.
FileError MakeDirs(const std::string& absolute) {
  for (size_t i = 1; i <= absolute.size(); ++i) {
    if (i != absolute.size() && absolute[i] != '/') continue;
    std::string part = absolute.substr(0, i);
    if (::mkdir(part.c_str(), 0777) == 0) continue;
    int err = errno;
    struct stat st;
    // A folder that is already there is fine, but a file of that name is not. err was saved above
    // because stat may overwrite errno.
    if (err == EEXIST && ::stat(part.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
    return FromErrno(err, "cannot make folder", part);
  }
  return {};
}

std::optional<std::string> DesktopDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') {
    std::string base = xdg;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + "/virir";
  }
  const char* home = std::getenv("HOME");
  // Falls back to the user's entry in the password database, which may also lack a usable path,
  // hence the second test below.
  if (!home || home[0] != '/') {
    const passwd* pw = ::getpwuid(::getuid());
    home = pw ? pw->pw_dir : nullptr;
  }
  if (!home || home[0] != '/') return std::nullopt;
  return std::string(home) + "/.local/share/virir";
}

}  // namespace virir
