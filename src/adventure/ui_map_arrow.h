#pragma once
// Marks an arrow of the map's layout; it has no behaviour of its own.

#include "core/node_component.h"
#include "engine/scene/fields.h"

namespace virir {

class UIMapArrow : public NodeComponent {
 public:
  static void Describe(Fields<UIMapArrow>&) {}
};

}  // namespace virir
