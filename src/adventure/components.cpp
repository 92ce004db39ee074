#include "adventure/components.h"

#include "adventure/adventure_event_man.h"
#include "engine/scene/registry.h"

namespace virir {

// Content names a component by its class name.
void RegisterAdventureFolder(ComponentRegistry& r) {
  r.Add<AdventureEventMan>("AdventureEventMan");
}

}  // namespace virir
