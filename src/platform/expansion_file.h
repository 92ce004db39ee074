#pragma once
// The expansion archive: the large asset pack that a phone fetches after the install. The game
// asks where it is; when it is missing, the game starts a download and polls it once a frame to
// show the progress, and is told plainly how it ended.

#include <optional>
#include <string>

namespace virir {

class ExpansionFile {
 public:
  enum class Status {
    Idle,  // no download started
    Downloading,
    Done,     // Location() now names the archive
    Missing,  // there is nothing to download
    Cut,      // the download stopped part way (a lost connection, a full disk)
    Corrupt,  // it arrived, but not as it was sent
    Denied,   // the archive may not be read
  };
  struct Progress {
    Status status = Status::Idle;
    double fraction = 0;  // 0..1 of the archive
    std::string message;  // for the platform log, when it failed
  };

  virtual ~ExpansionFile() = default;
  /// The archive on disk, complete; none while it is missing.
  virtual std::optional<std::string> Location() const = 0;
  /// Starts (or restarts) a download; a failed one may be started again.
  virtual void StartDownload() = 0;
  /// Moves a running download on by one step and tells where it stands.
  virtual Progress Poll() = 0;
};

}  // namespace virir
