// Replays every input that the fuzz targets have found (and the seeds they started from).
#include "fuzz/fuzz_bodies.h"
#include "fuzz_replay.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

const std::string kCases = VIRIR_SAVE_FUZZ_CASES;

TEST(SaveFuzzCases, SaveFileInputsAreReadOrRefused) {
  ReplayFuzzCases(kCases + "/save_file", fuzz::SaveFile);
}
TEST(SaveFuzzCases, PackInputsAreReadOrRefused) { ReplayFuzzCases(kCases + "/pack", fuzz::Pack); }

}  // namespace
}  // namespace virir::test
