/*
 * Adds the folder's seven managers to the component registry, each under the text by which content
 * asks for it. Renaming a class therefore leaves its string alone unless the content that names it
 * changes at the same time.
 */
#include "progress/components.h"

#include "engine/scene/registry.h"
#include "progress/adventure_man.h"
#include "progress/monitor_present_man.h"
#include "progress/monitor_quest_man.h"
#include "progress/scenario_man.h"
#include "progress/scenario_param_man.h"
#include "progress/topic_man.h"
#include "progress/visit_table_man.h"

namespace virir {

// Content names a component by its class name.
void RegisterProgressFolder(ComponentRegistry& r) {
  r.Add<ScenarioMan>("ScenarioMan");
  r.Add<ScenarioParamMan>("ScenarioParamMan");
  r.Add<VisitTableMan>("VisitTableMan");
  r.Add<TopicMan>("TopicMan");
  r.Add<MonitorQuestMan>("MonitorQuestMan");
  r.Add<MonitorPresentMan>("MonitorPresentMan");
  r.Add<AdventureMan>("AdventureMan");
}

}  // namespace virir
