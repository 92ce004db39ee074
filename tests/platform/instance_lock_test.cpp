/*
 * Holds a lock on one folder and checks who else can get one: a second attempt in the same
 * process, a forked child, an attempt on a different folder, and a new attempt once the first lock
 * is released.
 */
#include "platform/instance_lock.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace virir {
namespace {

TEST(InstanceLock, SecondCopyOnTheSameFolderIsRefusedUntilTheFirstEnds) {
  TempDir dir;
  std::string folder = dir.path() + "/virir";  // missing: the lock makes it
  std::string message;
  auto first = InstanceLock::Acquire(folder, message);
  ASSERT_NE(first, nullptr) << message;

  std::string refused;
  EXPECT_EQ(InstanceLock::Acquire(folder, refused), nullptr);
  EXPECT_NE(refused.find("already running"), std::string::npos) << refused;
  EXPECT_NE(refused.find(folder), std::string::npos) << refused;
  EXPECT_EQ(refused.find('\n'), std::string::npos);

  // Another process too: flock follows the open file, not the process, so both are covered.
  pid_t child = fork();
  // The child reports through its exit code, 0 for refused, and leaves by _exit so that it runs
  // neither the test framework's clean-up nor TempDir's, which belong to the parent.
  if (child == 0) _exit(InstanceLock::Acquire(folder, refused) == nullptr ? 0 : 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child got the lock";

  std::string other;
  EXPECT_NE(InstanceLock::Acquire(dir.path() + "/elsewhere", other), nullptr) << other;

  first.reset();
  EXPECT_NE(InstanceLock::Acquire(folder, message), nullptr) << "a lock file left behind locks";
}

}  // namespace
}  // namespace virir
