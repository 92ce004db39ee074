#pragma once
// Lets the Enter key press a button, as a tap on it would: only while a tap at the button's middle
// would reach it, so that of two windows the one in front answers, and a covered, hidden or
// disabled button does not. For a player at a desktop keyboard; a phone has no Enter key.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace virir {

class SubmitKey : public Component {
 public:
  static void Describe(Fields<SubmitKey>&) {}

 protected:
  void OnUpdate() override;
};

}  // namespace virir
