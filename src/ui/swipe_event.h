#pragma once
// A horizontal drag detector on a UI area: while a finger that went down on it is held, how far it
// has moved across the screen (in screen widths, positive to the right) and how fast (logical
// units per frame). The map's three-page scroll reads it.

#include "core/node_component.h"
#include "core/state_machine.h"
#include "engine/scene/fields.h"
#include "engine/ui/pointer_handlers.h"

namespace virir {

class SwipeEvent : public NodeComponent, public PointerDownHandler, public PointerUpHandler {
 public:
  enum class State : int { Init = 0, Normal = 1, Touching = 2 };

  static void Describe(Fields<SwipeEvent>&) {}

  bool IsTouch() const { return StateMachine_.CurrentState() == State::Touching; }
  float DragDistance() const { return TouchingPosX_ - TouchStartPosX_; }
  /// The last frame's movement, kept after the release.
  float Velocity() const { return Velocity_; }

  void OnPointerDown(PointerEvent& e) override;
  void OnPointerUp(PointerEvent& e) override;

 protected:
  void OnCreate() override;
  void OnUpdate() override { StateMachine_.UpdateState(); }

 private:
  float PointerX() const;
  float ScreenWidth() const;

  StateMachine<State> StateMachine_;
  float TouchStartPosX_ = 0;
  float TouchingPosX_ = 0;
  float Velocity_ = 0;
  float PreviousX_ = 0;
  int Touch_ = 0;
};

}  // namespace virir
