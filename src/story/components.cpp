#include "story/components.h"

#include "engine/scene/registry.h"
#include "story/visit_controller.h"
#include "story/visit_man.h"

namespace virir {

// Content names a component by its class name.
void RegisterStoryFolder(ComponentRegistry& r) {
  r.Add<VisitController>("VisitController");
  r.Add<VisitMan>("VisitMan");
}

}  // namespace virir
