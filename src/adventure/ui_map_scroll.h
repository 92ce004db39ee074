#pragma once
// The island map's three pages: which one shows (Left, Center or Right), a slide of one page on
// the arrow keys or toward a place being opened, and a drag with the finger that settles on a
// page after release, on a flick or once past half the screen.

#include "core/node_component.h"
#include "core/state_machine.h"
#include "core/ui_def.h"
#include "engine/anim/curve.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "flow/game_timer.h"

namespace virir {

class SwipeEvent;
class UiRect;

class UIMapScroll : public NodeComponent {
 public:
  enum class State : int {
    Init = 0,
    Center = 1,
    Left = 2,
    Right = 3,
    MoveRight = 4,
    MoveLeft = 5,
    MoveDrag = 6,
    MoveAutoAfterDrag = 7,
  };
  /// A move between two page positions.
  struct MovePosInfo {
    float Old_ = 0;
    float Next_ = 0;
    void Set(float old_pos, float next_pos) {
      Old_ = old_pos;
      Next_ = next_pos;
    }
    float Get(float rate) const { return Old_ + (Next_ - Old_) * rate; }
  };

  // Page positions in layout units; the content is offset by the negated position.
  static constexpr float CenterPos = 0;
  static constexpr float LeftPos = -860;
  static constexpr float RightPos = 860;
  static constexpr float AnimTime = 0.15f;
  /// A release moving faster than this, in pixels per frame, is a flick.
  static constexpr float kFlickSpeed = 5;

  static void Describe(Fields<UIMapScroll>& f) { f.Field("_AnimCurve", &UIMapScroll::AnimCurve_); }

  void SetCenter() { StateMachine_.SetState(State::Center); }
  void SetLeft() { StateMachine_.SetState(State::Left); }
  void SetRight() { StateMachine_.SetState(State::Right); }
  void MoveLeft() { StateMachine_.SetState(State::MoveLeft); }
  void MoveRight() { StateMachine_.SetState(State::MoveRight); }

  bool IsCenter() const { return StateMachine_.CurrentState() == State::Center; }
  bool IsLeft() const { return StateMachine_.CurrentState() == State::Left; }
  bool IsRight() const { return StateMachine_.CurrentState() == State::Right; }
  bool IsCenterOrLeft() const { return IsCenter() || IsLeft(); }
  bool IsCenterOrRight() const { return IsCenter() || IsRight(); }
  /// A timed page move; a drag and the settling after it do not count.
  bool IsMove() const;
  /// The page it rests on; None while moving.
  UIDef::LocationPos LocationPos() const;
  State CurrentState() const { return StateMachine_.CurrentState(); }

  /// Jumps to the page of the place the map last left for.
  void SetPosFromLastLocation();
  /// Starts a move of one page toward the place's page, when it is not shown.
  void SetPosMoveLocation(UIDef::Location location);

  /// The page position now shown.
  float GetPos() const;

 protected:
  void OnCreate() override;
  void OnUpdate() override { StateMachine_.UpdateState(); }

 private:
  using Actions = StateMachine<State>::Actions;

  void SetPos(float pos);
  void SetOldAndNextPos(State old_state, State next_state);
  void MovePos(float rate);
  static State ToLeft(State state);
  static State ToRight(State state);
  static float ToPos(State state);

  void SetupStateRest(State state);
  void SetupStateMove(State state);
  void SetupStateMoveDrag();
  void SetupStateMoveAutoAfterDrag();

  Curve AnimCurve_;
  GameTimer AnimTimer_{AnimTime, false};
  StateMachine<State> StateMachine_;
  MovePosInfo MovePos_;
  Handle<UiRect> LayoutRect_;
  Handle<SwipeEvent> SwipeEvent_;
  State NextState_ = State::Init;
  // The drag's start page and its moves to either neighbour.
  State DragFrom_ = State::Center;
  MovePosInfo DragLeft_;
  MovePosInfo DragRight_;
  State MoveTarget_ = State::Center;
  float SettleRate_ = 0;
};

}  // namespace virir
