#pragma once
// Colours a plain on-screen text from the template when it is made.

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace virir {

class GUIText_Color : public Component {
 public:
  static void Describe(Fields<GUIText_Color>& f) {
    f.Field("labelColor", &GUIText_Color::labelColor);
  }

  Color labelColor = Color::White();

 protected:
  void OnCreate() override;
};

}  // namespace virir
