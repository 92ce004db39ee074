#include "app/inspector.h"

#include "app/game.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"

namespace virir {

std::string PathOf(const Node& node) {
  std::string path = node.Name();
  for (const Node* n = node.Parent(); n; n = n->Parent()) path = n->Name() + "/" + path;
  return path;
}

Seen Inspect(Game& game) {
  Seen seen;
  World& world = game.GetEngine().GetWorld();
  seen.scene = world.Scenes().NameOf(world.Scenes().ActiveScene());
  return seen;
}

}  // namespace virir
