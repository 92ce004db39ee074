#pragma once
// Sits in the boot scene, before any save store exists: when it is created it finishes or undoes
// an unpack of the save pack that a crash cut off (SaveDataPackModule::Repair).

#include "engine/scene/component.h"

namespace virir {

class SaveDataValidityChecker final : public Component {
 protected:
  void OnCreate() override;
};

}  // namespace virir
