/*
 * Keeps clips in a map by name, filled both by a preload spread over frames and by lookups on
 * demand. Both go through Find, so a clip asked for during the preload is loaded at once and the
 * pass later meets it in the map. The static calls act on the current instance and do nothing, or
 * return an empty result, when there is none.
 */
#include "flow/animation_loader.h"

#include "core/asset_bundle_manager.h"
#include "core/asset_mediator.h"

namespace virir {

void AnimationLoader::OnCreate() {
  // A second loader takes its whole node with it.
  if (Ins() != this) GetNode().GetWorld().Destroy(&GetNode());
}

void AnimationLoader::StartLoad() {
  if (AnimationLoader* self = Ins()) self->Begin();
}

bool AnimationLoader::IsEndLoad() {
  AnimationLoader* self = Ins();
  return self && self->isEndLoad_;
}

float AnimationLoader::LoadRate() {
  AnimationLoader* self = Ins();
  return self ? self->loadRate_ : 0.f;
}

std::shared_ptr<const AnimationClip> AnimationLoader::Load(std::string_view name) {
  AnimationLoader* self = Ins();
  return self ? self->Find(name) : nullptr;
}

std::shared_ptr<const AnimationClip> AnimationLoader::Find(std::string_view name) {
  if (auto it = clipList_.find(name); it != clipList_.end()) return it->second;
  auto clip = AB::AssetBundleManager::LoadAsset<AnimationClip>("Animations/" + std::string(name));
  clipList_.emplace(std::string(name), clip);
  return clip;
}

void AnimationLoader::ClearResource() {
  if (AnimationLoader* self = Ins()) {
    // Cancelled before the map is cleared, so that the pass cannot go on filling it. The load rate
    // keeps its last value until the next pass resets it.
    self->pass_.Cancel(*self);
    self->clipList_.clear();
    self->isEndLoad_ = false;
  }
}

void AnimationLoader::Begin() {
  if (pass_.Running()) return;
  const uint64_t pass = pass_.Begin();
  pass_.Started(StartRoutine(PreloadClips(pass)));
}

Routine AnimationLoader::PreloadClips(uint64_t pass) {
  Preload::LoadPass::Ticket ticket(pass_, pass);
  isEndLoad_ = false;
  loadRate_ = 0;
  AB::AssetMediator::GetResourceList();
  co_await NextFrame();
  // Held by value, because the loop below suspends between frames.
  const std::vector<std::string> list = AB::AssetMediator::GetResourceList().AnimList;
  Preload::FrameBudget budget(GetNode().GetWorld());
  for (size_t i = 0; i < list.size(); ++i) {
    Find(list[i]);
    // Four names give 0, 0.25, 0.5 and 0.75; 1 is set only after the loop and one more frame. An
    // empty list skips the division.
    loadRate_ = float(i) / float(list.size());
    if (budget.Spent()) {
      co_await NextFrame();
      budget.Restart();
    }
  }
  co_await NextFrame();
  loadRate_ = 1;
  isEndLoad_ = true;
}

}  // namespace virir
