#pragma once
// The overlay that plays the tutorial row that the tutorial manager runs, over whatever screen
// shows. A talk row shows Duda with a speech window whose pages the player taps through. An
// operation row leaves the screen usable but lets only the row's named controls be used (found
// by exact node name among all active controls, also those that appear later), highlights them,
// and ends when one is used, and for some rows once a further condition holds. Then the manager
// completes the row and the next row of the chain starts at once when its terms hold.
//
// There is one overlay for the whole run: Ins finds it or makes it from its template, and it is
// kept across scene loads. It runs in the late step, so that it has the last word on the
// interactable flags that the screens set during the frame.

#include "core/node_component.h"
#include "core/state_machine.h"
#include "engine/scene/event.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "flow/game_timer.h"
#include "phone/tutorial_man.h"
#include "ui/i_tutorial_controller.h"

#include <string>
#include <string_view>
#include <vector>

namespace virir {

class Animator;
class Button;
class ButtonTutorialTrigger;
class Canvas;
class Control;
class MainMenuSystem;
class Raycaster;
class Text;
class Toggle;
class UIButton;

class TutorialController : public NodeComponent, public ITutorialController {
 public:
  enum class State : int {
    Init = 0,
    None = 1,
    DudaTalk = 2,
    SelectOnlyTargetButton = 3,
    EndCheck = 4,
    DispGenericDuda = 5,
    EndAnim = 6
  };

  static constexpr std::string_view kTemplatePath = "Prefabs/UI/TutorialUI";
  // The panel's animator: its triggers and the states in which Duda has arrived.
  static constexpr std::string_view kUpperTrigger = "Upper";
  static constexpr std::string_view kBottomTrigger = "Bottom";
  static constexpr std::string_view kEndTrigger = "End";
  static constexpr std::string_view kUpperArrived = "TutorialVirirUpper01";
  static constexpr std::string_view kBottomArrived = "TutorialVirirBottom01";
  static constexpr std::string_view kHiddenState = "Hidden";
  static constexpr float kVoiceDelay = 0.5f;  // seconds from the talk's start to Duda's voice
  static constexpr float kPlaceDelay = 1.0f;  // and to his flight into place

  static void Describe(Fields<TutorialController>&) {}

  /// The overlay: the one recorded, else one found, else one made from the template.
  static TutorialController* Ins();
  /// A row runs, from its start until its end.
  static bool isActive();
  /// A row's talk shows.
  static bool isDescription();
  bool IsDescription() const override { return isDescription(); }

  /// Plays the manager's running row; ignored while a row runs.
  void TutorialStart();
  /// The running row, or the last one (its id is cleared after the last step).
  const TutorialMan::TutorialTableData& TutorialData() const { return _TutorialData; }
  State CurrentState() const { return _StateMachine.CurrentState(); }
  /// The index of the page shown; -1 before the first talk.
  int TextProgress() const { return _TextProgress; }
  /// The names of the controls that the running operation row lets through.
  const std::vector<std::string>& TargetButtons() const { return _TargetButton; }

 protected:
  void OnCreate() override;
  void OnLate() override;

 private:
  struct SavedSelectable {
    Handle<Control> obj;
    bool flag = false;  // the interactable flag when the control was first seen
  };
  struct HookedButton {
    Handle<Button> button;
    ListenerId hook = 0;
  };
  struct HookedToggle {
    Handle<Toggle> toggle;
    ListenerId hook = 0;
  };

  void SetupStates();
  void SetupStateDudaTalk();
  void SetupStateSelectOnlyTargetButton();
  void SetupStateEndCheck();
  void SetupStateDispGenericDuda();
  void SetupStateEndAnim();

  void SetText(int index);
  void PlaceDuda(TutorialMan::DudaPosition position);
  bool HasDudaArrived() const;
  bool MayTurnPage() const;
  void OnTapPanel();
  void OnSkip();
  void SetTextTutorialEnd();
  void OnOperateOK();
  void UnlockClear();
  void FinishRow(State idle);
  bool UnlockCheck(const std::string& id) const;
  void TutorialEndCheck(const std::string& id);
  void ButtonControll();
  void ClearOperateFase();
  void SetOverlayShown(bool on);
  static MainMenuSystem* HomeScreen();
  bool IsFirstRow(const std::string& id) const;
  int CharaNo() const;

  StateMachine<State> _StateMachine;
  Handle<Canvas> _Canvas;
  Handle<Raycaster> _Raycaster;
  Handle<Animator> _PanelAnim;
  Handle<Text> _TextArea;
  TutorialMan::TutorialTableData _TutorialData;
  TutorialMan::TutorialTextData _TextData;
  TutorialMan::DudaPosition _CurrentDudaPos = TutorialMan::DudaPosition::Num;
  int _TextProgress = -1;
  bool _isInitDuda = false;
  bool _IsPlayDudaVoice = false;
  GameTimer _PlayDudaVoiceTimer{kVoiceDelay, false};
  bool _IsPlayDudaAnim = false;
  GameTimer _PlayDudaAnimTimer{kPlaceDelay, false};
  bool _IsEndTriggered = false;  // the panel's leaving was asked for
  GameTimer _EndAnimTimer{1.0f, false};

  std::vector<SavedSelectable> _SavePairs;
  std::vector<std::string> _TargetButton;
  std::vector<Handle<ButtonTutorialTrigger>> _ActiveHighlightTriggers;
  std::vector<HookedButton> _ActiveAddEventButtons;
  std::vector<HookedToggle> _ActiveAddEventToggles;
};

template <>
struct EnumNames<TutorialController::State> {
  static constexpr std::string_view names[] = {
      "Init",   "None", "DudaTalk", "SelectOnlyTargetButton", "EndCheck", "DispGenericDuda",
      "EndAnim"};
};

}  // namespace virir
