#pragma once
// Hears the start and the end of its screen, broadcast down the node tree by the scene controller.

namespace virir {

class ISceneEventHandler {
 public:
  virtual ~ISceneEventHandler() = default;
  virtual void SceneStart() = 0;
  virtual void SceneEnd() = 0;
};

}  // namespace virir
