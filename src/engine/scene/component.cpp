/*
 * Keeps a component's own switches and hands what needs scheduling, such as hooks, routines and
 * delayed calls, to the world of its node. The routine methods and CallLater need the component to
 * be on a node already, while SetEnabled and SetUpdateOrder also work before that.
 */
#include "engine/scene/component.h"

#include "engine/scene/cast_table.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace virir {

Component::Component() = default;
Component::~Component() = default;

void Component::SetType(const ComponentType& type) {
  type_ = &type;
  // typeid names the full class only once construction is over, so this must not run from a base
  // constructor.
  casts_ = &CastTable::For(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is stored in any case; the world hears of it only when the change takes effect now.
  if (!node_ || !created_ || IsDestroying() || !node_->ActiveInTree()) return;
  if (enabled)
    node_->GetWorld().Enabled(*this);
  else
    node_->GetWorld().Disabled(*this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && created_ && !IsDestroying() && node_ && node_->ActiveInTree();
}

void Component::SetUpdateOrder(int order) {
  update_order_ = order;
  if (node_) node_->GetWorld().updaters_dirty_ = true;
}

RoutineId Component::StartRoutine(Routine routine) {
  return node_->GetWorld().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { node_->GetWorld().StopRoutine(id); }

void Component::StopAllRoutines() { node_->GetWorld().StopRoutines(*this); }

void Component::CallLater(float seconds, std::function<void()> fn) {
  World& w = node_->GetWorld();
  w.delayed_calls_.push_back({Handle<Component>(this), seconds, w.Frame(), std::move(fn)});
}

}  // namespace virir
