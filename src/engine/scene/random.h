#pragma once
// The game's one random generator, seeded by the world, so that the same seed and input give the
// same game. (xoshiro256**: small, fast and the same on every platform.)

#include <cstdint>

namespace virir {

class Random {
 public:
  explicit Random(uint64_t seed) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t Next();
  /// A float in [0, 1).
  float Value();
  /// An int in [min, max); min when max <= min.
  int Range(int min, int max);
  /// A float in [min, max].
  float Range(float min, float max);

 private:
  uint64_t s_[4];
};

}  // namespace virir
