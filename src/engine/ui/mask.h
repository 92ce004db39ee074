#pragma once
// Clips everything below its node to the shape of the graphic on the same node (a stencil), and
// keeps the pointer from reaching what lies outside it. The graphic itself may be hidden.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace virir {

class Mask : public Component {
 public:
  static void Describe(Fields<Mask>& f) { f.Field("showGraphic", &Mask::show_graphic_); }

  bool ShowGraphic() const { return show_graphic_; }
  void SetShowGraphic(bool on) { show_graphic_ = on; }

 private:
  bool show_graphic_ = true;
};

}  // namespace virir
