#pragma once
// Marks the node that holds a visit model's touch colliders; it carries no data and does nothing.

#include "engine/scene/component.h"

namespace virir {

class DAColliderSet : public Component {};

}  // namespace virir
