#pragma once
// Sounds made in code for the audio tests: sines, ramps and Ogg Vorbis files encoded on the spot,
// so that no test depends on a tool or a file.

#include "engine/audio/audio_clip.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace virir::test {

/// `frames` of a sine, the same on every channel, interleaved; starts at phase 0.
std::vector<float> Sine(double hz, double amplitude, int64_t frames, int channels = 1,
                        int sample_rate = AudioClip::kSampleRate);
/// A clip built from samples that must be valid.
std::shared_ptr<const AudioClip> MakeClip(std::vector<float> interleaved, int channels = 1,
                                          const std::string& name = "test");
/// `a` followed by `b`.
std::vector<float> Concat(std::vector<float> a, const std::vector<float>& b);
/// Encodes interleaved samples as an Ogg Vorbis file.
std::vector<std::byte> EncodeOggVorbis(const std::vector<float>& interleaved, int channels,
                                       int sample_rate);

}  // namespace virir::test
