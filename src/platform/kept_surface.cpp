#include "platform/kept_surface.h"

#include <EGL/egl.h>

namespace virir {

bool KeepPictureThroughSwaps() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  EGLint id = 0, count = 0, kinds = 0;
  EGLConfig config = nullptr;
  if (!eglQuerySurface(display, surface, EGL_CONFIG_ID, &id)) return false;
  const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
  if (!eglChooseConfig(display, wanted, &config, 1, &count) || count != 1 ||
      !eglGetConfigAttrib(display, config, EGL_SURFACE_TYPE, &kinds))
    return false;
  // A surface whose config makes no windows is a pbuffer or a pixmap: a swap does nothing to it.
  if (!(kinds & EGL_WINDOW_BIT)) return true;
  if (!(kinds & EGL_SWAP_BEHAVIOR_PRESERVED_BIT)) return false;
  EGLint behaviour = 0;
  return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
         eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) &&
         behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace virir
