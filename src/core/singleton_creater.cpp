/*
 * Looks up a fixed list of class names in the world's component registry and instantiates those
 * found, passing this node along.
 */
#include "core/singleton_creater.h"

#include "core/instantiator.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace virir {

void SingletonCreater::OnCreate() {
  const ComponentRegistry& registry = GetNode().GetWorld().Registry();
  for (std::string_view name : kResidents)
    if (const ComponentType* type = registry.Find(name))
      Instantiator::CreateInstance(*type, &GetNode());
}

}  // namespace virir
