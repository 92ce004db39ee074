/*
 * Picks a controller once, at creation, then works through a queue of shot names, at most one per
 * frame.
 */
#include "presentation/character/camera_animator.h"

#include "core/asset_bundle_manager.h"
#include "core/platform_log.h"
#include "engine/scene/node.h"
#include "flow/main_system.h"
#include "presentation/character/animator_extension.h"

namespace virir {

void CameraAnimator::OnCreate() {
  Animator* anim = GetNode().Get<Animator>();
  if (!anim) anim = GetNode().Add<Animator>();
  Animator_.Reset(anim);
  const MainSystem* main = MainSystem::Ins();
  // Character 1 gets DuvController; any other number, or no MainSystem yet, gets ZududiController.
  const std::string_view path =
      main && main->CharacterNoNow() == 1 ? DuvController : ZududiController;
  if (auto controller = AB::AssetBundleManager::LoadAsset<AnimatorController>(path)) {
    anim->controller = controller;
    anim->ApplyRequests();
  } else {
    PlatformLogError(std::string(path) + ": no camera controller");
  }
}

void CameraAnimator::OnUpdate() {
  Animator* anim = Animator_.Get();
  if (!anim || Task_.empty()) return;
  std::string name = std::move(Task_.front());
  Task_.pop_front();
  // A repeat still uses up its frame: with "a", "a", "b" queued, "b" starts on the third.
  if (name == CurrentStateName_) return;  // the same shot again does not restart the move
  CurrentStateName_ = name;
  const std::string state = std::string(StateBaseName) + name;
  // Below 1 the move is unfinished, so at 0.6 the camera blends, while at 1.0 it switches
  // directly.
  if (AnimatorExtension::NormalizeTime(*anim, 0) < 1)
    anim->CrossFade(state, 0.25f, 0);
  else
    anim->Play(state, 0);
}

}  // namespace virir
