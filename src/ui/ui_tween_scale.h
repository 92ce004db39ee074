#pragma once
// Breathes an element's size between two sizes for ever, there and back or over and over; with
// looping switched off it does nothing at all.

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "ui/tween_ease_type.h"

namespace virir {

class UITweenScale : public Component {
 public:
  using EaseType = TweenEaseType;

  static void Describe(Fields<UITweenScale>& f);

  Vec2 WH0{0}, WH1{0};  // width and height at the start and at the end
  float scaleTime = 1;  // seconds
  float scaleDelay = 0;
  EaseType scaleEaseType = EaseType::linear;
  bool isLoop = true;
  bool PingPong = true;

 protected:
  void OnStart() override;
};

}  // namespace virir
