/*
 * Expands one seed into four state words, from which integers and floats are drawn in a repeatable
 * sequence.
 */
#include "engine/scene/random.h"

namespace virir {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
  for (auto& s : s_) s = SplitMix(seed);
}

uint64_t Random::Next() {
  const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

// The top 24 bits fit a float exactly, so the largest result is (2^24 - 1) / 2^24, just below 1.
float Random::Value() { return float(Next() >> 40) / float(1ull << 24); }

int Random::Range(int min, int max) {
  // An empty range returns before drawing, so the sequence does not advance.
  if (max <= min) return min;
  // Widened first, because max - min can overflow an int.
  const uint64_t span = uint64_t(int64_t(max) - int64_t(min));
  return int(int64_t(min) + int64_t(Next() % span));
}

float Random::Range(float min, float max) {
  return min + (max - min) * (float(Next() >> 40) / float((1ull << 24) - 1));
}

}  // namespace virir
