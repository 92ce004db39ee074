/*
 * Builds the model's nodes under this node and, if asked, starts one animation on their root; a
 * clip that isn't found is logged and the model stays in place without an animator.
 */
#include "engine/scene3d/model_view.h"

#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/scene3d/model_instance.h"

namespace virir {

void ModelView::OnCreate() {
  if (!model) return;
  World& world = GetNode().GetWorld();
  instance_ = InstantiateModel(world, model, &GetNode());
  if (motion.empty() || !instance_) return;
  auto clip = model->FindClip(motion);
  if (!clip) {
    world.LogError(model->name + ": no animation \"" + motion + "\"");
    return;
  }
  // Copied so that setting `loop` leaves the model's own clip unchanged.
  auto played = std::make_shared<AnimationClip>(*clip);
  played->loop = loop;
  auto controller = AnimatorController::OneState(motion, played);
  controller->name = model->name;
  instance_->Add<Animator>()->controller = controller;
}

}  // namespace virir
