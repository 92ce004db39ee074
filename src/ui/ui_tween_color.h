#pragma once
// Moves the colour of the image on its element from one colour to another, once or there and back
// for ever.

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "ui/tween_ease_type.h"

namespace virir {

class UITweenColor : public Component {
 public:
  using EaseType = TweenEaseType;

  static void Describe(Fields<UITweenColor>& f);

  Color RGBA0 = Color::White(), RGBA1 = Color::White();
  float colTime = 1;  // seconds
  float colDelay = 0;
  EaseType colEaseType = EaseType::linear;
  bool colLoop = false;  // there and back for ever; else once

 protected:
  void OnStart() override;
};

}  // namespace virir
