/*
 * Makes the folder, opens the lock file in it and tries for the lock without waiting. The returned
 * object owns the descriptor, and closing that releases the lock.
 */
#include "platform/instance_lock.h"

#include "platform/desktop_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace virir {

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::string& folder,
                                                    std::string& message) {
  if (FileError e = MakeDirs(folder); !e.ok()) {
    message = "virir: cannot use the data folder: " + e.message;
    return nullptr;
  }
  std::string path = folder + "/.lock";
  // With O_CLOEXEC a program started through exec does not inherit the descriptor, which would
  // otherwise keep the lock held after the game ends.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    message = "virir: cannot open " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    // Saved first, since close may overwrite errno.
    int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK)
      message = "virir: already running on " + folder + " (close the other window first)";
    else
      message = "virir: cannot lock " + path + ": " + std::strerror(err);
    return nullptr;
  }
  return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

InstanceLock::~InstanceLock() { ::close(fd_); }

}  // namespace virir
