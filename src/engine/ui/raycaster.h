#pragma once
// Lets the pointer reach the graphics of the canvas on its node (and of nested canvases without a
// raycaster of their own). Disabling it keeps the canvas drawn but lets the pointer pass.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace virir {

class Raycaster : public Component {
 public:
  static void Describe(Fields<Raycaster>&) {}
};

}  // namespace virir
