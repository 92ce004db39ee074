#pragma once
/// Runs the boot scene: shows the maker's logo for 4 s, makes sure the game may use the storage
/// (asking the player where the phone wants that), makes sure the expansion archive is present
/// (asking before it is downloaded, and offering a retry when that fails), and then opens the
/// logo scene. All it shows is the scene's own: the logo, one dialog window and a loading window.

#include "boot/dialog_1_3.h"
#include "boot/dialog_loading.h"
#include "core/node_component.h"
#include "core/state_machine.h"
#include "engine/anim/curve.h"
#include "engine/scene/fields.h"
#include "flow/game_timer.h"

namespace virir {

class OBBLoadSystem : public NodeComponent {
 public:
  enum class State {
    TOLVEX,  // the maker's logo
    CheckPermission,
    DialogPermission,
    Permission,
    ReclaimPermission,
    CheckOBB,
    Dialog,
    Load,
    Error,
    Uninit,
  };

  static constexpr float kLogoSeconds = 4;
  static constexpr std::string_view kLogoPath = "Canvas/RootPanel/title_tolvex_0";

  static void Describe(Fields<OBBLoadSystem>& f) {
    f.Field("_animCurve", &OBBLoadSystem::animCurve_);
  }

  State CurrentState() const { return stateMachine_.CurrentState(); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SetupStateTOLVEX();
  void SetupStateCheckPermission();
  void SetupStateDialogPermission();
  void SetupStatePermission();
  void SetupStateReclaimPermission();
  void SetupStateCheckOBB();
  void SetupStateDialog();
  void SetupStateLoad();
  void SetupStateError();
  void SetupStateUninit();
  void SetState(State state) { stateMachine_.SetState(state, true, true); }

  Curve animCurve_;  // the logo's opacity over the logo's time, 0..1
  // The two wrappers drive one window, and share what was last asked of it.
  std::shared_ptr<BootWindow::Shared> dialogWindow_ = std::make_shared<BootWindow::Shared>();
  Dialog_1_3 checkDialog_{dialogWindow_};
  Dialog_1_3 errorDialog_{dialogWindow_};
  Dialog_Loading loadingDialog_;
  StateMachine<State> stateMachine_;
  GameTimer logoTimer_;
  bool logoSceneRequested_ = false;
};

}  // namespace virir
