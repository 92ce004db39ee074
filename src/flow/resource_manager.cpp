/*
 * Fills a sprite cache over several frames and answers lookups from it by name. Begin starts the
 * Load routine, which reads the listed textures into one vector and only then builds the name
 * index. The index holds positions in that vector, so the two must be cleared together. While the
 * index is empty, lookups fall through to the character cache.
 */
#include "flow/resource_manager.h"

#include "core/asset_bundle_manager.h"
#include "core/asset_mediator.h"
#include "engine/ui/ui_image.h"
#include "flow/chara_resource_manager.h"
#include "flow/preload_budget.h"

namespace virir {

void ResourceManager::Describe(Fields<ResourceManager>& f) {
  f.Field("IsCallLoadAtStart", &ResourceManager::IsCallLoadAtStart_);
}

void ResourceManager::OnCreate() { DestroyIfHaveInstance(); }

void ResourceManager::OnStart() {
  if (!IsCallLoadAtStart_) return;
  // Cleared first, so that a further start of this component does not load again.
  IsCallLoadAtStart_ = false;
  Begin();
}

void ResourceManager::OnDestroy() {
  if (Assets* store = Assets::Of(GetNode().GetWorld())) store->ReleaseUnused();
}

void ResourceManager::StartLoad() {
  if (ResourceManager* self = Ins()) self->Begin();
}

bool ResourceManager::IsEndLoad() {
  ResourceManager* self = Ins();
  return self && self->IsEndLoad_;
}

float ResourceManager::LoadRate() {
  ResourceManager* self = Ins();
  return self ? self->LoadRate_ : 0.f;
}

std::shared_ptr<const Sprite> ResourceManager::GetSprite(std::string_view name) {
  if (name.empty()) {
    Debug::Log("not found sprite [" + std::string(name) + "]");
    return nullptr;
  }
  if (ResourceManager* self = Ins()) {
    auto it = self->DataIndex_.find(std::string(name));
    if (it != self->DataIndex_.end()) return self->LoadedData_[it->second];
  }
  return CharaResourceManager::GetSprite(name);
}

void ResourceManager::SetSprite(UiImage* image, std::string_view name) {
  if (name.empty()) {
    Debug::Log("not found sprite [" + std::string(name) + "]");
    return;
  }
  if (!image) return;
  if (ResourceManager* self = Ins()) {
    auto it = self->DataIndex_.find(std::string(name));
    if (it != self->DataIndex_.end()) image->SetSprite(self->LoadedData_[it->second]);
  }
  CharaResourceManager::SetSprite(image, name);
}

void ResourceManager::ClearResource() {
  if (ResourceManager* self = Ins()) self->Clear();
}

void ResourceManager::Clear() {
  // A pass left running would go on filling the emptied cache and report it loaded.
  pass_.Cancel(*this);
  LoadedData_.clear();
  DataIndex_.clear();
  IsEndLoad_ = false;
}

void ResourceManager::Begin() {
  if (pass_.Running()) return;  // a second load joins the running one
  const uint64_t pass = pass_.Begin();
  pass_.Started(StartRoutine(Load(pass)));
}

Routine ResourceManager::Load(uint64_t pass) {
  Preload::LoadPass::Ticket ticket(pass_, pass);
  LoadRate_ = 0;
  IsEndLoad_ = false;
  LoadedData_.clear();
  DataIndex_.clear();
  co_await NextFrame();
  // Copied, so the loop keeps one fixed list although it is spread over frames.
  const std::vector<std::string> list = AB::AssetMediator::GetResourceList().UITexList;
  Preload::FrameBudget budget(GetNode().GetWorld());
  for (size_t i = 0; i < list.size(); ++i) {
    Preload::LoadTextureSprites(list[i], LoadedData_);
    // Four textures give 0, 0.25, 0.5 and 0.75; the rate reaches 1 only after the indexing.
    LoadRate_ = float(i) / float(list.size());
    // Tested after the texture is loaded, so each turn makes progress even when a single texture
    // exceeds the budget.
    if (budget.Spent()) {
      co_await NextFrame();
      // Marked after the wait, so bytes read from the store in between are not charged to this
      // frame.
      budget.Restart();
    }
  }
  for (const std::string& name : Preload::IndexByName(LoadedData_, DataIndex_))
    Debug::Log("ResourceManager: a second sprite named " + name + " is ignored");
  co_await NextFrame();
  // Set only once the index is filled, so a caller that sees the load ended can find the UI
  // sprites by name.
  IsEndLoad_ = true;
  LoadRate_ = 1;
  co_await NextFrame();
}

}  // namespace virir
