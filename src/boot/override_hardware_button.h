#pragma once
/// A resident receiver of the phone's hint that the player is leaving the game (the home key): it
/// writes the hint to the platform log, where a developer reads why the game went away.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

#include <string>

namespace virir {

class OverrideHardwareButton : public Component {
 public:
  static void Describe(Fields<OverrideHardwareButton>& f) {
    f.Handler("OnUserLeaveHint", &OverrideHardwareButton::OnUserLeaveHint);
  }

  void OnUserLeaveHint(std::string text);
};

}  // namespace virir
