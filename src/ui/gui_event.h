#pragma once
// Relays seven pointer notifications of a UI element to lists that code or the template fills;
// the visitation message window uses it to switch the gesture classifier off while one of its
// buttons is held.

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/fields.h"
#include "engine/ui/pointer_handlers.h"

namespace virir {

class GUIEvent : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler {
 public:
  static void Describe(Fields<GUIEvent>& f);

  Event<> EventPointerDown, EventPointerUp, EventBeginDrag, EventDrag, EventEndDrag;
  Event<> EventPointerEnter, EventPointerExit;

  void OnPointerDown(PointerEvent&) override { EventPointerDown.Invoke(); }
  void OnPointerUp(PointerEvent&) override { EventPointerUp.Invoke(); }
  void OnBeginDrag(PointerEvent&) override { EventBeginDrag.Invoke(); }
  void OnDrag(PointerEvent&) override { EventDrag.Invoke(); }
  void OnEndDrag(PointerEvent&) override { EventEndDrag.Invoke(); }
  void OnPointerEnter(PointerEvent&) override { EventPointerEnter.Invoke(); }
  void OnPointerExit(PointerEvent&) override { EventPointerExit.Invoke(); }
};

}  // namespace virir
