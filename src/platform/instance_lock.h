#pragma once
// Keeps a second copy of the game off the same data folder: two copies writing one save would
// undo each other's progress. The lock is an flock on "<folder>/.lock", so it goes with the
// process however it ends, and a lock file left behind by a crash locks nothing.

#include <memory>
#include <string>

namespace virir {

class InstanceLock {
 public:
  /// Takes the lock, making the folder if it is missing. Null when another copy holds it, or the
  /// folder cannot be used; `message` then holds one line for the player.
  static std::unique_ptr<InstanceLock> Acquire(const std::string& folder, std::string& message);

  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace virir
