/*
 * Runs a ScriptedRunner against a Recorder that stands in for the game, then compares the recorded
 * calls, frame times and clock readings with exact expectations. Runner and recorder share one
 * ScriptedClock, so Frame can note the time the runner had reached when it made the call. Queued
 * input, quitting and time away are checked through the order of entries in the recorder's log.
 */
#include "platform/scripted_runner.h"

#include <gtest/gtest.h>

#include <chrono>

namespace virir {
namespace {

// Records what the runner did to it, in order.
class Recorder : public FrameClient {
 public:
  explicit Recorder(ScriptedClock& clock) : clock_(clock) {}

  void Deliver(InputEvent e) override {
    log.push_back("event " + std::to_string(static_cast<int>(e.kind)) +
                  (e.text.empty() ? "" : " " + e.text));
  }
  int TargetFps() override { return fps; }
  bool Frame(const FrameInfo& info) override {
    dts.push_back(info.dt);
    real_at_frame.push_back(clock_.RealSeconds());
    log.push_back(info.redraw ? "frame redraw" : "frame");
    // This frame's dt is already in the list, so odd frames report no drawing and even ones do:
    // frame 1 gives false, frame 2 true.
    return dts.size() % 2 == 0;
  }
  void Background() override { log.push_back("background"); }
  void Foreground() override { log.push_back("foreground"); }

  int fps = 30;
  std::vector<double> dts, real_at_frame;
  std::vector<std::string> log;

 private:
  ScriptedClock& clock_;
};

TEST(ScriptedRunner, StepsTheClocksByOneFrameAtTheTargetRate) {
  ScriptedClock clock;
  Recorder game(clock);
  ScriptedRunner runner(clock);
  runner.RunFrames(game, 30);
  EXPECT_DOUBLE_EQ(clock.RealSeconds(), 30 * (1.0 / 30));
  game.fps = 60;
  runner.RunFrames(game, 60);
  // 30 steps of 1/30 s and 60 of 1/60 s make 2 s; the tolerance takes up the rounding of 90
  // additions.
  EXPECT_NEAR(clock.RealSeconds(), 2.0, 1e-9);
  EXPECT_EQ(clock.WallClock() - ScriptedClock::kDefaultStart, std::chrono::seconds(2));
  ASSERT_EQ(game.dts.size(), 90u);
  EXPECT_DOUBLE_EQ(game.dts[0], 1.0 / 30);
  EXPECT_DOUBLE_EQ(game.dts[29], 1.0 / 30);
  EXPECT_DOUBLE_EQ(game.dts[30], 1.0 / 60);
  // The clock has moved before the frame that covers the step.
  EXPECT_DOUBLE_EQ(game.real_at_frame[0], 1.0 / 30);
  EXPECT_EQ(runner.Frames(), 90u);
  EXPECT_TRUE(runner.Drew());  // frame 90 drew
}

TEST(ScriptedRunner, RunsUntilThePredicateOrTheLimit) {
  ScriptedClock clock;
  Recorder game(clock);
  ScriptedRunner runner(clock);
  // Fifteen steps of 1/30 s reach 0.5 s. Without the 1e-9 a sum rounded just below 0.5 would cost
  // a sixteenth frame.
  EXPECT_TRUE(runner.RunUntil(
      game, [&] { return clock.RealSeconds() >= 0.5 - 1e-9; }, 100));
  EXPECT_EQ(game.dts.size(), 15u);
  EXPECT_FALSE(runner.RunUntil(
      game, [] { return false; }, 7));
  EXPECT_EQ(game.dts.size(), 22u);

  runner.RequestQuit();
  runner.RunFrames(game, 5);
  EXPECT_EQ(game.dts.size(), 22u) << "a game that asked to quit gets no more frames";
  // The request holds across calls to RunFrames until it is cleared here.
  runner.ClearQuit();
  runner.RunFrames(game, 1);
  EXPECT_EQ(game.dts.size(), 23u);
}

TEST(ScriptedRunner, DeliversQueuedInputBeforeTheNextFrame) {
  ScriptedClock clock;
  ScriptedKeyboard keyboard;
  ScriptedGyroscope gyro;
  Recorder game(clock);
  ScriptedRunner runner(clock, &keyboard, &gyro);
  runner.RunFrames(game, 1);
  InputEvent back;
  back.kind = InputEvent::Kind::Back;
  runner.Push(back);
  keyboard.Open(KeyboardState{});
  keyboard.Type("名");
  runner.RunFrames(game, 1);
  gyro.Set(Vec3{10, 0, 0});
  runner.RunFrames(game, 1);
  // The numbers are the enumerators' values: 3 is the pushed Back, 4 the typed text and 6 the
  // gyroscope reading. Reordering InputEvent::Kind changes this list.
  EXPECT_EQ(game.log, (std::vector<std::string>{"frame redraw", "event 3", "event 4 名", "frame",
                                                "event 6", "frame"}));
}

TEST(ScriptedRunner, AwayMovesTheWallClockAndRedrawsOnReturn) {
  ScriptedClock clock;
  Recorder game(clock);
  ScriptedRunner runner(clock);
  runner.RunFrames(game, 1);
  runner.Away(game, 3600);
  runner.RunFrames(game, 1);
  EXPECT_EQ(game.log,
            (std::vector<std::string>{"frame redraw", "background", "foreground", "frame redraw"}));
  // The two frames add 1/30 s each to the hour, about 3600.07 s in all, hence the rounding to
  // whole seconds.
  EXPECT_EQ(
      std::chrono::round<std::chrono::seconds>(clock.WallClock() - ScriptedClock::kDefaultStart),
      std::chrono::seconds(3600));
  EXPECT_DOUBLE_EQ(game.dts.back(), 1.0 / 30) << "the time away is not a frame's time";
}

}  // namespace
}  // namespace virir
