#include "platform/kept_surface.h"

// A surface that keeps its picture is drawn on in part, straight: what it shows after every
// frame, drawn in full or in part, must be to the bit what a full drawing of that frame shows.

#include "../engine/ui/fixture.h"
#include "engine/render/gl_device.h"
#include "engine/render/presenter.h"

#include <EGL/egl.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace virir {
namespace {

constexpr int kWidth = 270, kHeight = 480;

// The offscreen window and its context, made once and kept for the whole process: tearing them
// down leaves a few allocations inside the driver that the leak checker would report.
struct Surface {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::string why;
};

const Surface& OffscreenSurface() {
  static const Surface& made = *new Surface([] {
    Surface s;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      s.why = SDL_GetError();
      return s;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    s.window =
        SDL_CreateWindow("kept", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (s.window) s.context = SDL_GL_CreateContext(s.window);
    if (!s.context) s.why = SDL_GetError();
    return s;
  }());
  return made;
}

class KeptSurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const Surface& surface = OffscreenSurface();
    if (!surface.context || SDL_GL_MakeCurrent(surface.window, surface.context) != 0)
      GTEST_SKIP() << "no OpenGL ES 3 surface: " << surface.why;
    auto created = GlDevice::Create();
    ASSERT_TRUE(created.device) << created.error;
    device_ = std::move(created.device);
  }
  void TearDown() override {
    ui_.world.reset();  // the presenter hands its textures back to the device
    device_.reset();
  }

  std::unique_ptr<GlDevice> device_;
  test::UiFixture ui_;
};

TEST_F(KeptSurfaceTest, OffscreenSurfaceKeepsItsPictureAndIsDrawnOnInPart) {
  ASSERT_TRUE(KeepPictureThroughSwaps());
  device_->SetWindowKept(true);
  auto& presenter = ui_.world->AddSystem<Presenter>(Phase::Draw, *device_);
  presenter.SetSurface(kWidth, kHeight, {1080, 1920});
  Node* screen = ui_.MakeCanvas("screen");
  ui_.MakeImage(screen, "panel", {0, 0, 1080, 1920})->SetColor({0.2f, 0.3f, 0.4f, 1});
  UiImage* tile = ui_.MakeImage(screen, "tile", {100, 100, 200, 200});
  tile->SetColor({1, 0, 0, 1});
  UiImage* glass = ui_.MakeImage(screen, "glass", {300, 300, 400, 400});
  glass->SetColor({0, 1, 0, 0.5f});

  struct Case {
    const char* what;
    std::function<void()> change;
    bool in_part;
  };
  const Case cases[] = {
      {"the first frame", [] {}, false},
      {"a tile moves under the glass",
       [&] {
         tile->GetRect()->SetAnchoredPosition({350, 350});
       },
       true},
      {"the glass is recoloured",
       [&] {
         glass->SetColor({0, 0, 1, 0.5f});
       },
       true},
      {"the background changes",
       [&] {
         presenter.clear = {0.5f, 0, 0, 1};
       },
       false},
      {"the tile moves again",
       [&] {
         tile->GetRect()->SetAnchoredPosition({700, 1500});
       },
       true},
  };
  const int64_t all = int64_t(kWidth) * kHeight;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    ui_.Step();
    ASSERT_TRUE(presenter.Drew());
    if (c.in_part)
      EXPECT_LT(presenter.Stats().pixels, all / 2);
    else
      EXPECT_EQ(presenter.Stats().pixels, all);
    const std::optional<Image> window = device_->ReadPixels({});
    const std::optional<Image> full = presenter.Shot();
    ASSERT_TRUE(window && full);
    EXPECT_TRUE(window->rgba == full->rgba);
  }
  // No copy of the window is kept beside it.
  EXPECT_EQ(device_->Resources().targets, 0u);
}

TEST(KeptSurface, NoSurfaceKeepsNothing) {
  // With no context current, as after another test's.
  if (const EGLDisplay display = eglGetCurrentDisplay(); display != EGL_NO_DISPLAY)
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  EXPECT_FALSE(KeepPictureThroughSwaps());
}

}  // namespace
}  // namespace virir
