#pragma once
// A marker: a node whose component implements it stays shown when its scene controller hides the
// screen.

namespace virir {

class ISceneDisableCansel {
 public:
  virtual ~ISceneDisableCansel() = default;
};

}  // namespace virir
