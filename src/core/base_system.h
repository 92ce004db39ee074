#pragma once
// The base of the phone's app screens: the phone shell activates a screen when it shows it and
// deactivates it when it leaves it.

#include "core/node_component.h"

namespace virir {

class BaseSystem : public NodeComponent {
 public:
  virtual void Activate(bool /*b*/) {}
  /// The home screen shows, and this screen may be the next: what it shows first can be made
  /// ready meanwhile.
  virtual void GetReady() {}
};

}  // namespace virir
