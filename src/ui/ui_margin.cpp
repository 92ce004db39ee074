/*
 * Implements the zero tests and the divisions of UIMargin; each division checks its divisor first
 * and throws before any side is computed.
 */
#include "ui/ui_margin.h"

#include <cmath>
#include <limits>

namespace virir::GUIUtil {

namespace {

// No nonzero float is smaller in magnitude than denorm_min, so this holds for 0 and -0 only. A
// side of 1e-30 counts as a margin and is accepted as a divisor.
bool IsZero(float v) { return std::fabs(v) < std::numeric_limits<float>::denorm_min(); }

void CheckDivisor(float v) {
  if (IsZero(v)) throw std::domain_error("UIMargin: division by zero");
}

}  // namespace

bool UIMargin::ContainsZero() const {
  return IsZero(top) || IsZero(bottom) || IsZero(left) || IsZero(right);
}

bool UIMargin::HasMargin() const {
  return !IsZero(top) || !IsZero(bottom) || !IsZero(left) || !IsZero(right);
}

UIMargin operator/(const UIMargin& a, const UIMargin& b) {
  if (b.ContainsZero()) throw std::domain_error("UIMargin: division by zero");
  return {a.top / b.top, a.bottom / b.bottom, a.left / b.left, a.right / b.right};
}

UIMargin operator/(const UIMargin& a, float s) {
  CheckDivisor(s);
  return {a.top / s, a.bottom / s, a.left / s, a.right / s};
}

UIMargin operator/(float s, const UIMargin& a) {
  if (a.ContainsZero()) throw std::domain_error("UIMargin: division by zero");
  return {s / a.top, s / a.bottom, s / a.left, s / a.right};
}

}  // namespace virir::GUIUtil
