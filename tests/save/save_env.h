#pragma once
// A storage root in a fresh folder, on scripted files that can fail any operation. Restart() is
// the game starting again on the same folder.

#include "platform/scripted_files.h"
#include "platform/scripted_log.h"
#include "save/cipher.h"
#include "save/storage.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace virir {

/// A fresh folder, in memory where the system has a RAM disk: the failure tests sync thousands of
/// files, and what they check does not depend on the disk.
class SaveDir {
 public:
  SaveDir() {
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    std::string pattern = (base / "virir-save-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~SaveDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  SaveDir(const SaveDir&) = delete;
  SaveDir& operator=(const SaveDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

class SaveEnv {
 public:
  explicit SaveEnv(SaveWriter::Mode writes = SaveWriter::Mode::Inline) : writes_(writes) {
    Restart();
  }

  void Restart() {
    storage.reset();
    files = std::make_unique<ScriptedFiles>(dir.path());
    log = std::make_unique<ScriptedLog>();
    storage = std::make_unique<Storage>(*files, *log, Cipher::Build(), writes_);
  }

  /// Raw access to the disk, past the scripted faults.
  std::string Read(const std::string& path) const {
    DesktopFiles disk(dir.path());
    return disk.Read(path).value;
  }
  bool Exists(const std::string& path) const {
    DesktopFiles disk(dir.path());
    return disk.Exists(path).value;
  }
  void Write(const std::string& path, const std::string& data) const {
    DesktopFiles disk(dir.path());
    size_t slash = path.rfind('/');
    if (slash != std::string::npos) disk.MakeDir(path.substr(0, slash));
    disk.WriteFile(path, data);
  }

  SaveDir dir;
  std::unique_ptr<ScriptedFiles> files;
  std::unique_ptr<ScriptedLog> log;
  std::unique_ptr<Storage> storage;

 private:
  SaveWriter::Mode writes_;
};

}  // namespace virir
