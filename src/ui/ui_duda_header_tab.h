#pragma once
// The row of tabs under the phone's header: one tab per entry, copied from a template tab, each
// with its label, a separator after it and a "new" mark, and a cursor that slides under the tab
// that the player picks. Screens that only name themselves open it with one selected tab; the
// messenger, the gallery and the settings build rows of their own.

#include "core/node_component.h"
#include "core/state_machine.h"
#include "engine/anim/curve.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "flow/game_timer.h"

#include <functional>
#include <string>
#include <vector>

namespace virir {

class UiRect;

class UIDudaHeaderTab : public NodeComponent {
 public:
  enum class State : int { Init = 0, SetupWaitTime, Wait, Move };
  using Action = std::function<void()>;

  static void Describe(Fields<UIDudaHeaderTab>& f) {
    f.Field("_AnimCurve", &UIDudaHeaderTab::AnimCurve_)
        .Field("_AnimTime", &UIDudaHeaderTab::AnimTime_);
  }

  /// Shows the bar and places the cursor under the selected tab two frames later.
  void Open();
  void Close() { GetNode().SetActive(false); }
  /// Destroys every tab; the selection goes back to the first.
  void Clear();
  /// A tab at the end of the row. Without an action a press does nothing.
  void CreateButton(std::string text, Action pushAction, bool isNew);
  /// Marks the tab as selected, without its action and without moving the cursor.
  void SelectButton(int index);
  /// One selected tab that does nothing, with the cursor under it.
  void ClearAndCreatePanel(std::string text);
  void UpdateNewIcon(int no, bool isNew);

  State CurrentState() const { return StateMachine_.CurrentState(); }
  const std::vector<Handle<Node>>& ButtonList() const { return ButtonList_; }
  int FirstIndex() const { return FirstIndex_; }

 protected:
  void OnCreate() override { SetupState(); }
  void OnUpdate() override { StateMachine_.UpdateState(); }

 private:
  using Actions = StateMachine<State>::Actions;
  void SetupState();
  void PlaceCursor();
  UiRect* Cursor();

  Handle<Node> ButtonOrigin_;
  Handle<Node> Row_;
  Handle<Node> Cursor_;
  std::vector<Handle<Node>> ButtonList_;
  int FirstIndex_ = 0;
  Curve AnimCurve_ = Curve::Linear(0, 0, 1, 1);
  float AnimTime_ = 0.2f;
  float prePos = 0;
  float nextPos = 0;
  int SetupCalls_ = 0;
  GameTimer MoveTimer_;
  StateMachine<State> StateMachine_;
  bool IsEndInit = false;
};

}  // namespace virir
