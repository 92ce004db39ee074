/*
 * Drives the map's position with a state machine whose callbacks are registered in OnCreate and
 * run from OnUpdate. A rest state places the content on its page and watches for a touch, which
 * leads to MoveDrag and then MoveAutoAfterDrag, while MoveLeft and MoveRight slide on a timer.
 * Every such path ends in a rest state, whose enter writes the exact page position whatever the
 * last animated frame showed. The timed states share MovePos_ and AnimTimer_, so the enter of each
 * sets both.
 */
#include "adventure/ui_map_scroll.h"

#include "engine/ui/ui_rect.h"
#include "presentation/sound/sound_man.h"
#include "ui/swipe_event.h"
#include "ui/ui_man.h"

#include <algorithm>
#include <cmath>

namespace virir {

void UIMapScroll::OnCreate() {
  // The handles are filled before SetState(Center), whose enter moves the rect through
  // LayoutRect_; with an empty handle SetPos does nothing.
  LayoutRect_.Reset(GetNode().Get<UiRect>());
  SwipeEvent_.Reset(GetNode().Get<SwipeEvent>());
  StateMachine_.Add(State::Init, Actions{});
  SetupStateRest(State::Center);
  SetupStateRest(State::Left);
  SetupStateRest(State::Right);
  SetupStateMove(State::MoveRight);
  SetupStateMove(State::MoveLeft);
  SetupStateMoveDrag();
  SetupStateMoveAutoAfterDrag();
  StateMachine_.SetState(State::Center);
}

bool UIMapScroll::IsMove() const {
  const State s = StateMachine_.CurrentState();
  return s == State::MoveLeft || s == State::MoveRight;
}

UIDef::LocationPos UIMapScroll::LocationPos() const {
  switch (StateMachine_.CurrentState()) {
    case State::Left:
      return UIDef::LocationPos::Left;
    case State::Center:
      return UIDef::LocationPos::Middle;
    case State::Right:
      return UIDef::LocationPos::Right;
    // UIMapSystem compares this with a tapped place's page, so such a tap is refused while the map
    // slides, is dragged or settles.
    default:
      return UIDef::LocationPos::None;
  }
}

void UIMapScroll::SetPosFromLastLocation() {
  // Before the first walk there is no last place, which is no error: the map opens in its middle.
  if (UIMan::LastLocation() == UIDef::Location::None______) {
    SetCenter();
    return;
  }
  switch (UIDef::ToPos(UIMan::LastLocation())) {
    case UIDef::LocationPos::Left:
      SetLeft();
      break;
    case UIDef::LocationPos::Right:
      SetRight();
      break;
    default:
      SetCenter();
      break;
  }
}

void UIMapScroll::SetPosMoveLocation(UIDef::Location location) {
  switch (UIDef::ToPos(location)) {
    case UIDef::LocationPos::Right:
      MoveRight();
      break;
    case UIDef::LocationPos::Left:
      MoveLeft();
      break;
    case UIDef::LocationPos::Middle:
      // The middle can lie on either side, so the direction depends on the resting page; from
      // Center, or during a move, nothing starts.
      if (IsLeft())
        MoveRight();
      else if (IsRight())
        MoveLeft();
      break;
    case UIDef::LocationPos::None:
      break;
  }
}

void UIMapScroll::SetPos(float pos) {
  if (UiRect* rect = LayoutRect_.Get()) {
    Vec2 p = rect->AnchoredPosition();
    // The content moves against the position: RightPos 860 puts the rect at x = -860. GetPos turns
    // the sign back.
    p.x = -pos;
    rect->SetAnchoredPosition(p);
  }
}

float UIMapScroll::GetPos() const {
  const UiRect* rect = LayoutRect_.Get();
  return rect ? -rect->AnchoredPosition().x : 0;
}

void UIMapScroll::SetOldAndNextPos(State old_state, State next_state) {
  MovePos_.Set(ToPos(old_state), ToPos(next_state));
}

void UIMapScroll::MovePos(float rate) {
  // Without a curve the slide is linear. From Center to Right, an eased rate of 0.5 gives 0 + 0.5
  // * 860 = 430.
  const float eased = AnimCurve_.Empty() ? rate : AnimCurve_.Evaluate(rate);
  SetPos(MovePos_.Old_ + eased * (MovePos_.Next_ - MovePos_.Old_));
}

// Left has no page beyond it and stays Left, so an outward move there runs from -860 to -860.
// ToRight mirrors this at 860.
UIMapScroll::State UIMapScroll::ToLeft(State state) {
  switch (state) {
    case State::Center:
      return State::Left;
    case State::Right:
      return State::Center;
    default:
      return State::Left;
  }
}

UIMapScroll::State UIMapScroll::ToRight(State state) {
  switch (state) {
    case State::Center:
      return State::Right;
    case State::Left:
      return State::Center;
    default:
      return State::Right;
  }
}

float UIMapScroll::ToPos(State state) {
  switch (state) {
    case State::Center:
      return CenterPos;
    case State::Left:
      return LeftPos;
    case State::Right:
      return RightPos;
    default:
      return 0;
  }
}

void UIMapScroll::SetupStateRest(State state) {
  StateMachine_.Add(state, {.enter = [this, state] { SetPos(ToPos(state)); },
                            .update =
                                [this] {
                                  const SwipeEvent* swipe = SwipeEvent_.Get();
                                  // A tutorial blocks the drag only; MoveLeft and MoveRight still
                                  // work.
                                  if (!UIMan::IsTutorial() && swipe && swipe->IsTouch())
                                    StateMachine_.SetState(State::MoveDrag);
                                }});
}

void UIMapScroll::SetupStateMove(State state) {
  const bool left = state == State::MoveLeft;
  StateMachine_.Add(state, {.enter =
                                [this, left](State previous) {
                                  SoundMan::RequestSE(SoundDefine::SEList::UI_VIRIR_SLIDE);
                                  // The target is worked out from the state just left, because
                                  // CurrentState no longer names a page during the slide. MoveLeft
                                  // from Right gives Center, a slide from 860 to 0.
                                  MoveTarget_ = left ? ToLeft(previous) : ToRight(previous);
                                  SetOldAndNextPos(previous, MoveTarget_);
                                  AnimTimer_.ResetTime();
                                },
                            .update =
                                [this] {
                                  const bool up = AnimTimer_.Update();
                                  // Not clamped: the last frame may pass the end of the curve.
                                  MovePos(AnimTimer_.TimeRate());
                                  if (up) StateMachine_.SetState(MoveTarget_);
                                }});
}

void UIMapScroll::SetupStateMoveDrag() {
  StateMachine_.Add(State::MoveDrag,
                    {.enter =
                         [this](State previous) {
                           // Only a rest state leads here, so previous is a page and both
                           // neighbours can be fixed once for the whole drag.
                           DragFrom_ = previous;
                           DragLeft_.Set(ToPos(previous), ToPos(ToLeft(previous)));
                           DragRight_.Set(ToPos(previous), ToPos(ToRight(previous)));
                         },
                     .update =
                         [this] {
                           const SwipeEvent* swipe = SwipeEvent_.Get();
                           const float d = swipe ? swipe->DragDistance() : 0;
                           // A positive distance pulls toward the left page: from Center, d = 0.25
                           // gives -860 * 0.25 = -215. The clamp keeps the result between the
                           // outer pages.
                           const MovePosInfo& move = d > 0 ? DragLeft_ : DragRight_;
                           SetPos(std::clamp(move.Get(std::abs(d)), LeftPos, RightPos));
                           if (swipe && swipe->IsTouch()) return;
                           const float v = swipe ? swipe->Velocity() : 0;
                           const State left = ToLeft(DragFrom_);
                           const State right = ToRight(DragFrom_);
                           State target = DragFrom_;
                           // A flick outranks the distance, but changes the page only when it goes
                           // the way the map was dragged. From Center with d = 0.2, a velocity of
                           // 8 leads to Left and -8 back to Center. Without a flick, d = 0.6 leads
                           // to Left and 0.4 falls back.
                           if (std::abs(v) > kFlickSpeed) {
                             if (v > 0)
                               target = d > 0 ? left : DragFrom_;
                             else
                               target = d > 0 ? DragFrom_ : right;
                           } else if (std::abs(d) > 0.5f) {
                             target = d > 0 ? left : right;
                           }
                           NextState_ = target;
                           StateMachine_.SetState(State::MoveAutoAfterDrag);
                         }});
}

void UIMapScroll::SetupStateMoveAutoAfterDrag() {
  StateMachine_.Add(State::MoveAutoAfterDrag, {.enter =
                                                   [this] {
                                                     // Starts from where the content is, not from a page:
                                                     // released at -215 toward Left, it covers -215 to
                                                     // -860.
                                                     MovePos_.Set(GetPos(), ToPos(NextState_));
                                                     AnimTimer_.ResetTime();
                                                     SettleRate_ = 0;
                                                   },
                                               .update =
                                                   [this] {
                                                     // The rate of the previous frame: the
                                                     // first frame stays where the finger left.
                                                     MovePos(SettleRate_);
                                                     const bool up = AnimTimer_.Update();
                                                     SettleRate_ = AnimTimer_.TimeRate();
                                                     if (up) StateMachine_.SetState(NextState_);
                                                   }});
}

}  // namespace virir
