/*
 * Puts a fault gate in front of a real disk. Each operation first calls Next(), which counts it
 * and decides its fate; with no fault the call goes on to disk_, otherwise Failure() builds the
 * error. The mutex covers the counters and the armed fault, not the disk work itself.
 */
#include "platform/scripted_files.h"

namespace virir {

// The number is absolute, since count_ is never reset: after five operations, 6 hits the next one,
// while 5 or less never fires. Arming replaces the earlier fault and clears met_, but a killed
// instance stays killed.
void ScriptedFiles::FailAt(uint64_t operation, Fault fault) {
  std::lock_guard lock(mutex_);
  fail_at_ = operation;
  fault_ = fault;
  met_ = false;
}

uint64_t ScriptedFiles::OperationCount() const {
  std::lock_guard lock(mutex_);
  return count_;
}

bool ScriptedFiles::FaultMet() const {
  std::lock_guard lock(mutex_);
  return met_;
}

bool ScriptedFiles::Killed() const {
  std::lock_guard lock(mutex_);
  return killed_;
}

std::optional<ScriptedFiles::Fault> ScriptedFiles::Next() {
  std::lock_guard lock(mutex_);
  ++count_;
  // Tested before the armed number, so a kill outlasts its own operation. With Kill at 3,
  // operations 1 and 2 pass and everything from 3 on is refused; with Error at 3, operation 4
  // passes again.
  if (killed_) return Fault::Kill;
  // Zero means nothing is armed, as counting starts at 1.
  if (fail_at_ == 0 || count_ != fail_at_) return std::nullopt;
  met_ = true;
  if (fault_ == Fault::Kill) killed_ = true;
  return fault_;
}

FileError ScriptedFiles::Failure(Fault fault, std::string_view what, std::string_view path) const {
  // OperationCount() takes the mutex, which is not recursive, so this must not be called with the
  // lock held. Next() has released it by the time it returns.
  std::string where = std::string(what) + " " + std::string(path) + " (operation " +
                      std::to_string(OperationCount()) + "): ";
  switch (fault) {
    case Fault::Error:
      return {FileErrc::Io, where + "injected I/O error"};
    case Fault::DiskFull:
      return {FileErrc::DiskFull, where + "injected full disk"};
    case Fault::Kill:
      break;
  }
  return {FileErrc::Killed, where + "the process was killed"};
}

FileResult<std::string> ScriptedFiles::Read(std::string_view path) {
  if (auto f = Next()) return FileResult<std::string>::Fail(Failure(*f, "read", path));
  return disk_.Read(path);
}

FileError ScriptedFiles::WriteFile(std::string_view path, std::string_view data) {
  if (auto f = Next()) {
    if (*f == Fault::DiskFull) {
      // Half is rounded down, so 5 bytes leave 2. The partial file lets a test see how the game
      // copes with a write that stopped midway.
      FileError e = disk_.WriteTruncated(path, data, data.size() / 2);
      // A refused path stays a refusal; anything else is the full disk asked for.
      return e.code == FileErrc::BadPath ? e : Failure(*f, "write", path);
    }
    return Failure(*f, "write", path);
  }
  return disk_.WriteFile(path, data);
}

FileError ScriptedFiles::Sync(std::string_view path) {
  if (auto f = Next()) return Failure(*f, "sync", path);
  return disk_.Sync(path);
}

FileError ScriptedFiles::Rename(std::string_view from, std::string_view to) {
  if (auto f = Next()) return Failure(*f, "rename", from);
  return disk_.Rename(from, to);
}

FileError ScriptedFiles::Remove(std::string_view path) {
  if (auto f = Next()) return Failure(*f, "remove", path);
  return disk_.Remove(path);
}

FileResult<std::vector<std::string>> ScriptedFiles::List(std::string_view dir) {
  if (auto f = Next()) return FileResult<std::vector<std::string>>::Fail(Failure(*f, "list", dir));
  return disk_.List(dir);
}

FileError ScriptedFiles::MakeDir(std::string_view path) {
  if (auto f = Next()) return Failure(*f, "make folder", path);
  return disk_.MakeDir(path);
}

FileResult<bool> ScriptedFiles::Exists(std::string_view path) {
  if (auto f = Next()) return FileResult<bool>::Fail(Failure(*f, "look at", path));
  return disk_.Exists(path);
}

FileResult<uint64_t> ScriptedFiles::Size(std::string_view path) {
  if (auto f = Next()) return FileResult<uint64_t>::Fail(Failure(*f, "look at", path));
  return disk_.Size(path);
}

FileResult<std::chrono::system_clock::time_point> ScriptedFiles::ModifiedTime(
    std::string_view path) {
  using Result = FileResult<std::chrono::system_clock::time_point>;
  if (auto f = Next()) return Result::Fail(Failure(*f, "look at", path));
  return disk_.ModifiedTime(path);
}

}  // namespace virir
