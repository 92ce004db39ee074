/*
 * Runs a per-frame state machine that classifies presses and passes the first finger's result to a
 * shared handler slot. While active, each InputData classifies its own pointer, then the manager
 * settles on one gesture in Type_ and calls its handler. A Disable request parks the machine, and
 * after Enable it resumes only once the first finger is up. A direct approach replaces whatever
 * state is current with a timed wait that ends in the same wait for the finger to lift.
 */
#include "ui/input_manager.h"

#include "core/world_local.h"
#include "engine/input/input.h"

#include <algorithm>

namespace virir {

namespace {

struct Slots {
  InputManager::PointHandler single_tap, hold, up;
  InputManager::SwipeHandler swipe;
  InputManager::State req_state = InputManager::State::None;
};

Slots& Shared() {
  static WorldLocal<Slots> slots;
  return slots.Get();
}

// Squared distance, which avoids a square root; the caller compares it with SwipeDist squared, 30
// * 30 = 900.
float Dist2(Vec2 a, Vec2 b) {
  const Vec2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

}  // namespace

InputManager::PointHandler& InputManager::EventSingleTap() { return Shared().single_tap; }
InputManager::PointHandler& InputManager::EventHold() { return Shared().hold; }
InputManager::PointHandler& InputManager::EventUp() { return Shared().up; }
InputManager::SwipeHandler& InputManager::EventSwipe() { return Shared().swipe; }
InputManager::State& InputManager::ReqState() { return Shared().req_state; }

void InputManager::Clear() {
  Slots& s = Shared();
  s.single_tap = nullptr;
  s.hold = nullptr;
  s.up = nullptr;
  s.swipe = nullptr;
}

void InputManager::StartDirectApproach(std::function<void()> start) {
  InputManager* self = Ins();
  if (!self) {
    LogUI("InputManager::StartDirectApproach: no InputManager in the scene");
    return;
  }
  // A second call before the wait ends restarts the timer and replaces the action that was
  // pending.
  self->DAWaitTimer_ = 0;
  self->Update_ = FrameAction::WaitingForStartDirectApproach;
  self->EventStartDA_ = start ? std::move(start) : [] {};
}

void InputManager::InputData::Update(float dt, const Input& input) {
  const bool pressed = input.Down(Index), held = input.Held(Index), released = input.Up(Index);
  const Vec2 position = input.Position(Index);
  Down = pressed || held;
  InputType next;
  if (released) {
    // A press clears Type, so a value here means this press already became a hold or a swipe, and
    // its release is an Up. Otherwise a release before 0.65 s is a tap.
    if (Type != InputType::None) {
      next = InputType::Up;
    } else if (HoldTimer < HoldSec) {
      next = InputType::SingleTap;
    } else {
      HoldTimer = 0;  // a hold that was never reported: the release changes nothing else
      return;
    }
    HoldTimer = 0;
  } else {
    if (!Down) return;
    HoldTimer += dt;
    // Time is tested before distance: a finger that has moved 40 units at 0.3 s is a swipe, but
    // the slot turns to Hold at 0.65 s if still down. The manager keeps reporting the first of the
    // two, because Type_ is already taken.
    if (HoldTimer >= HoldSec) {
      next = InputType::Hold;
    } else if (pressed) {
      Type = InputType::None;
      StartPos = position;
      HoldTimer = 0;
      return;
    } else if (Dist2(StartPos, position) >= SwipeDist * SwipeDist) {
      next = InputType::Swipe;
    } else {
      return;
    }
  }
  Type = next;
  EndPos = position;
}

void InputManager::InputData::Reset(Vec2 position) {
  HoldTimer = 0;
  // Cleared so that a gesture from before the pause cannot turn the next release into an Up.
  Type = InputType::None;
  Down = false;
  StartPos = EndPos = position;
}

void InputManager::OnCreate() {
  // A second manager removes its own node and leaves the existing one in charge.
  if (Ins() != this) {
    GetNode().GetWorld().Destroy(&GetNode());
    return;
  }
  for (int i = 0; i < MaxInput; ++i) Data_[size_t(i)].Index = i;
}

void InputManager::OnUpdate() {
  const float dt = GetNode().GetWorld().GetTime().delta;
  switch (Update_) {
    case FrameAction::None:
      break;
    case FrameAction::Active:
      UpdateActive(dt);
      break;
    case FrameAction::Wait:
      UpdateWait();
      break;
    case FrameAction::WaitUp:
      UpdateWaitUp();
      break;
    case FrameAction::WaitingForStartDirectApproach:
      UpdateWaitingForStartDirectApproach(dt);
      break;
  }
}

void InputManager::UpdateActive(float dt) {
  if (ReqState() == State::Disable) {
    Update_ = FrameAction::Wait;
    return;
  }
  const Input& input = GetNode().GetWorld().GetInput();
  // Kept to detect a change. A finished tap leaves the slot at SingleTap, and without the
  // comparison the frame that clears Type_ would report it again.
  const InputType previous = Data_[0].Type;
  for (InputData& d : Data_) d.Update(dt, input);

  if (Type_ != InputType::None) {
    // Only a hold or a swipe reports its release; a tap is itself raised by the release.
    if (Data_[0].Type == InputType::Up && (Type_ == InputType::Hold || Type_ == InputType::Swipe)) {
      Type_ = InputType::Up;
      CallEvent();
    } else if (std::none_of(Data_.begin(), Data_.end(),
                            [](const InputData& d) { return d.Down; })) {
      // The gesture is over only when no slot is down, so a second finger left on the screen holds
      // back the next gesture of the first.
      Type_ = InputType::None;
    }
  }
  if (Type_ == InputType::None && Data_[0].Type != previous && Data_[0].Type != InputType::None) {
    Type_ = Data_[0].Type;
    CallEvent();
  }
  MousePos_ = input.Position(0);
}

void InputManager::UpdateWait() {
  if (ReqState() != State::Enable) return;
  const Input& input = GetNode().GetWorld().GetInput();
  // Enabled in the middle of a press: the rest of that press must not be classified, so wait for
  // the lift first.
  if (input.Down(0) || input.Held(0)) {
    Update_ = FrameAction::WaitUp;
    return;
  }
  ResetSlots();
  Update_ = FrameAction::Active;
}

void InputManager::UpdateWaitUp() {
  const Input& input = GetNode().GetWorld().GetInput();
  if (input.Down(0) || input.Held(0)) return;
  ResetSlots();
  Update_ = FrameAction::Active;
}

void InputManager::UpdateWaitingForStartDirectApproach(float dt) {
  DAWaitTimer_ += dt;
  // With frames of 0.25 s the sum reaches 1.0 on the fourth, the first at or past 0.8 s.
  if (DAWaitTimer_ < DAWaitSec) return;
  DAWaitTimer_ = 0;
  // Set before the action runs, so a new wait started inside it is not overwritten.
  Update_ = FrameAction::WaitUp;
  // Taken out first: the action may start another wait.
  auto start = EventStartDA_;
  if (start) start();
}

void InputManager::ResetSlots() {
  const Input& input = GetNode().GetWorld().GetInput();
  for (InputData& d : Data_) d.Reset(input.Position(0));
}

void InputManager::CallEvent() const {
  // A copy: the handler may replace itself.
  const InputData& d = Data_[0];
  switch (Type_) {
    case InputType::SingleTap:
      if (auto h = EventSingleTap()) h(d.EndPos);
      break;
    case InputType::Hold:
      if (auto h = EventHold()) h(d.EndPos);
      break;
    case InputType::Swipe:
      if (auto h = EventSwipe()) h(d.StartPos, d.EndPos);
      // EndPos is where the finger was when it passed the swipe distance, not where it is lifted
      // later.
      break;
    case InputType::Up:
      if (auto h = EventUp()) h(d.EndPos);
      break;
    case InputType::None:
      break;
  }
}

}  // namespace virir
