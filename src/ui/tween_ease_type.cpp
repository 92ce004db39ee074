/*
 * Bends a fraction with circle formulas or the engine's own curves.
 */
#include "ui/tween_ease_type.h"

#include "engine/anim/tween.h"

#include <algorithm>
#include <cmath>

namespace virir {

float EaseTween(TweenEaseType ease, float t) {
  // Beyond 1 the root in easeInCirc would be taken of a negative number.
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case TweenEaseType::easeOutCirc:
      // Fast start: 0.5 gives about 0.87.
      return std::sqrt(1 - (t - 1) * (t - 1));
    case TweenEaseType::easeInCirc:
      return 1 - std::sqrt(1 - t * t);
    case TweenEaseType::easeOutBack:
      return ApplyEase(Ease::OutBack, t);
    case TweenEaseType::easeOutElastic:
      return ApplyEase(Ease::OutElastic, t);
    case TweenEaseType::linear:
      break;
  }
  return t;
}

}  // namespace virir
