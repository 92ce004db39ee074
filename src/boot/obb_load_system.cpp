/*
 * Drives the boot scene as a state machine: the logo, then the storage permission, then the
 * archive, then the logo scene. Some states decide in their update and move on without showing
 * anything; the others open a window on entry, close it on exit and wait for a button, the
 * permission bridge or the loader to call back with the next state. A refused permission and a
 * failed fetch both lead back to a dialog, so the last state is reached only once the archive is
 * there.
 */
#include "boot/obb_load_system.h"

#include "boot/android_permission_bridge.h"
#include "boot/obb_loader.h"
#include "core/platform_log.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/graphic.h"

#include <utility>

namespace virir {

namespace {

constexpr int kLogoScene = 1;
constexpr auto kStorage = AndroidPermissionBridge::Permission::WRITE_EXTERNAL_STORAGE;

// More than a query: while the archive is not yet mounted and no fetch runs, each call checks the
// storage and tries to mount it. A scene without a loader counts as not done.
bool IsObbDone() {
  OBBLoader* loader = OBBLoader::I();
  return loader && loader->IsDone();
}

}  // namespace

// The states are all added here, so that OnStart can enter the first of them.
void OBBLoadSystem::OnCreate() {
  logoTimer_ = GameTimer(kLogoSeconds, false);
  SetupStateTOLVEX();
  SetupStateCheckPermission();
  SetupStateDialogPermission();
  SetupStatePermission();
  SetupStateReclaimPermission();
  SetupStateCheckOBB();
  SetupStateDialog();
  SetupStateLoad();
  SetupStateError();
  SetupStateUninit();
}

void OBBLoadSystem::OnStart() { SetState(State::TOLVEX); }

void OBBLoadSystem::OnUpdate() {
  stateMachine_.UpdateState();
  // The windows are updated in every state, because a window closed on exit still has to play out
  // and be hidden after its state has gone. Before its first Init a dialog has no node, and its
  // update does nothing.
  checkDialog_.update();
  errorDialog_.update();
  loadingDialog_.update();
}

// The opacity is that of the time counted up to the last frame, and the switch comes on the frame
// after the timer ran out: the last opacity shown is the curve's value at 1.
void OBBLoadSystem::SetupStateTOLVEX() {
  stateMachine_.Add(State::TOLVEX, {.update = [this] {
                      // After 1 s of the 4 the curve is read at 0.25. A missing logo does not hold
                      // up the timer.
                      if (auto* logo = GetSafeDeepChildComponent<Graphic>(kLogoPath))
                        logo->SetColor({1, 1, 1, animCurve_.Evaluate(logoTimer_.ClampTimeRate())});
                      if (logoTimer_.IsTimeUp()) {
                        SetState(State::CheckPermission);
                        return;
                      }
                      logoTimer_.Update();
                    }});
}

void OBBLoadSystem::SetupStateCheckPermission() {
  stateMachine_.Add(State::CheckPermission, {.update = [this] {
                      // A phone that does not grant permissions at run time goes straight to the
                      // archive, as does one that has already granted this one.
                      const bool ask = AndroidPermissionBridge::IsMarshmallow() &&
                                       !AndroidPermissionBridge::HasPermission(kStorage);
                      SetState(ask ? State::DialogPermission : State::CheckOBB);
                    }});
}

void OBBLoadSystem::SetupStateDialogPermission() {
  stateMachine_.Add(State::DialogPermission,
                    {.enter =
                         [this](State previous) {
                           // The first time the player comes from CheckPermission and gets the
                           // plain request; after a refusal ReclaimPermission is the state just
                           // left, and the other text is shown.
                           const auto type = previous == State::ReclaimPermission
                                                 ? Dialog_1_3::Type::Reclaim
                                                 : Dialog_1_3::Type::Permission;
                           checkDialog_.Init(
                               GetNode(), [this] { SetState(State::Permission); }, type);
                           checkDialog_.Open();
                         },
                     .exit = [this](State) { checkDialog_.Close(); }});
}

void OBBLoadSystem::SetupStatePermission() {
  // There is no update here: the state lasts until the bridge runs one of the two actions.
  stateMachine_.Add(State::Permission, {.enter = [this](State) {
                      AndroidPermissionBridge::RequestPermission(
                          kStorage, [this] { SetState(State::CheckOBB); },
                          [this] { SetState(State::ReclaimPermission); });
                    }});
}

void OBBLoadSystem::SetupStateReclaimPermission() {
  // Asks again rather than relying on the refusal alone. While the permission is still lacking,
  // the dialog, the request and this state form a loop that ends when it is granted.
  stateMachine_.Add(State::ReclaimPermission, {.update = [this] {
                      SetState(AndroidPermissionBridge::HasPermission(kStorage)
                                   ? State::CheckOBB
                                   : State::DialogPermission);
                    }});
}

void OBBLoadSystem::SetupStateCheckOBB() {
  stateMachine_.Add(State::CheckOBB,
                    {.update = [this] { SetState(IsObbDone() ? State::Uninit : State::Dialog); }});
}

void OBBLoadSystem::SetupStateDialog() {
  stateMachine_.Add(State::Dialog, {.enter =
                                        [this](State) {
                                          // Done on every entry, since the permission dialog has
                                          // left its own texts and action in the same window.
                                          checkDialog_.Init(
                                              GetNode(), [this] { SetState(State::Load); },
                                              Dialog_1_3::Type::Confirmation);
                                          checkDialog_.Open();
                                        },
                                    .exit = [this](State) { checkDialog_.Close(); }});
}

// The loading window opens before the fetch starts: a fetch that fails at once goes straight on
// to the error dialog, which must not end up under the loading window.
void OBBLoadSystem::SetupStateLoad() {
  stateMachine_.Add(State::Load,
                    {.enter =
                         [this](State) {
                           // Init ends by closing the window, so Open has to follow it; the other
                           // way round the window would play out and be hidden during the fetch.
                           loadingDialog_.Init(GetNode());
                           loadingDialog_.Open();
                           OBBLoader* loader = OBBLoader::I();
                           if (!loader) {
                             PlatformLogError("OBBLoadSystem: the boot scene has no OBBLoader");
                             return;
                           }
                           loader->Fetch([this] { SetState(State::Uninit); },
                                         [this] { SetState(State::Error); });
                         },
                     .update =
                         [this] {
                           // Fetch keeps no actions when the archive turns out to be present
                           // already, and then this check is what moves the state on.
                           if (IsObbDone()) SetState(State::Uninit);
                         },
                     .exit = [this](State) { loadingDialog_.Close(); }});
}

void OBBLoadSystem::SetupStateError() {
  stateMachine_.Add(State::Error, {.enter =
                                       [this](State) {
                                         // A retry enters Load anew and so calls Fetch again. The
                                         // loader accepts it because it ends the failed fetch
                                         // before it runs the failure action.
                                         errorDialog_.Init(
                                             GetNode(), [this] { SetState(State::Load); },
                                             Dialog_1_3::Type::Error);
                                         errorDialog_.Open();
                                       },
                                   .exit = [this](State) { errorDialog_.Close(); }});
}

// Through the engine, not the scene manager: no common object exists yet.
void OBBLoadSystem::SetupStateUninit() {
  stateMachine_.Add(State::Uninit, {.enter = [this](State) {
                      // Uninit can be asked for by CheckOBB, by the fetch's action and by Load's
                      // update; the flag keeps a second entry from loading the scene twice.
                      if (std::exchange(logoSceneRequested_, true)) return;
                      if (!GetNode().GetWorld().Scenes().Load(kLogoScene))
                        PlatformLogError("OBBLoadSystem: the logo scene cannot be opened");
                    }});
}

}  // namespace virir
