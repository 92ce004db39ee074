#include "progress/components.h"

#include "engine/scene/registry.h"

namespace virir {

// Content names a component by its class name.
void RegisterProgressFolder(ComponentRegistry& r) { (void)r; }

}  // namespace virir
