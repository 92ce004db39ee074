#pragma once
// Where the scene draw system sends each frame's camera passes: the renderer in the game, a
// recording back end in tests, nothing at all when headless.

#include "engine/scene3d/scene_pass.h"

#include <functional>
#include <span>

namespace virir {

class SceneBackend {
 public:
  virtual ~SceneBackend() = default;
  /// One frame: every camera that draws, in order of depth.
  virtual void Draw(std::span<const CameraPass> passes) = 0;
  /// Whether this frame's picture is wanted; while it is not, the system builds no passes.
  virtual bool Wanted() { return true; }
  /// Whether the picture of a camera at this depth would not show in this frame, hidden whole by
  /// what is drawn over it; the system builds no pass for such a camera.
  virtual bool Hidden(float depth) {
    (void)depth;
    return false;
  }
  /// A back end that may want a picture between frames (a screenshot of a frame that was
  /// skipped) keeps this, and calls it to have the passes of the present state drawn.
  virtual void SetRepaint(std::function<void()> repaint) { (void)repaint; }
};

}  // namespace virir
