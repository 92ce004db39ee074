/*
 * Turns scene indices into live roots, at once or spread over frames. Load and Step both end in
 * Activate, which clears the roots that are not kept when the mode is Replace and then lets the
 * source build the new ones. An asynchronous request sits in pending_ while the caller holds the
 * same SceneLoad, reads its progress and may hold it back.
 */
#include "engine/scene/scene_manager.h"

#include "engine/scene/world.h"

#include <algorithm>

namespace virir {

int SceneManager::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return int(i);
  return -1;
}

const std::string& SceneManager::NameOf(int index) const {
  static const std::string none;
  return index >= 0 && index < int(names_.size()) ? names_[index] : none;
}

bool SceneManager::Load(int index, LoadMode mode) {
  if (index < 0 || index >= Count() || !source_) return false;
  if (!source_->Prepare(index)) return false;
  SceneLoad load;
  load.index_ = index;
  load.mode_ = mode;
  load.prepared_ = true;
  Activate(load);
  return true;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(int index, LoadMode mode) {
  auto load = std::make_shared<SceneLoad>();
  load->index_ = index;
  load->mode_ = mode;
  if (index < 0 || index >= Count() || !source_) {
    load->failed_ = true;
    world_.LogError("no scene with index " + std::to_string(index));
    return load;
  }
  pending_.push_back(load);
  return load;
}

void SceneManager::Unload(int index) {
  std::vector<Node*> doomed;
  // Collected first, because destroying a root changes the list being walked.
  for (const auto& r : world_.Roots())
    if (r->SceneIndex() == index && !r->IsKept()) doomed.push_back(r.get());
  for (Node* n : doomed) world_.DestroyNow(n);
}

std::vector<int> SceneManager::LoadedScenes() const {
  std::vector<int> out;
  for (const auto& r : world_.Roots())
    if (!r->IsKept() && r->SceneIndex() >= 0 &&
        std::find(out.begin(), out.end(), r->SceneIndex()) == out.end())
      out.push_back(r->SceneIndex());
  // The active scene counts as loaded even when it has no roots left.
  if (active_ >= 0 && std::find(out.begin(), out.end(), active_) == out.end())
    out.push_back(active_);
  return out;
}

void SceneManager::Step() {
  // Preparing takes one frame per load; activation waits for permission and keeps request order.
  for (auto& l : pending_) {
    if (l->prepared_ || l->failed_) continue;
    l->prepared_ = source_->Prepare(l->index_);
    if (!l->prepared_) l->failed_ = true;
    l->progress_ = 0.9f;
    // One Prepare per call: three loads requested together need three steps, even while the first
    // is held back.
    break;
  }
  while (!pending_.empty()) {
    SceneLoad& first = *pending_.front();
    if (first.failed_) {
      first.done_ = true;
      pending_.erase(pending_.begin());
      continue;
    }
    // A held-back load at the front also blocks the ready ones behind it.
    if (!first.prepared_ || !first.allow_activation) break;
    Activate(first);
    pending_.erase(pending_.begin());
  }
}

void SceneManager::Activate(SceneLoad& load) {
  if (load.mode_ == LoadMode::Replace) {
    std::vector<Node*> doomed;
    for (const auto& r : world_.Roots())
      if (!r->IsKept()) doomed.push_back(r.get());
    for (Node* n : doomed) world_.DestroyNow(n);
    active_ = load.index_;
  }
  const int previous = active_;
  // With scene 0 active, adding scene 2 makes 2 active during Build, so CreateNode stamps its
  // roots with 2; then 0 returns.
  active_ = load.index_;  // new roots join the scene being built
  source_->Build(load.index_, world_);
  if (load.mode_ == LoadMode::Additive) active_ = previous;
  load.progress_ = 1;
  load.done_ = true;
  if (load.mode_ == LoadMode::Replace && on_replaced) on_replaced();
}

}  // namespace virir
