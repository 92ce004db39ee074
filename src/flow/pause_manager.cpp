/*
 * Freezes the world by first collecting handles in one walk, then switching the components off,
 * and keeps a record of what it changed for the resume. Scripts and raycasters are handled through
 * their enabled state, animators through their speed. A flag held per world guards both
 * directions, so a repeated pause cannot overwrite the recorded speeds with 0.
 */
#include "flow/pause_manager.h"

#include "core/find_service.h"
#include "core/world_local.h"
#include "engine/anim/animator.h"
#include "flow/i_sound_man.h"
#include "flow/non_pause_object.h"

#include <typeinfo>

namespace virir {

namespace {

WorldLocal<bool>& Paused() {
  static WorldLocal<bool> paused;
  return paused;
}

// Whether the freeze leaves this component alone.
bool IsExempt(const Component& c) {
  if (dynamic_cast<const INonPause*>(&c)) return true;
  const ComponentKind kind = c.Type().kind;
  if (kind == ComponentKind::Widget || kind == ComponentKind::Engine) return true;
  return c.GetNode().Get<NonPauseObject>() != nullptr;
}

}  // namespace

bool PauseManager::isPaused() { return Paused().Get(); }

void PauseManager::Pause() {
  if (PauseManager* self = Ins()) self->PauseAll();
}

void PauseManager::Resume() {
  if (PauseManager* self = Ins()) self->ResumeAll();
}

void PauseManager::PauseAll() {
  if (isPaused()) return;
  // Collect first: disabling runs hooks, and a hook may change the tree.
  std::vector<Handle<Component>> scripts;
  std::vector<Handle<Animator>> animators;
  GetNode().GetWorld().ForEachComponent([&](Component& c) {
    if (IsExempt(c)) return;
    switch (c.Type().kind) {
      case ComponentKind::Script:
      case ComponentKind::Raycaster:
        if (c.Enabled()) scripts.emplace_back(&c);
        break;
      case ComponentKind::Animator:
        // The type must match exactly: a class derived from Animator is not stopped here.
        if (typeid(c) == typeid(Animator)) animators.emplace_back(static_cast<Animator*>(&c));
        break;
      default:
        break;
    }
  });
  for (const Handle<Component>& h : scripts) {
    // Tested again because an earlier hook may have destroyed this component or switched it off.
    // Only what is disabled here is recorded, so resuming does not enable the rest.
    if (Component* c = h.Get(); c && c->Enabled()) {
      c->SetEnabled(false);
      pausedScripts_.push_back(h);
    }
  }
  for (const Handle<Animator>& h : animators) {
    if (Animator* a = h.Get()) {
      // Saved before it is zeroed: an animator at 1.5 goes to 0 and returns to 1.5.
      pausedAnimators_.emplace_back(h, a->speed);
      a->speed = 0;
    }
  }
  if (ISoundMan* sound = FindService<ISoundMan>()) sound->Pause();
  // Set last, so the disable hooks above still read isPaused() as false.
  Paused().Get() = true;
}

void PauseManager::ResumeAll() {
  if (!isPaused()) return;
  for (const Handle<Component>& h : pausedScripts_)
    if (Component* c = h.Get()) c->SetEnabled(true);
  pausedScripts_.clear();
  for (const auto& [h, speed] : pausedAnimators_)
    if (Animator* a = h.Get()) a->speed = speed;
  pausedAnimators_.clear();
  if (ISoundMan* sound = FindService<ISoundMan>()) sound->Resume();
  Paused().Get() = false;
}

}  // namespace virir
