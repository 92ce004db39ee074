#pragma once
// A toggle that looks pressed for as long as it is on: tabs and mode switches whose chosen one
// stays pushed in.

#include "engine/scene/fields.h"
#include "engine/ui/toggle.h"

namespace virir {

class PressedToggle : public Toggle {
 public:
  static void Describe(Fields<PressedToggle>&) {}

 protected:
  void ShowState(State state, bool instant) override;
};

}  // namespace virir
