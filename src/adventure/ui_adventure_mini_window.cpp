/*
 * Slides a picture in and out through animator triggers, with isDisp_ recording the last direction
 * so that a repeated command fires no second trigger.
 */
#include "adventure/ui_adventure_mini_window.h"

#include "engine/anim/animator.h"
#include "engine/ui/ui_image.h"
#include "flow/resource_manager.h"

namespace virir {

void UIAdventureMiniWindow::OnCreate() {
  animator_.Reset(GetNode().Get<Animator>());
  image_.Reset(GetSafeDeepChildComponent<UiImage>("BackGround/ItemFrame"));
  isIn_ = false;
}

void UIAdventureMiniWindow::OnUpdate() {
  // Reaching the resting visible state is what ends the slide-in that SetWindow marked.
  if (animator_ && animator_->CurrentState(0).IsName("2D_Visible")) isIn_ = false;
}

void UIAdventureMiniWindow::SetWindow(const std::string& imgId,
                                      AdventureEventMan::WindowDirection command) {
  using Dir = AdventureEventMan::WindowDirection;
  // Done whatever the command, so Change swaps the picture without any animation.
  if (!imgId.empty() && image_) ResourceManager::SetSprite(image_.Get(), imgId);
  if (command == Dir::Out && isDisp_) {
    if (animator_) animator_->SetTrigger("OUT");
    isDisp_ = false;
  } else if (command == Dir::In && !isDisp_) {
    if (animator_) animator_->SetTrigger("IN");
    isDisp_ = true;
    isIn_ = true;
  }
}

}  // namespace virir
