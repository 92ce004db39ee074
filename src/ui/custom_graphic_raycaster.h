#pragma once
// A canvas's raycaster that ranks the canvas's hits by a number of its own (higher is hit first),
// apart from the order in which the canvases draw: an overlay can take the pointer from a screen
// drawn above it, or let a lower one have it.

#include "engine/scene/fields.h"
#include "engine/ui/raycaster.h"

namespace virir {

class CustomGraphicRaycaster : public Raycaster {
 public:
  static void Describe(Fields<CustomGraphicRaycaster>& f) {
    f.Field("priority", &CustomGraphicRaycaster::priority);
  }

  int priority = 0;

  std::optional<int> HitPriority() const override { return priority; }
};

}  // namespace virir
