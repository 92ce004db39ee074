#include "story/components.h"

#include "engine/scene/registry.h"
#include "story/temp_visit_setup.h"
#include "story/touch_ui.h"
#include "story/trailer_event_receiver.h"
#include "story/visitation_event_controller.h"
#include "story/visitation_sub_message_controller.h"

namespace virir {

// Content names a component by its class name.
void RegisterStoryFolder(ComponentRegistry& r) {
  r.Add<TempVisitSetup>("TempVisitSetup");
  r.Add<TouchUI>("TouchUI");
  r.Add<TrailerEventReceiver>("TrailerEventReceiver");
  r.Add<VisitationEventController>("VisitationEventController");
  r.Add<VisitationSubMessageController>("VisitationSubMessageController");
}

}  // namespace virir
