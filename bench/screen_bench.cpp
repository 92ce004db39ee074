// The game's picture against the floor: a bare program that blends four full-screen pictures
// (bench/floor). Run on the same machine in the same run, both at 540 x 960:
//   first_picture_s     from the start of main to the first picture shown
//   ui_frame_median_ms  a UI screen of 300 nodes with 200 characters of text, changing every frame
//   ui_draw_calls       its draw calls
//   static_drawn        frames drawn in 3 s of a picture that does not change (1: only the first)
//   static_cpu_percent  of one core over those 3 s, at 30 frames a second
//
// SDL_VIDEODRIVER=offscreen runs it with no display.

#include "engine/engine.h"
#include "engine/render/gl_device.h"
#include "engine/render/presenter.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scale_to_screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "process_clock.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using virir::bench::Clock;
using virir::bench::CpuSeconds;
using virir::bench::Since;
const auto kStart = Clock::now();

int Fail(const std::string& m) {
  std::fprintf(stderr, "screen_bench: %s\n", m.c_str());
  return 1;
}

}  // namespace

int main() {
  using namespace virir;
  constexpr int kWidth = 540, kHeight = 960;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail(std::string("no video: ") + SDL_GetError());
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_Window* window = SDL_CreateWindow("screen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
  if (!window) return Fail(std::string("no window: ") + SDL_GetError());
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return Fail(std::string("OpenGL ES 3.0 is needed: ") + SDL_GetError());
  SDL_GL_SetSwapInterval(0);
  auto created = GlDevice::Create();
  if (!created.device) return Fail(created.error);

  auto face = FontFace::FromFile("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                 "Noto Sans CJK TC");
  if (!face.face) return Fail(face.error);
  Engine engine;
  EngineSettings settings;
  settings.clocks = Clocks::System();
  settings.device = created.device.get();
  settings.font = std::make_shared<Font>(face.face);
  engine.Boot(std::move(settings));
  engine.SetSurface(kWidth, kHeight);
  engine.SetPixelScale(float(kWidth) / 1080);
  World& world = engine.GetWorld();

  // 280 coloured tiles and 20 lines of ten characters.
  Node* root = world.CreateNode("Canvas");
  root->Add<UiRect>();
  root->Add<Canvas>();
  root->Add<ScaleToScreen>();
  std::vector<UiRect*> tiles;
  for (int i = 0; i < 280; ++i) {
    Node* n = world.CreateNode("Tile" + std::to_string(i), root);
    auto* r = n->Add<UiRect>();
    r->SetAnchors({0, 0}, {0, 0});
    r->SetSizeDelta({60, 60});
    r->SetAnchoredPosition({40.f + float(i % 14) * 72, 300.f + float(i / 14) * 72});
    n->Add<UiImage>()->SetColor(Color{0.1f + 0.003f * float(i), 0.6f, 0.6f, 1});
    tiles.push_back(r);
  }
  for (int i = 0; i < 20; ++i) {
    Node* n = world.CreateNode("Line" + std::to_string(i), root);
    auto* r = n->Add<UiRect>();
    r->SetAnchors({0, 1}, {1, 1});
    r->SetSizeDelta({-80, 60});
    r->SetAnchoredPosition({0, -80.f - float(i) * 64});
    n->Add<Text>()->SetText("聯絡員的第" + std::to_string(i % 10) + "天，風很小。");
  }

  auto frame = [&](float dt) {
    engine.Frame(dt);
    if (engine.Drew()) {
      SDL_GL_SwapWindow(window);
      glFinish();
      return true;
    }
    return false;
  };
  while (!frame(1.0f / 30)) {
  }
  const double first = Since(kStart);

  std::vector<double> times;
  for (int i = 0; i < 240; ++i) {
    tiles[size_t(i) % tiles.size()]->SetAnchoredPosition({40.f + float(i % 14) * 72, 200});
    const auto t = Clock::now();
    frame(1.0f / 30);
    times.push_back(Since(t) * 1000);
  }
  std::sort(times.begin(), times.end());
  const int draw_calls = int(engine.GetPresenter().Stats().draw_calls);

  // Three seconds at 30 frames a second with nothing changing: the frame still runs, nothing draws.
  int drawn = 0;
  const double cpu0 = CpuSeconds();
  const auto wall0 = Clock::now();
  for (int i = 0; i < 90; ++i) {
    const auto due = wall0 + std::chrono::microseconds(33333 * (i + 1));
    drawn += frame(1.0f / 30);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now());
    if (left.count() > 0) SDL_Delay(Uint32(left.count()));
  }
  const double cpu = (CpuSeconds() - cpu0) / Since(wall0) * 100;

  std::printf(
      "first_picture_s=%.3f ui_frame_median_ms=%.2f ui_draw_calls=%d static_drawn=%d "
      "static_cpu_percent=%.1f\n",
      first, times[times.size() / 2], draw_calls, drawn, cpu);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
