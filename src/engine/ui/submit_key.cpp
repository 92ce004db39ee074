/*
 * On each update with submit input, presses the button on its own node, if that is interactable
 * and the event system finds it tappable.
 */
#include "engine/ui/submit_key.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"

namespace virir {

void SubmitKey::OnUpdate() {
  World& world = GetNode().GetWorld();
  if (!world.GetInput().Submit()) return;
  Button* button = GetNode().Get<Button>();
  if (button && button->IsInteractable() && EventSystem::IsTapTarget(world, GetNode()))
    button->Press();
}

}  // namespace virir
