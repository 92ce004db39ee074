// Replays every input that the fuzz targets have found (and the seeds they started from).
#include "fuzz/fuzz_bodies.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace virir {
namespace {

void Replay(const std::string& folder, void (*body)(std::string_view)) {
  int count = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(VIRIR_SAVE_FUZZ_CASES) + "/" + folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    SCOPED_TRACE(entry.path().filename().string());
    body(bytes);
    ++count;
  }
  EXPECT_GT(count, 0);
}

TEST(SaveFuzzCases, SaveFileInputsAreReadOrRefused) { Replay("save_file", fuzz::SaveFile); }
TEST(SaveFuzzCases, PackInputsAreReadOrRefused) { Replay("pack", fuzz::Pack); }

}  // namespace
}  // namespace virir
