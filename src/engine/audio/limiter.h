#pragma once
// The master bus's last stage: a peak limiter that pulls loud passages down smoothly, then a soft
// clip that catches what the limiter's attack lets through, so the output never leaves -1..1.
// A mix that stays below the threshold passes unchanged.

#include <cstdint>

namespace virir {

class Limiter {
 public:
  static constexpr float kThreshold = 0.85f;  // about -1.4 dBFS
  static constexpr float kKnee = 0.9f;        // where the soft clip begins

  /// Limits interleaved stereo in place.
  void Process(float* stereo, int64_t frames);
  void Reset() { envelope_ = 0; }

 private:
  float envelope_ = 0;
};

}  // namespace virir
