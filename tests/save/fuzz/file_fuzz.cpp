// libFuzzer target: the save file reader, down to the records' JSON, on arbitrary bytes.
#include "fuzz_bodies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  virir::fuzz::SaveFile(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
