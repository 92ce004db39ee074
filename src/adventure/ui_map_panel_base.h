#pragma once
// What the map's three asking panels share: the place's picture, an OK and a Cancel button, and
// the panel's animator, moved through the same five states. The buttons cannot be pushed until
// the opening has played, and the back key answers Cancel while the panel waits.

#include "adventure/ui_map_icon.h"
#include "core/node_component.h"
#include "core/state_machine.h"
#include "engine/scene/handle.h"

namespace virir {

class Animator;
class UIButton;

class UIMapPanelBase : public NodeComponent {
 public:
  enum class State : int { Init_ = 0, None_ = 1, Open_ = 2, Wait_ = 3, Close = 4 };

  State CurrentState() const { return StateMachine_.CurrentState(); }

 protected:
  /// Finds the picture, the buttons and the animator and registers the states; no state is
  /// entered. Runs once, on the first of the component's creation and the giving of the button
  /// actions: the map gives them right after adding the panel, which may not have been created
  /// yet.
  void SetupParts();
  /// Triggers reset, children shown, `fill` run, Open_ entered (which locks the corner buttons).
  void OpenPanel(const std::function<void()>& fill);
  void ClosePanel();
  void SetButtonActions(std::function<void()> ok, std::function<void()> cancel);

  void OnEnable() override { StateMachine_.SetState(State::None_); }
  void OnUpdate() override { StateMachine_.UpdateState(); }

  UIMapICon* MapIcon() const { return MapIcon_.Get(); }

 private:
  void ResetAnimTrigger();
  void SetupState();
  void SetupStateInit();
  void SetupStateNone();
  void SetupStateOpen();
  void SetupStateWait();
  void SetupStateClose();
  /// The current layer-0 state of the panel's animator has played to its end.
  bool IsEndState() const;
  /// The closing has played to its end, or there is no animator to play it.
  bool IsClosed() const;

  Handle<UIMapICon> MapIcon_;
  Handle<UIButton> OKButton_;
  Handle<UIButton> CancelButton_;
  Handle<Animator> Anim_;
  StateMachine<State> StateMachine_;
  bool IsEndSetup_ = false;
};

}  // namespace virir
