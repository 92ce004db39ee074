#pragma once
// Runs the small touch tracker once a frame. Nothing reads its lists but the tracker itself.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "ui/touch_input_controller_impl.h"

namespace virir::Quorvel {

class TouchInputController : public Component {
 public:
  static void Describe(Fields<TouchInputController>&) {}

  const TouchInputControllerImpl& Impl() const { return impl_; }

 protected:
  void OnUpdate() override;

 private:
  TouchInputControllerImpl impl_;
};

}  // namespace virir::Quorvel
