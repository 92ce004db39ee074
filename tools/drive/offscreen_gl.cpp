/*
 * Brings up SDL video on the offscreen driver, then a hidden window, then an OpenGL ES 3.0
 * context, and hands the last two to one object that takes everything down in reverse. A step that
 * fails undoes the steps before it and gives null with SDL's message.
 */
#include "offscreen_gl.h"

#include <SDL.h>

namespace virir {

std::unique_ptr<OffscreenGl> OffscreenGl::Create(std::string& error, int width, int height) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // SDL would turn SIGINT and SIGTERM into a quit event that nothing here reads, and the driver
  // could then be stopped only by SIGKILL.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // SDL reads these attributes when the window and the context are made, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_Window* window =
      SDL_CreateWindow("virir-drive", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) {
    // The message is read before the cleanup, whose own SDL calls could replace it.
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::unique_ptr<OffscreenGl>(new OffscreenGl(window, context));
}

OffscreenGl::~OffscreenGl() {
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace virir
