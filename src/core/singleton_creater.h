#pragma once
// Puts the game-wide managers in place when it is created: each on a child node named after its
// class, in a fixed order, so that each finds the managers made before it and none after it. A
// manager type that the game has not registered is skipped.

#include "engine/scene/component.h"

#include <array>
#include <string_view>

namespace virir {

class SingletonCreater : public Component {
 public:
  static constexpr std::array<std::string_view, 8> kResidents = {"MainSystem",
                                                                 "SaveDataManager",
                                                                 "ShopItemMan",
                                                                 "InGameInitializer",
                                                                 "UIMan",
                                                                 "AnimationLoader",
                                                                 "OverrideHardwareButton",
                                                                 "CloudStorageInitializer"};

 protected:
  void OnCreate() override;
};

}  // namespace virir
