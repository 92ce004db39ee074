#include "engine/audio/limiter.h"

#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace virir {
namespace {

// Linear up to the knee, then bends smoothly (matching slope) towards a ceiling just under full
// scale, so that a device converting to integers never wraps.
float SoftClip(float x) {
  constexpr float kKnee = Limiter::kKnee;
  constexpr float kCeiling = 0.999f;
  constexpr float kRoom = kCeiling - kKnee;
  float magnitude = std::fabs(x);
  if (magnitude <= kKnee) return x;
  float bent = kKnee + kRoom * std::tanh((magnitude - kKnee) / kRoom);
  return std::copysign(std::min(bent, kCeiling), x);
}

}  // namespace

void Limiter::Process(float* stereo, int64_t frames) {
  // Half a millisecond to catch a peak, 150 ms to let go: fast enough to stop a pile-up of
  // effects, slow enough that the gain does not follow the waveform. The envelope reads a little
  // under a steady peak, which the gap between threshold and knee absorbs.
  static const float kAttack = 1 - std::exp(-1.0f / (0.0005f * AudioClip::kSampleRate));
  static const float kRelease = std::exp(-1.0f / (0.150f * AudioClip::kSampleRate));
  for (int64_t i = 0; i < frames; ++i) {
    float& left = stereo[2 * i];
    float& right = stereo[2 * i + 1];
    if (!std::isfinite(left)) left = 0;
    if (!std::isfinite(right)) right = 0;
    float peak = std::max(std::fabs(left), std::fabs(right));
    if (peak > envelope_) {
      envelope_ += (peak - envelope_) * kAttack;
    } else {
      envelope_ *= kRelease;
    }
    if (envelope_ > kThreshold) {
      float gain = kThreshold / envelope_;
      left *= gain;
      right *= gain;
    }
    left = SoftClip(left);
    right = SoftClip(right);
  }
}

}  // namespace virir
