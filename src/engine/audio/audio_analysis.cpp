/*
 * Renders a mixer's output into memory and measures samples: their peak, their RMS level and the
 * first sudden jump. The measuring functions keep no state and read only the span given, so they
 * work on any samples, not just a rendered mix.
 */
#include "engine/audio/audio_analysis.h"

#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace virir {

std::vector<float> RenderMix(Mixer& mixer, double seconds, int64_t block_frames) {
  const auto frames = static_cast<int64_t>(std::llround(seconds * Mixer::kSampleRate));
  // Two interleaved floats per frame; a negative length gives an empty result.
  std::vector<float> out(static_cast<size_t>(std::max<int64_t>(frames, 0) * 2));
  block_frames = std::max<int64_t>(block_frames, 1);
  for (int64_t done = 0; done < frames; done += block_frames) {
    mixer.AwaitStreams();
    // The last block is cut to fit: 1000 frames in blocks of 256 end with one of 232.
    mixer.Mix(out.data() + 2 * done, std::min(block_frames, frames - done));
  }
  return out;
}

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (float v : samples) peak = std::max(peak, std::fabs(v));
  return peak;
}

double Rms(std::span<const float> samples) {
  if (samples.empty()) return 0;
  double sum = 0;
  for (float v : samples) sum += static_cast<double>(v) * v;
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

double RmsDb(std::span<const float> samples) {
  double rms = Rms(samples);
  // Silence and an empty span both give minus infinity, which still compares below any finite
  // level.
  if (rms <= 0) return -std::numeric_limits<double>::infinity();
  return 20 * std::log10(rms);
}

std::optional<int64_t> FindClick(std::span<const float> interleaved, int channels, float ratio,
                                 int window, float floor) {
  if (channels < 1) return std::nullopt;
  const int64_t frames = static_cast<int64_t>(interleaved.size()) / channels;
  auto at = [&](int64_t i, int c) { return interleaved[i * channels + c]; };
  // step(i): the move from frame i-1 to frame i.
  auto step = [&](int64_t i, int c) { return std::fabs(at(i, c) - at(i - 1, c)); };
  for (int64_t i = 2; i < frames; ++i) {
    for (int c = 0; c < channels; ++c) {
      // Extends the line through the last two frames: 0.1 and 0.2 predict 0.3, so a steady slope
      // gives no error.
      float predicted = 2 * at(i - 1, c) - at(i - 2, c);
      float error = std::fabs(at(i, c) - predicted);
      if (error <= floor) continue;
      float local = 0;
      const int64_t from = std::max<int64_t>(1, i - window);
      const int64_t to = std::min<int64_t>(frames - 1, i + window);
      for (int64_t j = from; j <= to; ++j) {
        // The suspect step is left out, or it would raise its own threshold.
        if (j != i) local = std::max(local, step(j, c));
      }
      if (error > ratio * local + floor) return i;
    }
  }
  return std::nullopt;
}

}  // namespace virir
