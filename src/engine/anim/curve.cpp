/*
 * Builds and samples curves of timed keys. Parse checks the content, fills in missing slopes and
 * hands the keys to the constructor, which sorts them; Evaluate depends on that order for its
 * binary search.
 */
#include "engine/anim/curve.h"

#include <algorithm>

namespace virir {

// The sort is stable, so keys at the same time keep their written order. Between other keys, such
// a pair makes a jump: at exactly that time Evaluate starts from the later one.
Curve::Curve(std::vector<CurveKey> keys, Mode mode) : keys_(std::move(keys)), mode_(mode) {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
  return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}}, Mode::Linear);
}

float Curve::Evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // For t strictly between the first and last key times, this finds the first key after t, so both
  // it and the key before it exist.
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), t,
                             [](float x, const CurveKey& k) { return x < k.time; });
  const CurveKey& b = *hi;
  const CurveKey& a = *(hi - 1);
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float u = (t - a.time) / span;
  switch (mode_) {
    case Mode::Constant:
      return a.value;
    case Mode::Linear:
      return a.value + (b.value - a.value) * u;
    case Mode::Smooth:
      break;
  }
  // Cubic Hermite with slopes in value per second.
  const float u2 = u * u, u3 = u2 * u;
  // The slopes are per second but u runs from 0 to 1, hence the factor `span`. Keys (0, 0) and
  // (0.5, 1) with flat slopes give 0.5 at t = 0.25.
  return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * span * a.out_slope +
         (-2 * u3 + 3 * u2) * b.value + (u3 - u2) * span * b.in_slope;
}

// `out` is assigned only at the end, so a failed parse leaves it as it was. An empty list is valid
// and evaluates to 0.
bool Curve::Parse(const Value& v, Curve& out, LoadContext& ctx) {
  const Value* list = &v;
  Mode mode = Mode::Smooth;
  if (v.IsMap()) {
    if (const Value* m = v.Find("mode")) {
      if (m->scalar == "linear")
        mode = Mode::Linear;
      else if (m->scalar == "constant")
        mode = Mode::Constant;
      else if (m->scalar != "smooth") {
        ctx.Error(*m, "a curve's mode is smooth, linear or constant");
        return false;
      }
    }
    list = v.Find("keys");
    if (!list) {
      ctx.Error(v, "a curve needs `keys:`");
      return false;
    }
  }
  if (!list->IsList()) {
    ctx.Error(*list, "a curve is a list of [time, value] keys");
    return false;
  }
  std::vector<CurveKey> keys;
  std::vector<bool> has_slopes;
  for (const Value& k : list->list) {
    if (!k.IsList() || (k.list.size() != 2 && k.list.size() != 4)) {
      ctx.Error(k, "a key is [time, value] or [time, value, in, out]");
      return false;
    }
    float n[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < k.list.size(); ++i) {
      auto x = k.list[i].AsFloat();
      if (!x) {
        ctx.Error(k.list[i], "expected a number");
        return false;
      }
      n[i] = *x;
    }
    keys.push_back({n[0], n[1], n[2], n[3]});
    has_slopes.push_back(k.list.size() == 4);
  }
  // Smooth keys: the slope through both neighbours; the ends are flat.
  for (size_t i = 0; i < keys.size(); ++i) {
    // Written slopes are kept, even at the ends. For keys (0, 0), (0.2, 1), (1, 2) the middle
    // slope is (2 - 0) / (1 - 0) = 2. Neighbours are taken in written order, as sorting comes
    // later.
    if (has_slopes[i] || i == 0 || i + 1 == keys.size()) continue;
    const float dt = keys[i + 1].time - keys[i - 1].time;
    const float s = dt > 0 ? (keys[i + 1].value - keys[i - 1].value) / dt : 0;
    keys[i].in_slope = keys[i].out_slope = s;
  }
  out = Curve(std::move(keys), mode);
  return true;
}

}  // namespace virir
