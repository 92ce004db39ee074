/*
 * Loads a list of icon sprites over several frames and puts them on images by name. A load is a
 * routine tied to a pass number: Begin opens the pass, Load fills the list, and ClearResource
 * cancels the pass. The static calls reach the state through the single instance and allow for
 * there being none.
 */
#include "flow/ui_npc_resource_manager.h"

#include "core/asset_bundle_manager.h"
#include "core/asset_mediator.h"
#include "engine/ui/ui_image.h"

namespace virir {

void UINpcResourceManager::Describe(Fields<UINpcResourceManager>& f) {
  f.Field("IsCallLoadAtStart", &UINpcResourceManager::IsCallLoadAtStart_);
}

void UINpcResourceManager::OnCreate() {
  DestroyIfHaveInstance();
  if (Ins() == this && !GetNode().Parent()) GetNode().KeepAcrossLoads();
}

void UINpcResourceManager::OnStart() {
  if (IsCallLoadAtStart_) Begin();  // the flag stays set
}

void UINpcResourceManager::StartLoad() {
  if (UINpcResourceManager* self = Ins()) self->Begin();
}

bool UINpcResourceManager::IsEndLoad() {
  UINpcResourceManager* self = Ins();
  return self && self->IsEndLoad_;
}

float UINpcResourceManager::LoadRate() {
  UINpcResourceManager* self = Ins();
  return self ? self->LoadRate_ : 0.f;
}

void UINpcResourceManager::SetSprite(UiImage* image, std::string_view fileName) {
  if (!image) return;
  if (UINpcResourceManager* self = Ins())
    for (const auto& sprite : self->LoadedSpriteList_)
      if (sprite && sprite->name == fileName) {
        image->SetSprite(sprite);
        return;
      }
  image->SetSprite(nullptr);
  Debug::Log("UINpcResourceManager SetSprite(): _LoadedSpriteList not found existList:" +
             std::string(fileName));
}

void UINpcResourceManager::ClearResource() {
  if (UINpcResourceManager* self = Ins()) {
    // The pass is cancelled first, so that a suspended load does not go on filling the emptied
    // list. The rate keeps its last value until the next load resets it.
    self->pass_.Cancel(*self);
    self->LoadedSpriteList_.clear();
    self->IsEndLoad_ = false;
  }
}

void UINpcResourceManager::Begin() {
  if (pass_.Running()) return;
  const uint64_t pass = pass_.Begin();
  pass_.Started(StartRoutine(Load(pass)));
}

Routine UINpcResourceManager::Load(uint64_t pass) {
  Preload::LoadPass::Ticket ticket(pass_, pass);
  IsEndLoad_ = false;
  LoadRate_ = 0;
  LoadedSpriteList_.clear();
  co_await NextFrame();
  // Held by value, since the loop below is suspended between frames while it walks the list.
  const std::vector<std::string> list = AB::AssetMediator::GetResourceList().NpcTexList;
  Preload::FrameBudget budget(GetNode().GetWorld());
  for (size_t i = 0; i < list.size(); ++i) {
    LoadedSpriteList_.push_back(
        AB::AssetBundleManager::LoadAsset<Sprite>(std::string(Path) + list[i]));
    // Counts the icons before this one: with 4 icons it goes 0, 0.25, 0.5, 0.75, and becomes 1
    // only after the last wait.
    LoadRate_ = float(i) / float(list.size());
    if (budget.Spent()) {
      co_await NextFrame();
      budget.Restart();
    }
  }
  co_await NextFrame();
  IsEndLoad_ = true;
  LoadRate_ = 1;
}

}  // namespace virir
