#pragma once
// Leads the player through the name entry: the entry window, then the confirmation, with an error
// notice for a name that holds a forbidden character. Made for one request; the scene destroys it
// once the name is confirmed.

#include "core/node_component.h"
#include "core/state_machine.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

namespace virir {

class UIAdventureNameInputDialog00;
class UIAdventureNameInputDialog01;

class UIAdventureNameInput : public NodeComponent {
 public:
  enum class State : int { None = 0, Input = 1, Check = 2, Error = 3, Finish = 4 };

  static void Describe(Fields<UIAdventureNameInput>&) {}

  void Run();
  State CurrentState() const { return stateMachine_.CurrentState(); }
  UIAdventureNameInputDialog00* Entry() const { return dialog00_.Get(); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  Handle<UIAdventureNameInputDialog00> dialog00_;
  Handle<UIAdventureNameInputDialog01> dialog01_;
  StateMachine<State> stateMachine_;
};

}  // namespace virir
