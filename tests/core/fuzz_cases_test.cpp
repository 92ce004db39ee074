// Replays every input that the fuzz targets have found (and the seeds they started from).
#include "fuzz/fuzz_bodies.h"
#include "fuzz_replay.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

const std::string kCases = VIRIR_FUZZ_CASES;

TEST(FuzzCases, ObjectGraphInputsAreReadOrRefused) {
  ReplayFuzzCases(kCases + "/object_graph", fuzz::ObjectGraph);
}
TEST(FuzzCases, TableInputsAreReadOrRefused) { ReplayFuzzCases(kCases + "/table", fuzz::Table); }

}  // namespace
}  // namespace virir::test
