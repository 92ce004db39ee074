#pragma once
// Real files in a test's folder, with faults on demand. Every call counts as one operation; a test
// arms a fault at operation N and reruns its scenario for N = 1, 2, ... until a run ends before
// reaching N (FaultMet() stays false), which proves that every step survives a failure.
//
// The faults:
//   Error     the operation does nothing and reports an I/O error.
//   DiskFull  the operation reports a full disk; a WriteFile leaves the first half of its data.
//   Kill      the process "dies" there: that operation and every later one do nothing and report
//             Killed. The files stay as they were, and a new ScriptedFiles on the same folder is
//             the game starting again.
//
// The count may be read and a fault armed from one thread while another operates, as a test of
// the threaded save writer does; the operations themselves pass straight to the disk.

#include "platform/desktop_files.h"

#include <cstdint>
#include <mutex>

namespace virir {

class ScriptedFiles final : public Files {
 public:
  enum class Fault { Error, DiskFull, Kill };

  explicit ScriptedFiles(std::string root) : disk_(std::move(root)) {}

  /// Arms one fault at the given operation, counted from 1 (operations already made count).
  void FailAt(uint64_t operation, Fault fault);
  /// Operations made so far, refused paths included.
  uint64_t OperationCount() const;
  /// Whether the armed fault has fired.
  bool FaultMet() const;
  bool Killed() const;

  std::string Root() const override { return disk_.Root(); }
  FileResult<std::string> Read(std::string_view path) override;
  FileError WriteFile(std::string_view path, std::string_view data) override;
  FileError Sync(std::string_view path) override;
  FileError Rename(std::string_view from, std::string_view to) override;
  FileError Remove(std::string_view path) override;
  FileResult<std::vector<std::string>> List(std::string_view dir) override;
  FileError MakeDir(std::string_view path) override;
  FileResult<bool> Exists(std::string_view path) override;
  FileResult<uint64_t> Size(std::string_view path) override;
  FileResult<std::chrono::system_clock::time_point> ModifiedTime(std::string_view path) override;

 private:
  // Counts the operation; the fault it meets, if any.
  std::optional<Fault> Next();
  FileError Failure(Fault fault, std::string_view what, std::string_view path) const;

  DesktopFiles disk_;
  mutable std::mutex mutex_;  // guards the fields below
  uint64_t count_ = 0;
  uint64_t fail_at_ = 0;
  Fault fault_ = Fault::Error;
  bool met_ = false;
  bool killed_ = false;
};

}  // namespace virir
