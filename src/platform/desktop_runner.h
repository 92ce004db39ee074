#pragma once
// The desktop's frame loop. It waits for the next frame without spinning (a wait for events that
// times out when the frame is due), hands SDL's events to the game as input as they arrive, runs a
// frame at the game's target rate and shows it only when the game drew something new. While the
// window is minimised the game is in the background: no frames run and the loop wakes rarely.

#include "platform/clock.h"
#include "platform/desktop_keyboard.h"
#include "platform/desktop_window.h"
#include "platform/frame_runner.h"
#include "platform/sdl_input.h"

#include <optional>
#include <vector>

namespace virir {

class DesktopRunner final : public FrameRunner {
 public:
  /// How often a minimised game still looks for events and quit signals, in milliseconds.
  static constexpr int kBackgroundWakeMs = 250;

  DesktopRunner(DesktopWindow& window, DesktopKeyboard& keyboard, const Clock& clock)
      : window_(window), keyboard_(keyboard), clock_(clock) {}

  void Run(FrameClient& client) override;

 private:
  void Handle(const SDL_Event& event, FrameClient& client);
  void ToBackground(FrameClient& client);
  void ToForeground(FrameClient& client);
  void ApplySleep(bool never_sleep);

  DesktopWindow& window_;
  DesktopKeyboard& keyboard_;
  const Clock& clock_;
  SdlInput input_;
  std::vector<InputEvent> events_;
  bool background_ = false;
  bool redraw_ = true;
  std::optional<bool> never_sleep_;  // what the screen saver was last told; none at start
  double last_frame_ = 0;            // real seconds
  double due_ = 0;
};

}  // namespace virir
