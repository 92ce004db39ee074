/*
 * Steps tweens through a small world in slices of 0.05 s to check their timing, completion and
 * removal, and samples the easing functions directly.
 */
#include "engine/anim/tween.h"

#include "../scene/fixture.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

TEST(Tween, EasesToTheEndCompletesOnceAndDiesWithItsOwner) {
  WorldFixture f;
  f.world->AddSystem<Tweens>(Phase::Animate);
  Node* n = f.world->CreateNode("n");
  Recorder* owner = f.Add(n, "o");
  std::vector<float> seen;
  int completed = 0;
  Tweens::Of(*f.world).Value(*owner, {.from = 10,
                                      .to = 20,
                                      .time = 0.1f,
                                      .delay = 0.1f,
                                      .ease = Ease::Linear,
                                      .on_update = [&](float v) { seen.push_back(v); },
                                      .on_complete = [&] { ++completed; }});
  // Six steps make 0.3 s, while delay and duration together take 0.2 s; the surplus steps would
  // expose a further update or a second completion.
  for (int i = 0; i < 6; ++i) f.Step(0.05f);
  ASSERT_EQ(seen.size(), 3u);  // waits out the delay, then 0, half and the end
  EXPECT_FLOAT_EQ(seen[0], 10);
  EXPECT_FLOAT_EQ(seen[1], 15);
  EXPECT_FLOAT_EQ(seen[2], 20);
  EXPECT_EQ(completed, 1);

  // A ping-pong loop has no end of its own, so the count can only fall to zero because its node is
  // destroyed.
  Tweens::Of(*f.world).MoveTo(*n, {3, 0, 0}, {.time = 1, .loop = TweenLoop::PingPong});
  f.Step(0.05f);
  f.world->DestroyNow(n);
  f.Step(0.05f);
  EXPECT_EQ(Tweens::Of(*f.world).Count(), 0u);
}

TEST(Tween, EasingCurvesStartAndEndWhereTheyShould) {
  for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                 Ease::OutCubic, Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine,
                 Ease::InBack, Ease::OutBack, Ease::OutElastic, Ease::OutBounce}) {
    EXPECT_NEAR(ApplyEase(e, 0), 0, 1e-5) << int(e);
    EXPECT_NEAR(ApplyEase(e, 1), 1, 1e-5) << int(e);
  }
  // One minus 0.5 squared is 0.75; InQuad would give 0.25 here, so the midpoint tells the two
  // apart where the ends cannot.
  EXPECT_NEAR(ApplyEase(Ease::OutQuad, 0.5f), 0.75f, 1e-6);
}

}  // namespace
}  // namespace virir::test
