#pragma once
// Decodes Ogg Vorbis from memory into interleaved float PCM. Kept apart so that only one file of
// the engine sees the codec's headers.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace virir {

struct DecodedPcm {
  std::vector<float> interleaved;
  int channels = 0;
  int sample_rate = 0;
};

/// False with `error` set (a short reason, without the file's name) when the data cannot be
/// decoded in full.
bool DecodeOggVorbis(std::span<const std::byte> bytes, DecodedPcm& out, std::string& error);

}  // namespace virir
