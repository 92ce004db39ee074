#pragma once
// The base of the phone's app screens: the phone shell activates a screen when it shows it and
// deactivates it when it leaves it.

#include "core/node_component.h"

namespace virir {

class BaseSystem : public NodeComponent {
 public:
  virtual void Activate(bool /*b*/) {}
};

}  // namespace virir
