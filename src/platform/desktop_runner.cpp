#include "platform/desktop_runner.h"

#include "platform/quit_signal.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace virir {

void DesktopRunner::Run(FrameClient& client) {
  QuitSignal::Install();
  last_frame_ = due_ = clock_.RealSeconds();
  redraw_ = true;
  SDL_Event ev;
  while (!QuitRequested() && !QuitSignal::Raised()) {
    while (SDL_PollEvent(&ev)) Handle(ev, client);
    if (QuitRequested() || QuitSignal::Raised()) break;
    if (background_) {
      if (SDL_WaitEventTimeout(&ev, kBackgroundWakeMs)) Handle(ev, client);
      continue;
    }
    double now = clock_.RealSeconds();
    if (now < due_) {
      // Sleeps until the frame is due, or an event comes first (handled, then back to waiting).
      int ms = std::max(1, static_cast<int>(std::ceil((due_ - now) * 1000)));
      if (SDL_WaitEventTimeout(&ev, ms)) Handle(ev, client);
      continue;
    }
    ApplySleep(client.NeverSleep());
    int fps = client.TargetFps();
    double period = 1.0 / std::clamp(fps > 0 ? fps : 30, 1, 240);
    bool drew = client.Frame({now - last_frame_, redraw_});
    redraw_ = false;
    if (drew) window_.Present();
    last_frame_ = now;
    // A late frame moves the schedule on rather than bunching the frames that were missed.
    due_ = std::max(due_ + period, now);
  }
}

void DesktopRunner::ApplySleep(bool never_sleep) {
  if (never_sleep_ == never_sleep) return;
  never_sleep_ = never_sleep;
  // The video layer keeps the screen awake by default; without the option the system decides.
  if (never_sleep)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void DesktopRunner::ToBackground(FrameClient& client) {
  if (background_) return;
  background_ = true;
  client.Background();
}

void DesktopRunner::ToForeground(FrameClient& client) {
  if (!background_) return;
  background_ = false;
  redraw_ = true;
  // The time spent minimised is not a frame's worth of time.
  last_frame_ = due_ = clock_.RealSeconds();
  client.Foreground();
}

void DesktopRunner::Handle(const SDL_Event& ev, FrameClient& client) {
  switch (ev.type) {
    case SDL_QUIT:
      RequestQuit();
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      ToBackground(client);
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      ToForeground(client);
      return;
    case SDL_WINDOWEVENT:
      switch (ev.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          RequestQuit();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          ToBackground(client);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          ToForeground(client);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          window_.Refit();
          keyboard_.Refit();
          redraw_ = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          redraw_ = true;
          break;
        default:
          break;
      }
      return;
    default:
      break;
  }
  events_.clear();
  if (!keyboard_.Handle(ev, events_)) input_.Translate(ev, window_.Fit(), events_);
  for (InputEvent& e : events_) client.Deliver(std::move(e));
}

}  // namespace virir
