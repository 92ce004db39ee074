#pragma once
// The desktop's screen: a portrait window with an OpenGL ES 3.0 context, resizable, with the
// logical screen letterboxed in it and drawn at the real pixel density. The logical size is chosen
// from the window as first opened and kept for the run.

#include "platform/display.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace virir {

class DesktopWindow final : public Display {
 public:
  /// Opens the window and makes its context current. Null when there is no display or no OpenGL
  /// ES 3.0; `error` then holds one line for the player.
  static std::unique_ptr<DesktopWindow> Open(const std::string& title, std::string& error);
  ~DesktopWindow() override;
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  const Letterbox& Fit() const override { return fit_; }
  /// Reads the window's sizes again after SDL reported a change.
  void Refit();
  /// Shows what was drawn since the last present.
  void Present();
  uint32_t WindowId() const;

 private:
  DesktopWindow(SDL_Window* window, void* context);

  SDL_Window* window_;
  void* context_;  // SDL_GLContext
  Letterbox fit_;
};

}  // namespace virir
