/*
 * Pins down when coroutines owned by a component run and what ends them. StartRoutine runs the
 * body up to its first wait at once, and later parts run during the steps of the world. The tests
 * therefore count steps and compare a list of markers or a counter that the bodies write.
 */
#include "engine/scene/routine.h"

#include "fixture.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

Routine Steps(std::vector<std::string>& out, World& w) {
  out.push_back("begin@" + std::to_string(w.Frame()));
  co_await NextFrame();
  out.push_back("next@" + std::to_string(w.Frame()));
  co_await Seconds(0.1f);  // three frames of 1/30 s
  out.push_back("seconds@" + std::to_string(w.Frame()));
}

TEST(Routine, RunsToFirstWaitInsideStartAndNeverResumesInTheSameFrame) {
  WorldFixture f;
  Recorder* r = f.Add(f.world->CreateNode("n"), "r");
  std::vector<std::string> out;
  f.Step();  // frame 1
  r->StartRoutine(Steps(out, *f.world));
  EXPECT_EQ(out, (std::vector<std::string>{"begin@1"}));
  for (int i = 0; i < 5; ++i) f.Step();
  // After begin in frame 1, NextFrame resumes in frame 2. The 0.1 s wait then takes frames 3, 4
  // and 5, so the last marker is 5 although the loop goes on to frame 6.
  EXPECT_EQ(out, (std::vector<std::string>{"begin@1", "next@2", "seconds@5"}));
}

TEST(Routine, StartedDuringRoutinePassWaitsForTheNextFrame) {
  WorldFixture f;
  Recorder* r = f.Add(f.world->CreateNode("n"), "r");
  std::vector<std::string> out;
  // The lambda stays in a named variable because its coroutine reads the captures through the
  // closure object after each wait.
  auto outer = [&]() -> Routine {
    co_await NextFrame();
    r->StartRoutine(Steps(out, *f.world));
  };
  r->StartRoutine(outer());
  f.Step();
  EXPECT_EQ(out, (std::vector<std::string>{"begin@1"}));
  f.Step();
  EXPECT_EQ(out, (std::vector<std::string>{"begin@1", "next@2"}));
}

TEST(Routine, GoesOnWhileDisabledEndsWithItsNode) {
  WorldFixture f;
  Node* n = f.world->CreateNode("n");
  Recorder* r = f.Add(n, "r");
  int ticks = 0;
  auto loop = [&]() -> Routine {
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  };
  r->StartRoutine(loop());
  r->SetEnabled(false);
  f.Step();
  f.Step();
  // One tick comes from StartRoutine itself and one from each of the two steps.
  EXPECT_EQ(ticks, 3);
  n->SetActive(false);  // switching the node off ends it
  n->SetActive(true);
  f.Step();
  EXPECT_EQ(ticks, 3);
  r->StartRoutine(loop());
  f.world->DestroyNow(n);
  f.Step();
  // The fourth tick is the one made inside StartRoutine; the step after the destruction adds none.
  EXPECT_EQ(ticks, 4);
}

TEST(Routine, NestedRoutineIsAwaitedAndARoutineMayStopItself) {
  WorldFixture f;
  Recorder* r = f.Add(f.world->CreateNode("n"), "r");
  std::vector<std::string> out;
  auto inner = [&]() -> Routine {
    out.push_back("inner");
    co_await NextFrame();
    out.push_back("inner done");
  };
  auto outer = [&]() -> Routine {
    co_await inner();
    out.push_back("outer");
    // Stopping does not cut the body off in mid-statement: it runs on to its next wait and is not
    // resumed from there.
    r->StopAllRoutines();
    co_await NextFrame();
    out.push_back("never");
  };
  r->StartRoutine(outer());
  for (int i = 0; i < 5; ++i) f.Step();
  EXPECT_EQ(out, (std::vector<std::string>{"inner", "inner done", "outer"}));
}

TEST(Routine, UntilAndDelayedCallsDieWithTheirOwner) {
  WorldFixture f;
  Node* n = f.world->CreateNode("n");
  Recorder* r = f.Add(n, "r");
  bool flag = false, resumed = false;
  int called = 0;
  auto wait = [&]() -> Routine {
    co_await Until([&] { return flag; });
    resumed = true;
  };
  r->StartRoutine(wait());
  r->CallLater(0, [&] { ++called; });
  f.Step();
  EXPECT_FALSE(resumed);
  EXPECT_EQ(called, 1);
  flag = true;
  f.Step();
  EXPECT_TRUE(resumed);
  r->CallLater(0.5f, [&] { ++called; });
  f.world->Destroy(r);
  // Thirty steps of 1/30 s make 1 s, twice the delay, so the call would have come due if its owner
  // still lived.
  for (int i = 0; i < 30; ++i) f.Step();
  EXPECT_EQ(called, 1);
}

}  // namespace
}  // namespace virir::test
