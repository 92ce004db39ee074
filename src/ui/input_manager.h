#pragma once
// The visitation scene's pointer classifier: turns each press of the first finger into one single
// tap, hold or swipe (a hold or a swipe also reports its release), tells one handler slot for
// each, can be switched off while the player works a button of the message window, and holds the
// short wait before a touch interaction on the character begins. The slots and the switch belong
// to the game, not to the scene: the visit controller clears the slots as it goes.

#include "core/singleton.h"
#include "engine/math.h"
#include "engine/scene/fields.h"

#include <array>
#include <functional>

namespace virir {

class Input;

class InputManager : public Singleton<InputManager> {
 public:
  enum class InputType : int { None = 0, SingleTap = 1, Hold = 2, Swipe = 3, Up = 4 };
  enum class State : int { None = 0, Enable = 1, Disable = 2 };

  static constexpr float HoldSec = 0.65f;
  static constexpr float SwipeDist = 30;  // logical units from the press point
  static constexpr int MaxInput = 3;
  static constexpr float DAWaitSec = 0.8f;

  using PointHandler = std::function<void(Vec2)>;
  using SwipeHandler = std::function<void(Vec2 start, Vec2 end)>;

  /// One pointer's classification. Touch 0 is the first finger (the mouse); only slot 0 raises
  /// events, the others only keep the manager from settling while they are down.
  struct InputData {
    InputType Type = InputType::None;
    int Index = 0;
    bool Down = false;  // went down or is held this frame
    float HoldTimer = 0;
    Vec2 StartPos{0};
    Vec2 EndPos{0};

    void Update(float dt, const Input& input);
    void Reset(Vec2 position);
  };

  static void Describe(Fields<InputManager>&) {}

  // The handler slots and the switch: assigned by the callers, one handler each.
  static PointHandler& EventSingleTap();
  static PointHandler& EventHold();
  static PointHandler& EventUp();
  static SwipeHandler& EventSwipe();
  static State& ReqState();

  /// Empties the four handler slots.
  static void Clear();
  /// Nothing is classified for DAWaitSec; then `start` runs once, and classification resumes
  /// with the next press after the finger has been lifted. Needs the manager to exist.
  static void StartDirectApproach(std::function<void()> start);

  InputType Type() const { return Type_; }
  Vec2 MousePos() const { return MousePos_; }
  const InputData& Data(int index) const { return Data_[size_t(index)]; }

 protected:
  void OnCreate() override;
  void OnStart() override { Update_ = FrameAction::Active; }
  void OnUpdate() override;

 private:
  enum class FrameAction { None, Active, Wait, WaitUp, WaitingForStartDirectApproach };

  void UpdateActive(float dt);
  void UpdateWait();
  void UpdateWaitUp();
  void UpdateWaitingForStartDirectApproach(float dt);
  void ResetSlots();
  void CallEvent() const;

  InputType Type_ = InputType::None;
  Vec2 MousePos_{0};
  std::array<InputData, MaxInput> Data_;
  float DAWaitTimer_ = 0;
  std::function<void()> EventStartDA_;
  FrameAction Update_ = FrameAction::None;
};

}  // namespace virir
