/*
 * Runs a table of paths through CheckGamePath and checks both the verdict and the error that comes
 * with a refusal.
 */
#include "platform/game_path.h"

#include <gtest/gtest.h>

#include <string>

namespace virir {
namespace {

struct PathCase {
  std::string path;
  bool allowed;
};

TEST(GamePath, RefusesPathsThatLeaveTheFolder) {
  // A ".." is refused only as a whole component, so "a..b/c.." passes, while "saves/.." fails
  // although it leads back to the folder itself.
  const PathCase cases[] = {
      {"save.json", true},
      {"saves/slot1.json", true},
      {"", true},  // the folder itself
      {"a..b/c..", true},
      {"./save.json", true},
      {".hidden", true},
      {"..", false},
      {"../save.json", false},
      {"saves/../../etc/passwd", false},
      {"saves/..", false},
      {"/etc/passwd", false},
      {"/", false},
      {"saves\\slot1.json", false},
      {"..\\save.json", false},
      {std::string("save\0.json", 10), false},
      {std::string("\0", 1), false},
  };
  for (const PathCase& c : cases) {
    FileError e = CheckGamePath(c.path);
    EXPECT_EQ(e.ok(), c.allowed) << "path: " << c.path << " (" << c.path.size() << " bytes)";
    if (!c.allowed) {
      EXPECT_EQ(e.code, FileErrc::BadPath);
      // The refused path may hold a zero byte, which would cut the message short when printed as a
      // C string.
      EXPECT_EQ(e.message.find('\0'), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace virir
