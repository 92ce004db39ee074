#include "platform/desktop_window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace virir {

namespace {

Vec2 DrawableSize(SDL_Window* window) {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 WindowSize(SDL_Window* window) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

std::unique_ptr<DesktopWindow> Refuse(std::string& error, std::string line) {
  error = std::move(line);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return nullptr;
}

// Mesa and the GL dispatch library keep allocations for the life of the process from the first
// window and context on; the leak checker would otherwise blame every test that opens a window.
class DriverAllocations {
 public:
#if defined(__SANITIZE_ADDRESS__)
  DriverAllocations() { __lsan_disable(); }
  ~DriverAllocations() { __lsan_enable(); }
#endif
};

}  // namespace

DesktopWindow::DesktopWindow(SDL_Window* window, void* context)
    : window_(window), context_(context) {
  Vec2 pixels = DrawableSize(window_);
  fit_ = Letterbox(Letterbox::LogicalSizeFor(pixels), WindowSize(window_), pixels);
}

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const std::string& title, std::string& error) {
  // The game handles SIGINT and SIGTERM itself (QuitSignal), and wants EGL even under X11, which is
  // how a phone makes its context; the input method draws its own candidate window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  // With neither an X nor a Wayland display, SDL would go on to try the others, and the Wayland
  // library prints a complaint of its own on the way; the player should read one line, ours.
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  if (!set("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
    error = "virir: no display to open a window on (DISPLAY is not set)";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return Refuse(error,
                  std::string("virir: no display to open a window on (") + SDL_GetError() + ")");
  // With no display SDL falls back to drivers that show nothing. Those are for tests that ask for
  // them by name; a player would get a game running where no one can see it.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked))
    return Refuse(error, "virir: no display to open a window on (DISPLAY is not set)");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  [[maybe_unused]] DriverAllocations ignored;
  SDL_Rect usable{0, 0, 540, 1008};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  Vec2 size =
      Letterbox::InitialWindowSize({static_cast<float>(usable.w), static_cast<float>(usable.h)});
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(size.x), static_cast<int>(size.y),
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window)
    return Refuse(error, std::string("virir: cannot open a window (") + SDL_GetError() + ")");
  SDL_SetWindowMinimumSize(window, 180, 320);

  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window);
    return Refuse(error, "virir: this display offers no OpenGL ES 3.0 (" + why + ")");
  }
  SDL_GL_MakeCurrent(window, context);
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int major = 0, minor = 0;
  if (!version || std::sscanf(version, "OpenGL ES %d.%d", &major, &minor) != 2 || major < 3) {
    std::string got = version ? version : "no version";
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    return Refuse(error, "virir: this display offers no OpenGL ES 3.0 (it has " + got + ")");
  }
  // Vsync where the driver has it; the runner paces frames either way.
  SDL_GL_SetSwapInterval(1);
  // SDL starts text input by default on a desktop; the game's keyboard opens it for a field only.
  SDL_StopTextInput();
  return std::unique_ptr<DesktopWindow>(new DesktopWindow(window, context));
}

DesktopWindow::~DesktopWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DesktopWindow::Refit() {
  fit_ = Letterbox(fit_.Logical(), WindowSize(window_), DrawableSize(window_));
}

void DesktopWindow::Present() { SDL_GL_SwapWindow(window_); }

uint32_t DesktopWindow::WindowId() const { return SDL_GetWindowID(window_); }

}  // namespace virir
