#pragma once
// A curve of keys over time, as content writes it: `[[0, 0], [0.5, 1, 0, 0], [1, 0]]` (time, value
// and optionally the in and out slopes). Keys without slopes are smoothed from their neighbours.
// Used by animation clips and by components that follow a curve (the boot logo's opacity).

#include "engine/scene/field_traits.h"

#include <vector>

namespace virir {

struct CurveKey {
  float time = 0;
  float value = 0;
  float in_slope = 0;
  float out_slope = 0;
};

class Curve {
 public:
  enum class Mode : uint8_t { Smooth, Linear, Constant };

  Curve() = default;
  Curve(std::vector<CurveKey> keys, Mode mode = Mode::Smooth);
  static Curve Linear(float t0, float v0, float t1, float v1);

  float Evaluate(float t) const;  // clamps outside the keys
  float Duration() const { return keys_.empty() ? 0 : keys_.back().time; }
  bool Empty() const { return keys_.empty(); }
  const std::vector<CurveKey>& Keys() const { return keys_; }
  Mode GetMode() const { return mode_; }

  /// Reads `[[t, v], [t, v, in, out], ...]`, or a map {mode: linear, keys: [...]}.
  static bool Parse(const Value& v, Curve& out, LoadContext& ctx);

 private:
  std::vector<CurveKey> keys_;
  Mode mode_ = Mode::Smooth;
};

template <>
struct FieldTraits<Curve> : ValueCodec<Curve> {
  bool Load(const Value& v, void* f, LoadContext& ctx) const override {
    return Curve::Parse(v, *static_cast<Curve*>(f), ctx);
  }
};

}  // namespace virir
