#include "progress/components.h"

#include "engine/scene/registry.h"
#include "progress/adventure_man.h"
#include "progress/scenario_man.h"
#include "progress/scenario_param_man.h"
#include "progress/visit_table_man.h"

namespace virir {

// Content names a component by its class name.
void RegisterProgressFolder(ComponentRegistry& r) {
  r.Add<ScenarioMan>("ScenarioMan");
  r.Add<ScenarioParamMan>("ScenarioParamMan");
  r.Add<VisitTableMan>("VisitTableMan");
  r.Add<AdventureMan>("AdventureMan");
}

}  // namespace virir
