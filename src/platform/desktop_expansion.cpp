/*
 * Runs the copy as a small state machine around progress_: StartDownload opens both files and
 * records the source's size, and later polls move bytes until Finish or Fail settles the status.
 * Once settled, Poll repeats the stored result until StartDownload is called again. An open out_
 * means that the temporary file is this object's to delete, so Fail, a restart and the destructor
 * test it before unlinking. Location works from the file system alone and never looks at
 * progress_.
 */
#include "platform/desktop_expansion.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace virir {

namespace {
std::string Why(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}
// "a.zip" gives ".", "/a.zip" gives "/" and "/d/a.zip" gives "/d".
std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}
}  // namespace

// temp_ is built from the member destination_, which must therefore stay declared before it;
// sharing a folder lets the final rename stay on one file system. A chunk of 0 falls back to
// kChunk, because a read of 0 bytes would look like the end of the file.
DesktopExpansion::DesktopExpansion(std::string source, std::string destination, size_t chunk)
    : source_(std::move(source)),
      destination_(std::move(destination)),
      temp_(destination_ + ".tmp"),
      chunk_(chunk > 0 ? chunk : kChunk) {}

DesktopExpansion::~DesktopExpansion() {
  if (out_ >= 0) ::unlink(temp_.c_str());
  CloseFiles();
}

void DesktopExpansion::CloseFiles() {
  if (in_ >= 0) ::close(in_);
  if (out_ >= 0) ::close(out_);
  in_ = out_ = -1;
}

std::optional<std::string> DesktopExpansion::Location() const {
  struct stat have, made;
  if (::stat(destination_.c_str(), &have) != 0 || !S_ISREG(have.st_mode)) return std::nullopt;
  // With no source to compare against, the existing copy counts as current.
  if (source_.empty() || ::stat(source_.c_str(), &made) != 0) return destination_;
  bool same = have.st_size == made.st_size && have.st_mtim.tv_sec == made.st_mtim.tv_sec &&
              have.st_mtim.tv_nsec == made.st_mtim.tv_nsec;
  if (!same) return std::nullopt;
  return destination_;
}

// The caller has already built the message, so the unlink and closes here cannot disturb the errno
// text in it.
DesktopExpansion::Progress DesktopExpansion::Fail(Status status, std::string message) {
  if (out_ >= 0) ::unlink(temp_.c_str());
  CloseFiles();
  progress_.status = status;
  progress_.message = std::move(message);
  return progress_;
}

void DesktopExpansion::StartDownload() {
  if (out_ >= 0) ::unlink(temp_.c_str());
  CloseFiles();
  progress_ = {Status::Downloading, 0, {}};
  copied_ = 0;
  if (source_.empty() || source_ == destination_) {
    Fail(Status::Missing, "no place to download the expansion archive " + destination_ + " from");
    return;
  }
  in_ = ::open(source_.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st;
  if (in_ < 0) {
    Status s = errno == ENOENT                       ? Status::Missing
               : (errno == EACCES || errno == EPERM) ? Status::Denied
                                                     : Status::Cut;
    Fail(s, Why("cannot open the expansion archive", source_));
    return;
  }
  if (::fstat(in_, &st) != 0 || !S_ISREG(st.st_mode)) {
    Fail(Status::Missing, "the expansion archive " + source_ + " is not a file");
    return;
  }
  total_ = static_cast<uint64_t>(st.st_size);
  out_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (out_ < 0) Fail(Status::Cut, Why("cannot create", temp_));
}

DesktopExpansion::Progress DesktopExpansion::Poll() {
  if (progress_.status != Status::Downloading) return progress_;
  buffer_.resize(chunk_);
  ssize_t n;
  do n = ::read(in_, buffer_.data(), buffer_.size());
  while (n < 0 && errno == EINTR);
  if (n < 0) return Fail(Status::Cut, Why("cannot read", source_));
  if (n == 0) return Finish();
  // A write may take fewer bytes than it was given, so the rest is offered again from where it
  // stopped.
  for (ssize_t done = 0; done < n;) {
    ssize_t w = ::write(out_, buffer_.data() + done, static_cast<size_t>(n - done));
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) return Fail(Status::Cut, Why("cannot write", temp_));
    done += w;
  }
  copied_ += static_cast<uint64_t>(n);
  if (copied_ > total_) return Fail(Status::Corrupt, source_ + " changed while it was copied");
  // With 4 MiB chunks and full reads, a 10 MiB archive reports 0.4, then 0.8, and the third poll
  // returns Done.
  progress_.fraction = total_ > 0 ? static_cast<double>(copied_) / static_cast<double>(total_) : 1;
  // The last chunk finishes on this same poll, so a whole archive never shows as 100% in progress.
  if (copied_ == total_) return Finish();
  return progress_;
}

DesktopExpansion::Progress DesktopExpansion::Finish() {
  if (copied_ != total_) return Fail(Status::Cut, source_ + " ended early");
  struct stat st;
  if (::fstat(in_, &st) != 0) return Fail(Status::Cut, Why("cannot look at", source_));
  if (static_cast<uint64_t>(st.st_size) != total_)
    return Fail(Status::Corrupt, source_ + " changed while it was copied");
  // The copy takes the source's time, which is how Location() knows it is current.
  timespec times[2] = {st.st_atim, st.st_mtim};
  if (::fsync(out_) != 0) return Fail(Status::Cut, Why("cannot sync", temp_));
  // Stamped after the last write, since a later write would set the modification time to now.
  if (::futimens(out_, times) != 0) return Fail(Status::Cut, Why("cannot stamp", temp_));
  if (::close(out_) != 0) {
    // The descriptor is given up even though close failed, so CloseFiles must not close it again.
    // With out_ at -1 Fail no longer unlinks, hence the unlink here.
    out_ = -1;
    ::unlink(temp_.c_str());
    return Fail(Status::Cut, Why("cannot close", temp_));
  }
  out_ = -1;
  if (::rename(temp_.c_str(), destination_.c_str()) != 0) {
    ::unlink(temp_.c_str());
    return Fail(Status::Cut, Why("cannot rename into", destination_));
  }
  // Syncing the folder makes the rename itself last through a power cut. A failure here is
  // ignored, as the archive is already in place.
  int dir = ::open(FolderOf(destination_).c_str(), O_RDONLY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  CloseFiles();
  buffer_ = {};
  progress_ = {Status::Done, 1, {}};
  return progress_;
}

}  // namespace virir
