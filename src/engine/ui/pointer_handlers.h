#pragma once
// The interfaces through which UI components hear the pointer. The event system sends each event
// to the nearest node, from the graphic hit upwards, with an active and enabled component that
// implements its interface (every such component on that node hears it). Controls implement them
// as virtual methods, so a derived control can change how it answers.

#include "engine/ui/pointer_event.h"

namespace virir {

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEvent& e) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEvent& e) = 0;
};
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEvent& e) = 0;
};
/// Goes to the node that took the down, wherever the pointer is released.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEvent& e) = 0;
};
/// Released over the element it went down on, with no drag taken by another.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEvent& e) = 0;
};
/// Heard by the drag handler under a press, before any drag: a chance to stop a fling.
class DragCandidateHandler {
 public:
  virtual ~DragCandidateHandler() = default;
  virtual void OnDragCandidate(PointerEvent& e) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEvent& e) = 0;
};
/// Implementing this is what makes a node take drags.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEvent& e) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEvent& e) = 0;
};
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerEvent& e) = 0;
};

}  // namespace virir
