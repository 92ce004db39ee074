#pragma once
// An OpenGL ES 3.0 context with no window on screen, so the driver draws its screenshots with the
// real renderer while the game runs headless.

#include <memory>
#include <string>

namespace virir {

class OffscreenGl {
 public:
  /// Null when no context can be made; `error` says why. The surface is only drawn on when the
  /// game presents every frame (for the benchmarks): screenshots draw into a target of their own.
  static std::unique_ptr<OffscreenGl> Create(std::string& error, int width = 64, int height = 64);
  ~OffscreenGl();

 private:
  OffscreenGl(void* window, void* context) : window_(window), context_(context) {}
  void* window_;
  void* context_;
};

}  // namespace virir
