#include "core/main_system_creater.h"

#include "engine/scene/scene_manager.h"

namespace virir {

void MainSystemCreater::OnCreate() {
  if (Ins() != this) {
    GetNode().GetWorld().Destroy(&GetNode());
    return;
  }
  if (GetNode().GetWorld().Scenes().ActiveScene() != kTitleSceneIndex) CreateMainSystem();
}

void MainSystemCreater::CreateMainSystem() {
  if (Node* old = SystemObject_.Get()) {
    // At once, not at the end of the frame: the new copy must be the only game-wide state.
    GetNode().GetWorld().DestroyNow(old);
    SystemObject_.Reset();
  }
  if (!MainSystemObject_ || !MainSystemObject_->root) {
    Debug::LogError("MainSystemCreater: no template for the game-wide state", this);
    return;
  }
  SystemObject_.Reset(Instantiate(*MainSystemObject_, &GetNode(), true));
}

}  // namespace virir
