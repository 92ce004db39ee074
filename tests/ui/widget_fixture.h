#pragma once
// The engine's UI world with this folder's components listed, tweens and animators stepping, and
// the finger of the engine's UI tests: every press goes through the real input queue and the real
// pointer events.

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/ui/fixture.h"
#include "ui/components.h"

#include <gtest/gtest.h>

namespace virir::test {

struct WidgetFixture : UiFixture {
  explicit WidgetFixture(Vec2 screen = {1080, 1920}) {
    RegisterUiFolder(registry);
    registry.Add<Animator>("Animator", ComponentKind::Animator);
    world->GetInput().screen_size = screen;
    world->AddSystem<AnimatorSystem>(Phase::Animate);
    world->AddSystem<Tweens>(Phase::Animate);
  }

  /// Holds the finger still at `at` for `frames` frames.
  void Hold(Vec2 at, int frames) {
    for (int i = 0; i < frames; ++i) Move(at);
  }
  /// Down, `frames` frames moving evenly to `to` (the last one reaching it), and up there.
  void Stroke(Vec2 from, Vec2 to, int frames) {
    Down(from);
    for (int i = 1; i <= frames; ++i) Move(from + (to - from) * (float(i) / float(frames)));
    Up(to);
  }
  void Back() {
    InputEvent e;
    e.kind = InputEvent::Kind::Back;
    world->GetInput().Push(e);
    Step();
  }
};

}  // namespace virir::test
