#pragma once
// VIRIR OS, the phone's shell: the one component on the home scene's controller that decides which
// of the phone's apps is on screen. Entering a state activates its app, leaving it deactivates it.
// It also answers the scene controller's focus: with the focus it opens the status bar, picks the
// app to show, starts the home music and switches its canvases back on; without it, the reverse.
// A state asked for from another scene is carried out by the next shell that gains the focus.

#include "core/base_system.h"
#include "core/state_machine.h"
#include "core/time_zone.h"
#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "phone/virir_os_state.h"
#include "progress/i_story_screens.h"

#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace virir {

class Animator;
class Canvas;
class MainMenuSystem;
namespace GUIUtil {
class UIRootCanvasInitializer;
}

class VIRIR_OS : public NodeComponent, public IPhoneShellReturn {
 public:
  using State = VIRIR_OS_State;

  static void Describe(Fields<VIRIR_OS>& f) {
    f.Field("UIMapTemplate", &VIRIR_OS::UIMapTemplate_)
        .Field("MessageTemplate", &VIRIR_OS::MessageTemplate_)
        .Field("GiftTemplate", &VIRIR_OS::GiftTemplate_)
        .Field("GalleryTemplate", &VIRIR_OS::GalleryTemplate_)
        .Field("SettingTemplate", &VIRIR_OS::SettingTemplate_);
  }

  /// The shell of the home scene; null in every other scene.
  static VIRIR_OS* Ins();

  /// Switches when `state` is not current: the exit of the current state, then the enter of the
  /// new one. A state whose app the game lacks leaves the shell where it is.
  void ChangeState(State state);
  /// The action that the apps give to the back and home corner buttons.
  void ReturnMainMenu() { ChangeState(State::MainMenu); }
  State CurrentState() const { return StateMachine_.CurrentState(); }
  /// Asked for from any scene; carried out when the home scene's controller next gains the focus.
  static void RequestStateChange(State state);
  static bool IsNeedStateChange();
  static State NextState();
  /// The map's shortcut to the messenger, whose back button then returns to the map.
  void changeAdvMapToMessage();

  void SetWallPaper(TimeZone type);
  void ChangeWallPaper(TimeZone type);
  /// Starts decoding the wallpaper of `type` on the store's worker, so that a change to it finds
  /// its full-screen picture ready rather than decoding it in the frame that shows it.
  void DecodeWallPaperAhead(TimeZone type);
  /// Draws the shell in front of its siblings.
  void SetFront() { GetNode().SetAsLastSibling(); }

  MainMenuSystem* MenuSys();
  BaseSystem* MapSys() { return GetOrFindOrCreateSystem(State::AdvMap); }
  BaseSystem* MsgSys() { return GetOrFindOrCreateSystem(State::Messenger); }
  BaseSystem* GiftSys() { return GetOrFindOrCreateSystem(State::GiftChoose); }
  BaseSystem* GallerySys() { return GetOrFindOrCreateSystem(State::Gallery); }
  BaseSystem* SettingSys() { return GetOrFindOrCreateSystem(State::Setting); }

  void RequestMainMenuState() override { RequestStateChange(State::MainMenu); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnUpdate() override { StateMachine_.UpdateState(); }

 private:
  using Actions = StateMachine<State>::Actions;
  std::shared_ptr<const Template>* TemplateOf(State state);
  BaseSystem* FindSystem(State state);
  BaseSystem* GetOrFindOrCreateSystem(State state);
  void Activate(State state, bool active);
  void SetupStates();
  void AddAppState(State state);
  void EnterMainMenu(State previous);

  void VIRIR_OS_EvSceneEnter();
  void VIRIR_OS_EvSceneExit();
  void PlayMainMenuBGM();
  void SetAciveCanvas();
  void SetNonActiveAndUpdateFlagCanvas();
  GUIUtil::UIRootCanvasInitializer* RootCanvasInitializer();

  std::shared_ptr<const Template> UIMapTemplate_, MessageTemplate_, GiftTemplate_, GalleryTemplate_,
      SettingTemplate_;
  Handle<MainMenuSystem> MainMenuSystem_;
  std::map<State, Handle<BaseSystem>> Systems_;
  StateMachine<State> StateMachine_;
  Handle<Animator> wallPaper_;
  std::weak_ptr<const Texture> wallPaperAhead_;
  Handle<GUIUtil::UIRootCanvasInitializer> RootCanvasInitializer_;
  bool IsRootCanvasLooked_ = false;
  // Each canvas's enabled flag when the focus was lost.
  std::vector<std::pair<Handle<Canvas>, bool>> CanvasFlags;
};

}  // namespace virir
