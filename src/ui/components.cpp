#include "ui/components.h"

#include "engine/scene/registry.h"

namespace virir {

// Content names a component by its class name.
void RegisterUiFolder(ComponentRegistry& r) { (void)r; }

}  // namespace virir
