/*
 * Drives the game without waiting for real time: each step advances the clock, gathers input,
 * delivers it and then draws one frame. The loops differ only in when they stop, and all check for
 * a quit before each step.
 */
#include "platform/scripted_runner.h"

#include <algorithm>

namespace virir {

void ScriptedRunner::Step(FrameClient& client) {
  int fps = client.TargetFps();
  // A rate of zero or less counts as 30, and 1000 is cut to 240, so dt stays between 1/240 and 1
  // second.
  double dt = 1.0 / std::clamp(fps > 0 ? fps : 30, 1, 240);
  clock_.Advance(dt);
  if (keyboard_) keyboard_->TakeEvents(queued_);
  if (gyroscope_) {
    if (auto attitude = gyroscope_->Attitude()) {
      InputEvent e;
      e.kind = InputEvent::Kind::Gyro;
      e.gyro = *attitude;
      queued_.push_back(e);
    }
  }
  // Swapped out first: the game may queue more input from inside a delivery or the frame.
  std::vector<InputEvent> events;
  events.swap(queued_);
  for (InputEvent& e : events) client.Deliver(std::move(e));
  drew_ = client.Frame({dt, redraw_});
  redraw_ = false;
  ++frames_;
}

void ScriptedRunner::Run(FrameClient& client) {
  for (uint64_t i = 0; i < kRunLimit && !QuitRequested(); ++i) Step(client);
}

void ScriptedRunner::RunFrames(FrameClient& client, uint64_t frames) {
  for (uint64_t i = 0; i < frames && !QuitRequested(); ++i) Step(client);
}

bool ScriptedRunner::RunUntil(FrameClient& client, const std::function<bool()>& done,
                              uint64_t max_frames) {
  for (uint64_t i = 0; i < max_frames && !QuitRequested(); ++i) {
    Step(client);
    // Asked only after a step, so max_frames of 0 returns false without calling done().
    if (done()) return true;
  }
  return false;
}

void ScriptedRunner::Away(FrameClient& client, double seconds) {
  client.Background();
  // The time passes between the two calls, so the game sees the jump on its return.
  clock_.Advance(seconds);
  client.Foreground();
  redraw_ = true;
}

}  // namespace virir
