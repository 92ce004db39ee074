/*
 * Adds the component types of this folder to the registry, each under the string by which content
 * asks for it. The strings are data that content depends on, so even an odd spelling such as
 * VisitationPauseControll must stay in step with the content. A new component type of this folder
 * needs its own line here before content can name it.
 */
#include "story/components.h"

#include "engine/scene/registry.h"
#include "story/temp_visit_setup.h"
#include "story/touch_ui.h"
#include "story/trailer_event_receiver.h"
#include "story/visit_controller.h"
#include "story/visit_man.h"
#include "story/visit_room_object.h"
#include "story/visitation_event_controller.h"
#include "story/visitation_message_controller.h"
#include "story/visitation_pause_button.h"
#include "story/visitation_pause_controll.h"
#include "story/visitation_sub_message_controller.h"

namespace virir {

// Content names a component by its class name.
void RegisterStoryFolder(ComponentRegistry& r) {
  r.Add<TempVisitSetup>("TempVisitSetup");
  r.Add<TouchUI>("TouchUI");
  r.Add<TrailerEventReceiver>("TrailerEventReceiver");
  r.Add<VisitController>("VisitController");
  r.Add<VisitMan>("VisitMan");
  r.Add<VisitRoomObject>("VisitRoomObject");
  r.Add<VisitationEventController>("VisitationEventController");
  r.Add<VisitationMessageController>("VisitationMessageController");
  r.Add<VisitationPauseButton>("VisitationPauseButton");
  r.Add<VisitationPauseControll>("VisitationPauseControll");
  r.Add<VisitationSubMessageController>("VisitationSubMessageController");
}

}  // namespace virir
