// Opens the desktop platform's real window, clears the letterboxed logical screen to a colour (the
// bars stay black) and prints every input and lifecycle event on standard output, one a line.
// Not run by ctest; for trying the window by hand or under a virtual display, for instance:
//
//   Xvfb :99 -screen 0 1280x1024x24 &
//   DISPLAY=:99 build/platform/tests/platform_window_manual &
//   DISPLAY=:99 xdotool search --name VIRIR mousemove --window %1 270 480 click 1
//   DISPLAY=:99 import -window root shot.png
//
// Its own flags: --frames N quits after N frames; --open-keyboard opens the keyboard over a field
// near the bottom of the screen. It quits on window close, SIGINT and SIGTERM.

#include "platform/desktop_files.h"
#include "platform/instance_lock.h"
#include "platform/platform.h"

#include <GLES3/gl3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using virir::InputEvent;

const char* KindName(InputEvent::Kind kind) {
  switch (kind) {
    case InputEvent::Kind::Down:
      return "down";
    case InputEvent::Kind::Move:
      return "move";
    case InputEvent::Kind::Up:
      return "up";
    case InputEvent::Kind::Back:
      return "back";
    case InputEvent::Kind::Text:
      return "text";
    case InputEvent::Kind::KeyboardDone:
      return "done";
    case InputEvent::Kind::Gyro:
      return "gyro";
    case InputEvent::Kind::Submit:
      return "enter";
    case InputEvent::Kind::Focus:
      return "tab";
  }
  return "?";
}

class ClearClient : public virir::FrameClient {
 public:
  ClearClient(virir::Platform& p, long max_frames) : p_(p), max_frames_(max_frames) {}

  void Deliver(InputEvent e) override {
    if (e.kind == InputEvent::Kind::Move) return;  // too many to read
    std::printf("%s touch=%d x=%.1f y=%.1f text=%s\n", KindName(e.kind), e.touch, e.position.x,
                e.position.y, e.text.c_str());
    std::fflush(stdout);
    if (e.kind == InputEvent::Kind::Down) pressed_ = !pressed_;
  }
  int TargetFps() override { return 30; }
  bool Frame(const virir::FrameInfo& info) override {
    if (++frames_ == max_frames_) p_.runner->RequestQuit();
    bool changed = info.redraw || pressed_ != shown_pressed_;
    if (!changed) return false;
    shown_pressed_ = pressed_;
    const virir::Letterbox& fit = p_.display->Fit();
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, static_cast<int>(fit.Pixels().x), static_cast<int>(fit.Pixels().y));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    virir::Rect v = fit.Viewport();
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.w),
              static_cast<int>(v.h));
    // Warm sand; a click turns it sea blue, so a screenshot shows that the click arrived.
    if (pressed_)
      glClearColor(0.16f, 0.45f, 0.62f, 1);
    else
      glClearColor(0.93f, 0.74f, 0.52f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ++draws_;
    return true;
  }
  void Background() override { Say("background"); }
  void Foreground() override { Say("foreground"); }

  long Frames() const { return frames_; }
  long Draws() const { return draws_; }

 private:
  static void Say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
  }

  virir::Platform& p_;
  long max_frames_;
  long frames_ = 0, draws_ = 0;
  bool pressed_ = false, shown_pressed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  long max_frames = -1;
  bool open_keyboard = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) max_frames = std::atol(argv[++i]);
    if (!std::strcmp(argv[i], "--open-keyboard")) open_keyboard = true;
  }
  std::string error;
  auto folder = virir::DesktopDataFolder();
  auto lock = folder ? virir::InstanceLock::Acquire(*folder, error) : nullptr;
  if (!lock) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  auto platform = virir::MakeDesktopPlatform(error);
  if (!platform) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const virir::Letterbox& fit = platform->display->Fit();
  std::printf("window %.0fx%.0f pixels %.0fx%.0f logical %.0fx%.0f gl %s\n", fit.Window().x,
              fit.Window().y, fit.Pixels().x, fit.Pixels().y, fit.Logical().x, fit.Logical().y,
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  std::fflush(stdout);
  if (open_keyboard) {
    virir::KeyboardState field;
    field.visible = true;
    field.field = {90, 200, 900, 120};
    platform->keyboard->Open(field);
  }
  ClearClient client(*platform, max_frames);
  platform->runner->Run(client);
  std::printf("quit after %ld frames, %ld drawn\n", client.Frames(), client.Draws());
  return 0;
}
