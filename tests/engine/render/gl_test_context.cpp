/*
 * Makes one OpenGL ES 3 context per process by trying two backends in turn. Make() runs both
 * attempts once, EGL first and SDL only if that gives null, and keeps the context or the joined
 * reasons for Get() and Why(). Each Create() fills its string only on failure, and once its object
 * exists, that object's destructor undoes a half-finished setup.
 */
#include "gl_test_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL2/SDL.h>

#include <cstdlib>

namespace virir {

namespace {

class EglContext final : public GlTestContext {
 public:
  static std::unique_ptr<EglContext> Create(std::string& why) {
    auto get_display = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!get_display) {
      why = "EGL has no platform displays";
      return nullptr;
    }
    EGLDisplay display = get_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
      why = "no surfaceless EGL display";
      return nullptr;
    }
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint config_attribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(display, config_attribs, &config, 1, &count);
    const EGLint context_attribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // The attributes name no surface type, so EGL looks for configs that can draw to windows, and
    // a surfaceless display may have none. With a count of 0 the context is made without a config.
    EGLContext context = eglCreateContext(display, count > 0 ? config : EGL_NO_CONFIG_KHR,
                                          EGL_NO_CONTEXT, context_attribs);
    if (context == EGL_NO_CONTEXT) {
      why = "EGL made no OpenGL ES 3 context";
      // No object owns the display yet, so it is closed by hand; after the handover below, the
      // destructor does it.
      eglTerminate(display);
      return nullptr;
    }
    auto out = std::unique_ptr<EglContext>(new EglContext());
    out->display_ = display;
    out->context_ = context;
    if (!out->MakeCurrent()) {
      why = "the EGL context cannot be made current without a surface";
      return nullptr;
    }
    return out;
  }
  ~EglContext() override {
    // EGL puts off destroying a context while it is current, so it is let go first.
    Release();
    eglDestroyContext(display_, context_);
    eglTerminate(display_);
  }
  bool MakeCurrent() override {
    return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
  }
  void Release() override {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  }

 private:
  EglContext() = default;
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
};

class SdlContext final : public GlTestContext {
 public:
  static std::unique_ptr<SdlContext> Create(std::string& why) {
    // The final 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      why = SDL_GetError();
      return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    auto out = std::unique_ptr<SdlContext>(new SdlContext());
    out->window_ = SDL_CreateWindow("test", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (out->window_) out->context_ = SDL_GL_CreateContext(out->window_);
    // A failed window leaves the context null too, so this one check covers both failures. The
    // message is copied before the destructor makes further SDL calls.
    if (!out->context_) {
      why = SDL_GetError();
      return nullptr;
    }
    return out;
  }
  ~SdlContext() override {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }
  bool MakeCurrent() override { return SDL_GL_MakeCurrent(window_, context_) == 0; }
  void Release() override { SDL_GL_MakeCurrent(window_, nullptr); }

 private:
  SdlContext() = default;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

struct Made {
  std::unique_ptr<GlTestContext> context;
  std::string why;
};

// Kept for the whole process and never torn down: tearing the context down at exit leaves a few
// allocations inside the driver that the leak checker would report.
Made& Make() {
  // A failure is kept as well: later calls get the same null and the same reasons, with no new
  // attempt.
  static Made& made = *new Made([] {
    Made m;
    std::string egl_why, sdl_why;
    m.context = EglContext::Create(egl_why);
    if (!m.context) m.context = SdlContext::Create(sdl_why);
    if (!m.context) m.why = egl_why + "; " + sdl_why;
    return m;
  }());
  return made;
}

}  // namespace

// Creation leaves the context current on the first caller's thread; later calls do not make it
// current again.
GlTestContext* GlTestContext::Get() { return Make().context.get(); }
const std::string& GlTestContext::Why() { return Make().why; }

}  // namespace virir
