#pragma once
// Replays every input kept in a folder of fuzz cases through a fuzz target's body: each must be
// read or refused, never crash, hang or grow without bound.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace virir::test {

inline void ReplayFuzzCases(const std::string& folder, void (*body)(std::string_view)) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    SCOPED_TRACE(entry.path().filename().string());
    body(bytes);
    ++count;
  }
  EXPECT_GT(count, 0) << "no cases in " << folder;
}

}  // namespace virir::test
