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
  auto played = std::make_shared<AnimationClip>(*clip);
  played->loop = loop;
  auto controller = std::make_shared<AnimatorController>();
  controller->name = model->name;
  AnimLayer layer;
  layer.name = "Base Layer";
  AnimState state;
  state.name = motion;
  state.clip = played;
  state.short_hash = NameHash(state.name);
  state.full_hash = NameHash(layer.name + "." + state.name);
  layer.states.push_back(std::move(state));
  controller->layers.push_back(std::move(layer));
  instance_->Add<Animator>()->controller = controller;
}

}  // namespace virir
