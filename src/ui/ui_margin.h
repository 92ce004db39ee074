#pragma once
// Four sides of free space around a UI element, in canvas units, with the arithmetic that the
// layout code does on them. A pair (x, y) stands for a margin split evenly: half of x to the left
// and the right, half of y to the top and the bottom.

#include "engine/math.h"
#include "engine/scene/field_traits.h"

#include <stdexcept>

namespace virir::GUIUtil {

class UIMargin {
 public:
  float top = 0, bottom = 0, left = 0, right = 0;

  UIMargin() = default;
  UIMargin(float top_, float bottom_, float left_, float right_)
      : top(top_), bottom(bottom_), left(left_), right(right_) {}
  UIMargin(float x_, float y_) : top(y_ / 2), bottom(y_ / 2), left(x_ / 2), right(x_ / 2) {}
  explicit UIMargin(Vec2 pair) : UIMargin(pair.x, pair.y) {}

  static UIMargin zero() { return {}; }
  static UIMargin normal() { return {1, 1, 1, 1}; }
  static constexpr int Count = 4;

  float x() const { return left + right; }
  float y() const { return top + bottom; }
  void set_x(float v) { left = right = v / 2; }
  void set_y(float v) { top = bottom = v / 2; }
  Vec2 size() const { return {x(), y()}; }
  void set_size(Vec2 v) { set_x(v.x), set_y(v.y); }

  /// Some side is exactly 0 (closer to it than the smallest positive float).
  bool ContainsZero() const;
  bool HasMargin() const;
  explicit operator bool() const { return HasMargin(); }

  friend UIMargin operator+(const UIMargin& a, const UIMargin& b) {
    return {a.top + b.top, a.bottom + b.bottom, a.left + b.left, a.right + b.right};
  }
  friend UIMargin operator-(const UIMargin& a, const UIMargin& b) {
    return {a.top - b.top, a.bottom - b.bottom, a.left - b.left, a.right - b.right};
  }
  friend UIMargin operator*(const UIMargin& a, const UIMargin& b) {
    return {a.top * b.top, a.bottom * b.bottom, a.left * b.left, a.right * b.right};
  }
  /// Throws std::domain_error when a side of the divisor is 0.
  friend UIMargin operator/(const UIMargin& a, const UIMargin& b);

  friend UIMargin operator+(const UIMargin& a, Vec2 p) { return a + UIMargin(p); }
  friend UIMargin operator+(Vec2 p, const UIMargin& a) { return UIMargin(p) + a; }
  friend UIMargin operator-(const UIMargin& a, Vec2 p) { return a - UIMargin(p); }
  friend UIMargin operator-(Vec2 p, const UIMargin& a) { return UIMargin(p) - a; }
  friend UIMargin operator*(const UIMargin& a, Vec2 p) { return a * UIMargin(p); }
  friend UIMargin operator*(Vec2 p, const UIMargin& a) { return UIMargin(p) * a; }
  friend UIMargin operator/(const UIMargin& a, Vec2 p) { return a / UIMargin(p); }
  friend UIMargin operator/(Vec2 p, const UIMargin& a) { return UIMargin(p) / a; }

  friend UIMargin operator*(const UIMargin& a, float s) {
    return {a.top * s, a.bottom * s, a.left * s, a.right * s};
  }
  friend UIMargin operator*(float s, const UIMargin& a) { return a * s; }
  /// Throws std::domain_error for a divisor of 0.
  friend UIMargin operator/(const UIMargin& a, float s);
  /// The scalar divided by each side; throws std::domain_error when a side is 0.
  friend UIMargin operator/(float s, const UIMargin& a);

  friend bool operator==(const UIMargin&, const UIMargin&) = default;
};

}  // namespace virir::GUIUtil

namespace virir {

/// Content writes a margin as [top, bottom, left, right].
template <>
struct FieldTraits<GUIUtil::UIMargin> : ValueCodec<GUIUtil::UIMargin> {
  int FloatCount() const override { return 4; }
  float GetFloat(const void* f, int i) const override {
    return static_cast<const GUIUtil::UIMargin*>(f)->*kSides[i];
  }
  void SetFloat(void* f, int i, float x) const override {
    static_cast<GUIUtil::UIMargin*>(f)->*kSides[i] = x;
  }
  bool Load(const Value& v, void* f, LoadContext& ctx) const override {
    Vec4 sides{0};
    if (!CodecFor<Vec4>().Load(v, &sides, ctx)) return false;
    *static_cast<GUIUtil::UIMargin*>(f) = {sides.x, sides.y, sides.z, sides.w};
    return true;
  }

 private:
  static constexpr float GUIUtil::UIMargin::*kSides[4] = {
      &GUIUtil::UIMargin::top, &GUIUtil::UIMargin::bottom, &GUIUtil::UIMargin::left,
      &GUIUtil::UIMargin::right};
};

}  // namespace virir
