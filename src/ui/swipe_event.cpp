/*
 * Follows the finger that pressed the area through a small state machine. A press enters Touching,
 * whose update measures position and per-frame movement, and a release returns to Normal, where
 * nothing is measured and the last values stay readable.
 */
#include "ui/swipe_event.h"

#include "engine/input/input.h"

namespace virir {

void SwipeEvent::OnCreate() {
  StateMachine_.Add(State::Init, nullptr);
  StateMachine_.Add(State::Normal, nullptr);
  StateMachine_.Add(State::Touching, {.enter =
                                          [this] {
                                            const float x = PointerX();
                                            TouchStartPosX_ = TouchingPosX_ = x / ScreenWidth();
                                            // Seeded here: measured from the last touch's x, the
                                            // first frame of a touch would read as a flick.
                                            PreviousX_ = x;
                                          },
                                      .update =
                                          [this] {
                                            const float x = PointerX();
                                            TouchingPosX_ = x / ScreenWidth();
                                            // Unlike the distance, this is not divided by the
                                            // screen width: moving from 300 to 312 on a 1200 wide
                                            // screen gives a velocity of 12 and adds 0.01 to the
                                            // distance.
                                            Velocity_ = x - PreviousX_;
                                            PreviousX_ = x;
                                          }});
  StateMachine_.SetState(State::Normal);
}

void SwipeEvent::OnPointerDown(PointerEvent& e) {
  // Set before the state changes, because entering Touching reads the position of this touch.
  Touch_ = e.touch;
  StateMachine_.SetState(State::Touching);
}

void SwipeEvent::OnPointerUp(PointerEvent&) { StateMachine_.SetState(State::Normal); }

float SwipeEvent::PointerX() const { return GetNode().GetWorld().GetInput().Position(Touch_).x; }

float SwipeEvent::ScreenWidth() const {
  const float w = GetNode().GetWorld().GetInput().screen_size.x;
  // A width of 0 is replaced by 1, since callers divide by the result.
  return w > 0 ? w : 1;
}

}  // namespace virir
