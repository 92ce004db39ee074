#include "story/components.h"

#include "engine/scene/registry.h"

namespace virir {

// Content names a component by its class name.
void RegisterStoryFolder(ComponentRegistry& r) {
  (void)r;
}

}  // namespace virir
