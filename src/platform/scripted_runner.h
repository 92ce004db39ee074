#pragma once
// The scripted frame loop: each frame moves the scripted clocks on by exactly 1 / target fps and
// runs at once, so a run takes as long as the game's work and repeats frame for frame. Input that a
// script queued, typing on the scripted keyboard and the gyroscope's reading reach the game before
// the next frame, as a phone's would.

#include "platform/frame_runner.h"
#include "platform/scripted_clock.h"
#include "platform/scripted_gyroscope.h"
#include "platform/scripted_keyboard.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace virir {

class ScriptedRunner final : public FrameRunner {
 public:
  /// Run() gives up after this many frames, so a game that never quits cannot hang a test.
  static constexpr uint64_t kRunLimit = 1'000'000;

  ScriptedRunner(ScriptedClock& clock, ScriptedKeyboard* keyboard = nullptr,
                 const ScriptedGyroscope* gyroscope = nullptr)
      : clock_(clock), keyboard_(keyboard), gyroscope_(gyroscope) {}

  /// Delivered before the next frame.
  void Push(InputEvent event) { queued_.push_back(std::move(event)); }

  /// Frames until the game asks to quit.
  void Run(FrameClient& client) override;
  /// Exactly `frames` frames, fewer if the game asks to quit.
  void RunFrames(FrameClient& client, uint64_t frames);
  /// Frames until `done` holds after one, at most `max_frames`; whether it held.
  bool RunUntil(FrameClient& client, const std::function<bool()>& done, uint64_t max_frames);
  /// The app goes to the background for this long (both clocks move on), then comes back.
  void Away(FrameClient& client, double seconds);

  uint64_t Frames() const { return frames_; }
  /// Whether the last frame said it drew a new picture.
  bool Drew() const { return drew_; }

 private:
  void Step(FrameClient& client);

  ScriptedClock& clock_;
  ScriptedKeyboard* keyboard_;
  const ScriptedGyroscope* gyroscope_;
  std::vector<InputEvent> queued_;
  uint64_t frames_ = 0;
  bool redraw_ = true;
  bool drew_ = false;
};

}  // namespace virir
