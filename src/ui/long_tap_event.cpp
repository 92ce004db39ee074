#include "ui/long_tap_event.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"

namespace virir {

void LongTapEvent::Describe(Fields<LongTapEvent>& f) {
  f.Field("LongTapTime", &LongTapEvent::LongTapTime)
      .Field("EventPointerDown", &LongTapEvent::EventPointerDown)
      .Field("EventPointerUp", &LongTapEvent::EventPointerUp)
      .Field("EventPointerExit", &LongTapEvent::EventPointerExit)
      .Field("EventBeginLongTap", &LongTapEvent::EventBeginLongTap)
      .Field("EventOnLongTap", &LongTapEvent::EventOnLongTap)
      .Field("EventEndLongTap", &LongTapEvent::EventEndLongTap);
}

void LongTapEvent::OnPointerDown(PointerEvent&) {
  EventPointerDown.Invoke();
  TapTime_ = 0;
  isLongTap_ = false;
  isTap_ = true;
}

void LongTapEvent::OnUpdate() {
  if (!isTap_) return;
  TapTime_ += GetNode().GetWorld().GetTime().delta;
  if (isLongTap_) {
    EventOnLongTap.Invoke();
  } else if (TapTime_ >= LongTapTime) {
    isLongTap_ = true;
    EventBeginLongTap.Invoke();
  }
}

void LongTapEvent::OnPointerUp(PointerEvent&) { EndPress(); }

void LongTapEvent::OnPointerExit(PointerEvent& e) {
  // A finger hovers only while it is down: an exit with no press going is no press to end.
  if (!isTap_) return;
  EventPointerExit.Invoke();
  EndPress();
  // The press is over: the release that follows, here or elsewhere, neither lifts nor clicks.
  if (auto* events = GetNode().GetWorld().FindSystem<EventSystem>()) events->EndPress(e.touch);
}

void LongTapEvent::EndPress() {
  if (isLongTap_)
    EventEndLongTap.Invoke();
  else
    EventPointerUp.Invoke();
  TapTime_ = 0;
  isTap_ = false;
  isLongTap_ = false;
}

}  // namespace virir
