#include "core/instantiator.h"

#include "engine/scene/world.h"

namespace virir {

Component* Instantiator::CreateInstance(const ComponentType& type, Node* parent) {
  World* w = World::Current();
  if (!w || !type.make) return nullptr;
  // Made as a root and placed afterwards, so the create hook runs on an active node whatever the
  // parent's state.
  Node* node = w->CreateNode(type.name);
  Component* c = node->Add(type);
  if (parent) node->SetParent(parent, true);
  return c;
}

}  // namespace virir
