#pragma once
// The visit to the general shop or the cafeteria when nothing else is to be played there: the
// keeper greets the player, today's list opens, the player takes one thing after a confirmation or
// closes the list, the keeper says goodbye, and the day moves on. Nothing is paid; a dish may use
// up one item that the player holds.

#include "core/node_component.h"
#include "core/state_machine.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <functional>
#include <string>
#include <string_view>

namespace virir {

class UIAdventureTextArea;

class AdvShopController : public NodeComponent {
 public:
  // Func1 states run the cafeteria, Func2 states the shop. No state leads to Func10003 or
  // Func10004, so they have no actions; their numbers and lines stay as the texts name them.
  enum class State : int {
    None = 0,
    Init = 1,
    Func10000 = 2,
    Func10001 = 3,
    Func10002a = 4,
    Func10002b = 5,
    Func10003 = 6,
    Func10004 = 7,
    Func10005 = 8,
    Func10006 = 9,
    Func10007 = 10,
    CWait = 11,
    Func20000 = 12,
    Func20001 = 13,
    Func20002 = 14,
    Func20003 = 15,
    Func20004 = 16,
    Func20005 = 17,
    GWait = 18,
    Uninit = 19
  };

  /// Seconds a line stays once it is wholly shown before the visit moves on.
  static constexpr float NEXT_TIME = 0.5f;
  static constexpr int CAFE_BGM_ID = 21;  // played as a sound effect, the room's hum
  static constexpr int SHOP_BGM_ID = 26;

  static void Describe(Fields<AdvShopController>&) {}

  /// The key of the state's line in the shop texts; empty for None and Uninit.
  static std::string State_to_Id(State state);
  State CurrentState() const { return stateMachine_.CurrentState(); }
  bool IsCafe() const { return isCafe_; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SetupStates();
  void AddLineState(State state, std::function<void()> leave);
  void ShowLine(State state);
  /// The keeper's lines are missing: the visit cannot run, and the scene is left as it came.
  bool HasTexts() const;
  void LeaveWithoutVisit();
  void UpdateCafeChoosing();
  void OpenDialog();
  static void HandOver();
  void Answer(State waiting, State next);

  Handle<UIAdventureTextArea> TextArea_;
  float time_ = 0;
  StateMachine<State> stateMachine_;
  bool isCafe_ = false;
};

}  // namespace virir
