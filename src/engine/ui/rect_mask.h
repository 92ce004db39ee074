#pragma once
// Clips everything below its node to its rectangle (a scissor; for a turned element, the screen
// box around it), and keeps the pointer from reaching what lies outside the rectangle.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace virir {

class RectMask : public Component {
 public:
  static void Describe(Fields<RectMask>&) {}
};

}  // namespace virir
