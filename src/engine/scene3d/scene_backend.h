#pragma once
// Where the scene draw system sends each frame's camera passes: the renderer in the game, a
// recording back end in tests, nothing at all when headless.

#include "engine/scene3d/scene_pass.h"

#include <span>

namespace virir {

class SceneBackend {
 public:
  virtual ~SceneBackend() = default;
  /// One frame: every camera that draws, in order of depth.
  virtual void Draw(std::span<const CameraPass> passes) = 0;
};

}  // namespace virir
