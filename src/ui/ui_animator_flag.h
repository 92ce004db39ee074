#pragma once
// A flag that an animation event raises, for code to poll: the time-advance animation tells its
// screen when the moment for the stop sound has come.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace virir {

class UIAnimatorFlag : public Component {
 public:
  static void Describe(Fields<UIAnimatorFlag>& f) {
    f.Field("Flag", &UIAnimatorFlag::Flag);
    f.Handler("FlagOn", &UIAnimatorFlag::FlagOn);
    f.Handler("FlagOff", &UIAnimatorFlag::FlagOff);
  }

  bool Flag = false;

  void FlagOn() { Flag = true; }
  void FlagOff() { Flag = false; }
};

}  // namespace virir
