/*
 * Passes the world's input and its game time, narrowed to float, to the tracker.
 */
#include "ui/touch_input_controller.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace virir::Quorvel {

void TouchInputController::OnUpdate() {
  World& world = GetNode().GetWorld();
  impl_.Update(world.GetInput(), float(world.GetTime().game_seconds));
}

}  // namespace virir::Quorvel
