#pragma once
// The desktop stand-in for the download: copies the archive from the place the build names into
// the data folder, one chunk a poll, through a temporary file that is synced and renamed into
// place. A normal build cooks the archive straight into the data folder and names no source. The
// copy carries the source's modification time, so a changed source is seen as new and fetched
// again, while a copy whose source has gone stays usable.

#include "platform/expansion_file.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace virir {

class DesktopExpansion final : public ExpansionFile {
 public:
  static constexpr size_t kChunk = 4 << 20;

  /// An empty `source` (or the destination itself) is no place to download from.
  DesktopExpansion(std::string source, std::string destination, size_t chunk = kChunk);
  ~DesktopExpansion() override;
  DesktopExpansion(const DesktopExpansion&) = delete;
  DesktopExpansion& operator=(const DesktopExpansion&) = delete;

  std::optional<std::string> Location() const override;
  void StartDownload() override;
  Progress Poll() override;

 private:
  Progress Fail(Status status, std::string message);
  Progress Finish();
  void CloseFiles();

  std::string source_, destination_, temp_;
  size_t chunk_;
  Progress progress_;
  int in_ = -1, out_ = -1;
  uint64_t total_ = 0, copied_ = 0;
  std::vector<char> buffer_;
};

}  // namespace virir
