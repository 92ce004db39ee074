#include "ui/long_tap_event.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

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
  ignore_up_ = false;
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

void LongTapEvent::OnPointerUp(PointerEvent&) {
  if (ignore_up_) {
    ignore_up_ = false;
    return;
  }
  EndPress();
}

void LongTapEvent::OnPointerExit(PointerEvent&) {
  // A finger hovers only while it is down: an exit with no press going is no press to end.
  if (!isTap_) return;
  EventPointerExit.Invoke();
  EndPress();
  ignore_up_ = true;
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
