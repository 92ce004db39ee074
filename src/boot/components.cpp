#include "boot/components.h"

#include "engine/scene/registry.h"

namespace virir {

// Content names a component by its class name.
void RegisterBootFolder(ComponentRegistry& r) { (void)r; }

}  // namespace virir
