#pragma once
// Carries the game from the boot scene to the title while the boot and logo screens are not
// there: it opens the logo scene through the engine, as the boot screen does, and once the logo's
// controller holds the focus it asks the scene manager for the title, as the logo screen does.
// Then it removes itself.

#include "engine/scene/component.h"

namespace virir {

class BootHandOver : public Component {
 protected:
  void OnUpdate() override;

 private:
  bool logo_requested_ = false;
};

}  // namespace virir
