#pragma once
// The phone's home screen: the grid of menu buttons over the wallpaper, with Duda. From here the
// player opens the other apps, asks for a visit, or rests, which opens the rest dialog and the
// clock of the time advance. While a tutorial row runs, the screen offers only the button that
// the row is about, and buttons whose function the tutorial has not released stay locked.

#include "core/base_system.h"
#include "core/state_machine.h"
#include "engine/assets/template.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "phone/main_menu_menu.h"

#include <memory>
#include <vector>

namespace virir {

class GenericDudaController;
class MainMenuButton;
class Raycaster;
class TimerDialog;
class TimerEffect;

class MainMenuSystem : public BaseSystem {
 public:
  using Menu = MainMenuMenu;
  enum class State : int { Init = 0, Normal, Rest, TimeWarp, Visitation, Tutorial };

  static void Describe(Fields<MainMenuSystem>& f) {
    f.Field("TimerDialogTemplate", &MainMenuSystem::TimerDialogTemplate_);
  }

  void Activate(bool active) override;
  /// The rest dialog's rest button, and the gift chooser once a gift was handed over.
  void SetStateTimeWarp() { StateMachine_.SetState(State::TimeWarp); }
  /// The rest dialog's close button.
  void SetStateNormal() { StateMachine_.SetState(State::Normal); }
  bool IsTimeWarp() const { return StateMachine_.CurrentState() == State::TimeWarp; }
  State CurrentState() const { return StateMachine_.CurrentState(); }

  /// Duda shows only while the shell is on the home screen.
  void DispDuda(bool value);
  void DispTutorialDuda();
  void DispGenericDuda();
  void SetTutorialDudaText();
  /// The corner log button's action: help, or back to the title.
  void OpenMenuDialog();
  /// Draws every button's look afresh from its state, also where nothing changed: the
  /// tutorial overlay may have set their flags behind their backs.
  void ReapplyButtonLooks();

  MainMenuButton* Button(Menu menu) const;
  TimerDialog* Dialog() const { return TimerDialog_.Get(); }
  TimerEffect* Effect() const { return TimerEffect_.Get(); }
  GenericDudaController* Duda() const { return DudaCtrl_.Get(); }

 protected:
  void OnCreate() override;
  void OnUpdate() override { StateMachine_.UpdateState(); }
  void OnDestroy() override;

 private:
  using Actions = StateMachine<State>::Actions;
  void SetupButtonList();
  void SetupButtonActions();
  void SetupStates();
  void SetRaycast(bool on);

  // The locks, by the tutorial's progress and then by time and story.
  void CheckButtonLock();
  void UpdateButtonInfo();
  void UpdateButtonInfoTutorial();
  bool CheckAdvButtonTutorial() const;
  /// Last of all: the buttons of apps the game does not have are locked.
  void LockMissingApps();
  /// Starts the tutorial row that is due, if any.
  bool StartTutorialIfDue();

  void OpenVisitRequest(State previous);

  std::shared_ptr<const Template> TimerDialogTemplate_;
  std::vector<Handle<MainMenuButton>> ButtonList_;
  bool IsEndSetupButtonList_ = false;
  Handle<TimerDialog> TimerDialog_;
  Handle<TimerEffect> TimerEffect_;
  Handle<GenericDudaController> DudaCtrl_;
  Handle<Raycaster> Raycaster_;
  StateMachine<State> StateMachine_;
};

}  // namespace virir
