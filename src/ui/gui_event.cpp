/*
 * Registers the seven event lists as fields under their member names, so a template can fill the
 * same lists that the pointer handlers invoke.
 */
#include "ui/gui_event.h"

namespace virir {

void GUIEvent::Describe(Fields<GUIEvent>& f) {
  f.Field("EventPointerDown", &GUIEvent::EventPointerDown)
      .Field("EventPointerUp", &GUIEvent::EventPointerUp)
      .Field("EventBeginDrag", &GUIEvent::EventBeginDrag)
      .Field("EventDrag", &GUIEvent::EventDrag)
      .Field("EventEndDrag", &GUIEvent::EventEndDrag)
      .Field("EventPointerEnter", &GUIEvent::EventPointerEnter)
      .Field("EventPointerExit", &GUIEvent::EventPointerExit);
}

}  // namespace virir
