#pragma once
// A marker component: the other components of its node go on running while the game is paused.
// It covers its own node only, not the nodes below it.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace virir {

class NonPauseObject : public Component {
 public:
  static void Describe(Fields<NonPauseObject>&) {}
};

}  // namespace virir
