#pragma once
// A press-and-hold relay on a UI element: tells its lists when the finger goes down, when the
// press has lasted LongTapTime (and every frame after it), and how the press ended. A finger that
// slides off ends the press there, and its release then tells the lists nothing.

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/fields.h"
#include "engine/ui/pointer_handlers.h"

namespace virir {

class LongTapEvent : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerExitHandler {
 public:
  static void Describe(Fields<LongTapEvent>& f);

  float LongTapTime = 0;  // seconds; the template sets it
  Event<> EventPointerDown, EventPointerUp, EventPointerExit;
  Event<> EventBeginLongTap, EventOnLongTap, EventEndLongTap;

  bool IsTap() const { return isTap_; }
  bool IsLongTap() const { return isLongTap_; }

  void OnPointerDown(PointerEvent& e) override;
  void OnPointerUp(PointerEvent& e) override;
  void OnPointerExit(PointerEvent& e) override;

 protected:
  void OnUpdate() override;

 private:
  void EndPress();

  float TapTime_ = 0;
  bool isTap_ = false;
  bool isLongTap_ = false;
};

}  // namespace virir
