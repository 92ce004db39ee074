#pragma once
// Lets the pointer reach the graphics of the canvas on its node (and of nested canvases without a
// raycaster of their own). Disabling it keeps the canvas drawn but lets the pointer pass. A derived
// raycaster may rank its canvas for hits apart from the drawing order.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

#include <optional>

namespace virir {

class Raycaster : public Component {
 public:
  static void Describe(Fields<Raycaster>&) {}

  /// Where hits on its canvas rank among the canvases (higher first) in place of the canvas's
  /// sort order; none keeps the drawing order.
  virtual std::optional<int> HitPriority() const { return std::nullopt; }
};

}  // namespace virir
