#include "adventure/components.h"

#include "engine/scene/registry.h"

namespace virir {

// Content names a component by its class name.
void RegisterAdventureFolder(ComponentRegistry& r) { (void)r; }

}  // namespace virir
