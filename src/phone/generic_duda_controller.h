#pragma once
// Duda on the home screen: a line in his speech bubble, a new one every ten seconds, on a tap on
// the bubble, when he shows again and when the time of day changes. A tap on Duda himself plays
// his reaction. While the tutorial points at a control he shows the last page of its talk instead.

#include "core/i_time_change_handler.h"
#include "core/node_component.h"
#include "core/state_machine.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "flow/game_timer.h"

#include <string>

namespace virir {

class Animator;
class Text;
class UIButton;

class GenericDudaController : public NodeComponent, public ITimeChangeHandler {
 public:
  enum class State : int { Init = 0, Normal, Duda, Tutorial };
  static constexpr float kRefreshSeconds = 10;
  static constexpr float kTapSeconds = 0.8f;

  static void Describe(Fields<GenericDudaController>&) {}

  void SetNormalState();
  /// Only once the widget has set itself up; an earlier call does nothing.
  void SetTutorialState();
  /// The last page of the tutorial's talk becomes the text of the tutorial mode.
  void SetTutorialData();
  void TimeChange(TimeZone) override { UpdateDudaText(); }

  State CurrentState() const { return StateMachine_.CurrentState(); }
  std::string BubbleText() const;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override { StateMachine_.UpdateState(); }

 private:
  using Actions = StateMachine<State>::Actions;
  void Setup();
  void UpdateDudaText();
  void SetBubble(std::string text);

  Handle<Animator> Anim_;
  Handle<UIButton> DudaButton_;
  Handle<UIButton> TextButton_;
  Handle<Text> MsgText_;
  GameTimer MsgRefreshTimer_{kRefreshSeconds, false};
  GameTimer TapTimer_{kTapSeconds, false};
  std::string TutorialText_;
  std::string SavedText_;
  State PreState_ = State::Init;
  StateMachine<State> StateMachine_;
  bool IsSetup_ = false;
};

}  // namespace virir
