#pragma once
// Measurements on rendered sound, for tests and benchmarks: render a stretch of a mix as a device
// would, then read its peak, its level, and whether it clicks.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace virir {

class Mixer;

/// Pulls `seconds` of interleaved stereo from the mixer in blocks of `block_frames`, as a device
/// would, except that streamed clips are given the time to decode each block first.
std::vector<float> RenderMix(Mixer& mixer, double seconds, int64_t block_frames = 512);

/// The largest magnitude of any sample.
float Peak(std::span<const float> samples);
/// Root mean square over all samples.
double Rms(std::span<const float> samples);
/// Rms in dB relative to full scale (a full-scale sine reads about -3); minus infinity for silence.
double RmsDb(std::span<const float> samples);

/// The first frame at which a channel jumps far more than the nearby signal moves from one sample
/// to the next: how far the sample lands from a straight continuation of the two before it,
/// against `ratio` times the largest step within `window` frames on either side. Jumps below
/// `floor` (about -80 dB) are ignored. None when the sound is smooth.
std::optional<int64_t> FindClick(std::span<const float> interleaved, int channels = 2,
                                 float ratio = 2.0f, int window = 32, float floor = 1e-4f);

}  // namespace virir
