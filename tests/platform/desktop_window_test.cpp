#include "platform/desktop_window.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace virir {
namespace {

// SDL's offscreen driver draws through Mesa with no display at all, so the real context is tried
// here without one; the window a player sees is tried by hand (window_manual.cpp).
TEST(DesktopWindow, OpensAPortraitGles3ContextAndClears) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  auto window = DesktopWindow::Open("test", error);
  unsetenv("SDL_VIDEODRIVER");
  ASSERT_NE(window, nullptr) << error;
  const Letterbox& fit = window->Fit();
  EXPECT_EQ(fit.Logical(), Vec2(1080, 1920));
  EXPECT_LT(fit.Window().x, fit.Window().y);
  EXPECT_EQ(fit.Viewport().w, fit.Pixels().x) << "a 9:16 window has no bars";

  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  unsigned char pixel[4] = {};
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  EXPECT_EQ(pixel[0], 255);
  EXPECT_EQ(pixel[1], 0);
}

TEST(DesktopWindow, WithoutGlSaysSoInOneLine) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);  // a driver with no GL at all
  std::string error;
  auto window = DesktopWindow::Open("test", error);
  unsetenv("SDL_VIDEODRIVER");
  EXPECT_EQ(window, nullptr);
  EXPECT_TRUE(error.starts_with("virir: ")) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

}  // namespace
}  // namespace virir
